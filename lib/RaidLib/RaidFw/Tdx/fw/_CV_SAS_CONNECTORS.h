/*
 * Lays out a counted table of connectors: an 8-byte head and eight fixed 20-byte slots.
 */
#pragma once
// The controller's SAS connectors (168 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_SAS_CONNECTOR_INFO {
    std::uint8_t location;
    std::uint8_t quadPhyMap[2];
    std::uint8_t sasMuxIndex;
    // A name of 16 characters leaves no NUL, so bound reads by the array size.
    char name[16];  // NUL-padded
};
static_assert(sizeof(_CV_SAS_CONNECTOR_INFO) == 20, "_CV_SAS_CONNECTOR_INFO is 20 bytes");

struct _CV_SAS_CONNECTORS {
    static constexpr unsigned kMaxConnectors = 8;
    // Limit this to kMaxConnectors before indexing connectors.
    std::uint32_t count;
    std::uint32_t reserved;
    _CV_SAS_CONNECTOR_INFO connectors[kMaxConnectors];
};
static_assert(sizeof(_CV_SAS_CONNECTORS) == 168, "_CV_SAS_CONNECTORS is 168 bytes");
static_assert(offsetof(_CV_SAS_CONNECTORS, connectors) == 8, "connectors at 8");
