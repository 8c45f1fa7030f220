#pragma once
// One view of a point-in-time snapshot (144 bytes), carried as bytes.
#include <cstddef>
#include <cstdint>

struct _CV_LD_VIEW_INFO {
    std::uint8_t bytes[144];
};
static_assert(sizeof(_CV_LD_VIEW_INFO) == 144, "_CV_LD_VIEW_INFO is 144 bytes");
