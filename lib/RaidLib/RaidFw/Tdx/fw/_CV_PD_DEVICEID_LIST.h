#pragma once
// Device-id list of the drive spin-up request; size = count * 2 + 10.
#include <cstddef>
#include <cstdint>

struct _CV_PD_DEVICEID_LIST {
    std::uint32_t size;
    std::uint32_t count;
    std::uint8_t pad[2];
    std::uint16_t deviceId[1];  // count entries
};
static_assert(sizeof(_CV_PD_DEVICEID_LIST) == 12, "_CV_PD_DEVICEID_LIST with one id is 12 bytes");
static_assert(offsetof(_CV_PD_DEVICEID_LIST, deviceId) == 10, "deviceId at 10");
