#pragma once
// Second manufacturing block (32 bytes); only the battery FRU text is named.
#include <cstddef>
#include <cstdint>

struct _CV_MFC_MFG_2 {
    char batteryFRU[8];
    std::uint8_t reserved[24];
};
static_assert(sizeof(_CV_MFC_MFG_2) == 32, "_CV_MFC_MFG_2 is 32 bytes");
static_assert(offsetof(_CV_MFC_MFG_2, reserved) == 8, "reserved at 8");
