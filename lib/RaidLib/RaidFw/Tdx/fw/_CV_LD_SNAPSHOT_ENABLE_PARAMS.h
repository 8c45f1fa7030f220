#pragma once
// Request that turns snapshots on for a logical drive (16 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_LD_SNAPSHOT_ENABLE_PARAMS {
    std::uint64_t size;  // repository blocks
    std::uint8_t targetIDforSnapshot;
    std::uint8_t enableAutoSnapShot;
    std::uint8_t rsvd[6];
};
static_assert(sizeof(_CV_LD_SNAPSHOT_ENABLE_PARAMS) == 16, "_CV_LD_SNAPSHOT_ENABLE_PARAMS is 16 bytes");
static_assert(offsetof(_CV_LD_SNAPSHOT_ENABLE_PARAMS, targetIDforSnapshot) == 8, "targetIDforSnapshot at 8");
