// Reply block of the controller-list command (68 bytes).
#ifndef TLCTRLLISTBLOCK_H
#define TLCTRLLISTBLOCK_H

#include <cstddef>
#include <cstdint>

struct TlCtrlListBlock {
    static constexpr unsigned kMaxIds = 16;

    // May exceed kMaxIds, so it must be clamped before it indexes `ids`.
    std::uint16_t count;
    std::uint16_t reserved;
    std::uint32_t ids[kMaxIds];
};

// 2 + 2 + 16 * 4 = 68, with no padding.
static_assert(sizeof(TlCtrlListBlock) == 68, "controller list block is 68 bytes");
static_assert(offsetof(TlCtrlListBlock, ids) == 4, "ids at 4");

#endif
