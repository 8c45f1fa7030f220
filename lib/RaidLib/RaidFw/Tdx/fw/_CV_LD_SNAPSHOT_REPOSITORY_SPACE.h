#pragma once
// Free space of a snapshot repository: a 16-byte head followed by numHoles
// hole records of 24 bytes. The header form holds room for one hole (40
// bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_REF.h"

struct _CV_LD_SNAPSHOT_REPOSITORY_HOLE_INFO {
    std::uint8_t holeRecoverable;
    std::uint8_t sourceTargetId;
    std::uint8_t pad[6];
    std::uint64_t reserved;
    std::uint64_t holeSize;  // blocks
};
static_assert(sizeof(_CV_LD_SNAPSHOT_REPOSITORY_HOLE_INFO) == 24, "_CV_LD_SNAPSHOT_REPOSITORY_HOLE_INFO is 24 bytes");
static_assert(offsetof(_CV_LD_SNAPSHOT_REPOSITORY_HOLE_INFO, holeSize) == 16, "holeSize at 16");

struct _CV_LD_SNAPSHOT_REPOSITORY_SPACE {
    std::uint32_t size;
    _CV_LD_REF ref;
    std::uint8_t numHoles;
    std::uint8_t pad[7];
    _CV_LD_SNAPSHOT_REPOSITORY_HOLE_INFO hole[1];  // numHoles entries

    static constexpr std::uint32_t kHeadLength = 16;
    static constexpr std::uint32_t kHoleLength = 24;
};
static_assert(sizeof(_CV_LD_SNAPSHOT_REPOSITORY_SPACE) == 40, "_CV_LD_SNAPSHOT_REPOSITORY_SPACE header is 40 bytes");
static_assert(offsetof(_CV_LD_SNAPSHOT_REPOSITORY_SPACE, numHoles) == 8, "numHoles at 8");
static_assert(offsetof(_CV_LD_SNAPSHOT_REPOSITORY_SPACE, hole) == 16, "holes at 16");
