#pragma once
// The controller's PHYs and what each is attached to (264 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_SAS_PHY_CONNECTION {
    static constexpr std::uint8_t kNoConnector = 0xFF;
    std::uint64_t sasAddr;  // attached SAS address
    std::uint8_t phyIdentifier;
    std::uint8_t reserved2[2];
    std::uint8_t connectorIndex;  // kNoConnector: the PHY leads to no connector
    std::uint32_t flags;          // bits 0-2 deviceType, ..., 10 disabled, 11-16 sasPortNumber, 18-23 linkSpeedControl
};
static_assert(sizeof(_CV_SAS_PHY_CONNECTION) == 16, "_CV_SAS_PHY_CONNECTION is 16 bytes");

struct _CV_SAS_PHY_CONNECTIONS {
    static constexpr unsigned kMaxPhys = 16;
    std::uint32_t count;
    std::uint32_t reserved;
    _CV_SAS_PHY_CONNECTION phy[kMaxPhys];
};
static_assert(sizeof(_CV_SAS_PHY_CONNECTIONS) == 264, "_CV_SAS_PHY_CONNECTIONS is 264 bytes");
static_assert(offsetof(_CV_SAS_PHY_CONNECTIONS, phy) == 8, "phy at 8");
