// Flags word of a firmware frame (frame bytes 16-17).
//   bit 0     doNotPostInReplyQueue
//   bit 1     SGLIs64Bit
//   bit 2     sensePtrIs64Bit
//   bits 3-4  dir: 0 none, 1 host to controller, 2 controller to host, 3 both
//   bit 5     SGLIsIEEE
#ifndef TDXFLAGS_H
#define TDXFLAGS_H

#include <cstdint>

typedef std::uint16_t _TDX_FLAGS;

namespace TdxFlags {
constexpr std::uint16_t kDoNotPostInReplyQueue = 0x0001;
constexpr std::uint16_t kDirShift = 3;
constexpr std::uint16_t kDirMask = 0x0018;
constexpr std::uint8_t kDirNone = 0;
constexpr std::uint8_t kDirToController = 1;
constexpr std::uint8_t kDirFromController = 2;
constexpr std::uint8_t kDirBoth = 3;

// Flags for a pass-through command with the two-bit direction `dir`.
inline std::uint16_t make(std::uint8_t dir) {
    return static_cast<std::uint16_t>(kDoNotPostInReplyQueue | ((dir & 3u) << kDirShift));
}
// The two-bit direction held in a flags word.
inline std::uint8_t direction(std::uint16_t flags) {
    return static_cast<std::uint8_t>((flags & kDirMask) >> kDirShift);
}
}  // namespace TdxFlags

#endif
