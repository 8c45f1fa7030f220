#pragma once
// The extended element status table of one enclosure: one count per SES
// element type code 1 to 25, then one 8-byte entry per element grouped in
// type-code order.
#include <cstddef>
#include <cstdint>

struct _ENCL_STATUS_EX_T {
    static constexpr std::size_t kBufferBytes = 2048;
    static constexpr unsigned kTypes = 25;
    std::uint32_t size;
    std::uint8_t reserved[2];
    std::uint8_t count[kTypes];  // count[t - 1]: elements of type code t
    std::uint8_t reserved2[101];
    // The entries follow the header in the caller's buffer.
};
static_assert(sizeof(_ENCL_STATUS_EX_T) == 132, "the extended table's entries start at byte 132");
static_assert(offsetof(_ENCL_STATUS_EX_T, count) == 6, "counts at 6");
