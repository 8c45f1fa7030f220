#pragma once
// Physical-drive list (also the system-drive list). Variable length: `size`
// bytes in all, `count` entries; the struct itself is the 32-byte header
// form (room for one entry). Full length = count * 24 + 8.
#include <cstddef>
#include <cstdint>
#include "_CV_PD_ADDRESS.h"

struct _CV_PD_LIST {
    std::uint32_t size;   // bytes of the whole list
    std::uint32_t count;  // number of entries
    _CV_PD_ADDRESS addr[1];

    static constexpr std::uint32_t kHeaderLength = 32;
    static constexpr std::uint32_t fullLength(std::uint32_t n) { return n * 24u + 8u; }
    // Entry i of a buffer of fullLength(count) bytes.
    _CV_PD_ADDRESS* entry(std::uint32_t i) {
        return reinterpret_cast<_CV_PD_ADDRESS*>(reinterpret_cast<std::uint8_t*>(this) + 8 + i * 24u);
    }
    const _CV_PD_ADDRESS* entry(std::uint32_t i) const {
        return reinterpret_cast<const _CV_PD_ADDRESS*>(reinterpret_cast<const std::uint8_t*>(this) + 8 + i * 24u);
    }
};
static_assert(sizeof(_CV_PD_LIST) == 32, "_CV_PD_LIST header form is 32 bytes");
static_assert(offsetof(_CV_PD_LIST, count) == 4, "count at 4");
static_assert(offsetof(_CV_PD_LIST, addr) == 8, "addr at 8");
