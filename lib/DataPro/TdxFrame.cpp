/*
 * Allocates a frame at a 64 KiB boundary and writes its fields by byte offset, in the host's byte
 * order.
 */
#include "TdxFrame.h"

#include <cstring>
#include <new>

namespace {
// Reaching the boundary skips at most 65535 bytes, and 64 more hold the frame: 65599 of 66560.
constexpr std::size_t kBlockSize = 65536 + 1024;
constexpr std::uintptr_t kAlign = 65536;
// Used when the frame block cannot be allocated: every parameter object keeps
// a frame, so a command can still be built (and is sent with this frame).
alignas(64) std::uint8_t gFallbackFrame[TdxFrame::kFrameSize];
}  // namespace

TdxFrame::TdxFrame() : Frame(nullptr), Allocated(nullptr) {
    Allocated = new (std::nothrow) std::uint8_t[kBlockSize];
    if (Allocated) {
        std::uintptr_t p = reinterpret_cast<std::uintptr_t>(Allocated);
        // Rounds up to the next boundary: 0x12345678 becomes 0x12350000, a skip of 0xA988 bytes.
        std::uintptr_t aligned = (p + kAlign - 1) & ~(kAlign - 1);
        if (aligned + kFrameSize > p + kBlockSize) aligned = p;  // cannot happen
        Frame = Allocated + (aligned - p);
    } else {
        Frame = gFallbackFrame;
    }
    ClearFrame();
}

// Frees the block's start, not the aligned Frame. With the fallback frame Allocated is null, and
// delete[] does nothing.
TdxFrame::~TdxFrame() { delete[] Allocated; }

void TdxFrame::SetTD_b(std::uint8_t offset, std::uint8_t value) {
    if (offset < kFrameSize) Frame[offset] = value;
}

void TdxFrame::SetTD_s(std::uint8_t offset, std::uint16_t value) {
    // An even offset below 64 is at most 62, so both bytes fit; the wider setters rely on the same
    // reasoning.
    if (offset % 2 == 0 && offset < kFrameSize) std::memcpy(Frame + offset, &value, sizeof value);
}

void TdxFrame::SetTD_w(std::uint8_t offset, std::uint32_t value) {
    if (offset % 4 == 0 && offset < kFrameSize) std::memcpy(Frame + offset, &value, sizeof value);
}

void TdxFrame::SetTD_d(std::uint8_t offset, std::uint64_t value) {
    if (offset % 8 == 0 && offset < kFrameSize) std::memcpy(Frame + offset, &value, sizeof value);
}

void TdxFrame::ClearFrame() { std::memset(Frame, 0, kFrameSize); }

std::uint32_t TdxFrame::address32(const void* p) {
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
    return a <= 0xFFFFFFFFu ? static_cast<std::uint32_t>(a) : 0u;
}
