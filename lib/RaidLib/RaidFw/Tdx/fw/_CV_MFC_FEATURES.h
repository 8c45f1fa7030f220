#pragma once
// Manufacturing feature reply (24 bytes, the OEM reply); byte 0 is the
// controller's OEM code.
#include <cstddef>
#include <cstdint>

struct _CV_MFC_FEATURES {
    std::uint8_t oem;
    std::uint8_t clusterDisable;
    std::uint8_t sasDisable;
    std::uint8_t maxDisks;
    std::uint8_t raid6Enable;
    std::uint8_t wideCacheDisable;
    std::uint8_t raid5Disable;
    std::uint8_t reserved1[4];
    std::uint8_t sscSupported;  // non-zero: SSD caching supported
    std::uint8_t reserved2[12];
};
static_assert(sizeof(_CV_MFC_FEATURES) == 24, "_CV_MFC_FEATURES is 24 bytes");
static_assert(offsetof(_CV_MFC_FEATURES, raid5Disable) == 6, "raid5Disable at 6");
static_assert(offsetof(_CV_MFC_FEATURES, sscSupported) == 11, "sscSupported at 11");
