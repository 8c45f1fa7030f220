#pragma once
// The battery modes a battery offers: a count, then `count` entries of 8
// bytes (4 + 8 x count bytes in all). The record below holds the count and
// room for one entry, the 12 bytes a first read asks for.
#include <cstddef>
#include <cstdint>

struct _CV_BBU_MODE {
    std::uint8_t bbuModeId;
    std::uint8_t retentionTime;  // hours
    std::uint8_t serviceLife;    // 3 balanced, 5 best, other values moderate
    std::uint8_t temperature;
    std::uint16_t flags;  // bit 0 transparentLearn
    std::uint16_t pad;

    static constexpr std::uint16_t kTransparentLearn = 1u << 0;
};
static_assert(sizeof(_CV_BBU_MODE) == 8, "_CV_BBU_MODE is 8 bytes");
static_assert(offsetof(_CV_BBU_MODE, flags) == 4, "flags at 4");

struct _CV_BBU_MODE_LIST {
    std::uint32_t count;
    _CV_BBU_MODE mode[1];  // `count` entries in the whole list

    static constexpr std::size_t kHeaderLength = 4;
    // The length of a list of `count` entries.
    static constexpr std::size_t lengthFor(std::uint32_t count) {
        return kHeaderLength + sizeof(_CV_BBU_MODE) * static_cast<std::size_t>(count);
    }
};
static_assert(sizeof(_CV_BBU_MODE_LIST) == 12, "_CV_BBU_MODE_LIST with one entry is 12 bytes");
static_assert(offsetof(_CV_BBU_MODE_LIST, mode) == 4, "entries at 4");
