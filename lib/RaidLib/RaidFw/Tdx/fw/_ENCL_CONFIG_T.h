#pragma once
// An enclosure's SES configuration page as read, with the lengths derived
// from its primary enclosure descriptor.
#include <cstddef>
#include <cstdint>

struct _ENCL_CONFIG_T {
    static constexpr std::size_t kPageBytes = 1008;
    std::uint32_t size;               // bytes of the page that were read and are used
    std::uint32_t vendorSpecificLen;  // enclosure descriptor length minus 36
    std::uint32_t typeDsrptHdrLen;    // number of type descriptor headers times 4
    std::uint32_t typeDsrptTxtLen;    // sum of the headers' text lengths
    std::uint8_t configPageBuffer[kPageBytes];
};
static_assert(sizeof(_ENCL_CONFIG_T) == 1024, "_ENCL_CONFIG_T is 1024 bytes");
static_assert(offsetof(_ENCL_CONFIG_T, configPageBuffer) == 16, "configPageBuffer at 16");
