#pragma once
// The basic element status table of one enclosure: six counts, then one
// 8-byte entry per element (the 4 status bytes as they stand in the status
// page, then the element status code), grouped as the counts are ordered.
#include <cstddef>
#include <cstdint>

struct _ENCL_ELEM_STATUS_T {
    std::uint8_t bytes[4];
    std::uint32_t status;
};
static_assert(sizeof(_ENCL_ELEM_STATUS_T) == 8, "_ENCL_ELEM_STATUS_T is 8 bytes");

struct _ENCL_STATUS_T {
    static constexpr std::size_t kBufferBytes = 1024;
    std::uint32_t size;
    std::uint32_t slotCount;
    std::uint32_t psCount;
    std::uint32_t fanCount;
    std::uint32_t tsCount;
    std::uint32_t alarmCount;
    std::uint32_t simCount;
    // The entries follow the header in the caller's buffer.
};
static_assert(sizeof(_ENCL_STATUS_T) == 28, "the basic table's entries start at byte 28");
