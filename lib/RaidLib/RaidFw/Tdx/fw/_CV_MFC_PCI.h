/*
 * Holds four 16-bit identifiers with the subsystem pair first, whereas PCI configuration space
 * starts with the vendor and device ids.
 */
#pragma once
// Manufacturing PCI identity of the board (8 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_MFC_PCI {
    std::uint16_t subVendorId;
    std::uint16_t subDeviceId;
    std::uint16_t vendorId;
    std::uint16_t deviceId;
};
static_assert(sizeof(_CV_MFC_PCI) == 8, "_CV_MFC_PCI is 8 bytes");
static_assert(offsetof(_CV_MFC_PCI, vendorId) == 4, "vendorId at 4");
static_assert(offsetof(_CV_MFC_PCI, deviceId) == 6, "deviceId at 6");
