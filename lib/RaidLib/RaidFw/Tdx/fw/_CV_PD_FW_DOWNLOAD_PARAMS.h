#pragma once
// The data of the prepare command of a drive's firmware download (40 bytes):
// how many write-buffer commands the image takes and its size.
#include <cstddef>
#include <cstdint>

struct _CV_PD_FW_DOWNLOAD_PARAMS {
    std::uint8_t cdbCount;
    std::uint8_t updateTime;
    std::uint8_t options;
    std::uint8_t pad;
    std::uint32_t imageSize;
    std::uint8_t pdFwDownloadMap[32];
};
static_assert(sizeof(_CV_PD_FW_DOWNLOAD_PARAMS) == 40, "_CV_PD_FW_DOWNLOAD_PARAMS is 40 bytes");
static_assert(offsetof(_CV_PD_FW_DOWNLOAD_PARAMS, imageSize) == 4, "imageSize at 4");
