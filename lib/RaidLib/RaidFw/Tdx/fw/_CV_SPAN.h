#pragma once
// Span of a logical drive (24 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_SPAN {
    std::uint64_t startBlock;
    std::uint64_t numBlocks;  // blocks used on each drive of the span
    std::uint16_t arrayRef;   // the array the span lies on
    std::uint8_t stateBits;   // bit 0 stateValid, bits 1-7 state
    std::uint8_t reserved[5];

    static constexpr std::uint8_t kStateValid = 0x01;
    std::uint8_t state() const { return static_cast<std::uint8_t>(stateBits >> 1); }
};
static_assert(sizeof(_CV_SPAN) == 24, "_CV_SPAN is 24 bytes");
static_assert(offsetof(_CV_SPAN, numBlocks) == 8, "numBlocks at 8");
static_assert(offsetof(_CV_SPAN, arrayRef) == 16, "arrayRef at 16");
static_assert(offsetof(_CV_SPAN, stateBits) == 18, "state byte at 18");
