#pragma once
// Snapshot information of a logical drive: the 288-byte header form, whose
// one logical-drive block (280 bytes) gives the counts of the point-in-time
// (88 bytes each) and view (144 bytes each) records that follow in a full
// read. Fields past the counts are carried as bytes.
#include <cstddef>
#include <cstdint>

struct _CV_LD_SNAPSHOT_ALL_INFO {
    std::uint32_t size;
    std::uint8_t numVDs;
    std::uint8_t reserved[3];
    std::uint8_t ldInfoHead[24];  // first bytes of the logical-drive block
    std::uint8_t numPITs;         // absolute offset 32
    std::uint8_t numViews;        // absolute offset 33
    std::uint8_t ldInfoTail[254];

    static constexpr std::uint32_t kHeaderLength = 288;
    static constexpr std::uint32_t kPitLength = 88;
    static constexpr std::uint32_t kViewLength = 144;
};
static_assert(sizeof(_CV_LD_SNAPSHOT_ALL_INFO) == 288, "_CV_LD_SNAPSHOT_ALL_INFO header is 288 bytes");
static_assert(offsetof(_CV_LD_SNAPSHOT_ALL_INFO, numPITs) == 32, "numPITs at 32");
static_assert(offsetof(_CV_LD_SNAPSHOT_ALL_INFO, numViews) == 33, "numViews at 33");
