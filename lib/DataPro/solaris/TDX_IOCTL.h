// The driver's ioctl packet: a 28-byte header, the 64-byte command frame, a
// 64-byte scatter-gather area and a 32-byte sense area, then the data from
// offset 188. A packet is allocated with 192 bytes plus the data.
#ifndef TDX_IOCTL_H
#define TDX_IOCTL_H

#include <cstddef>
#include <cstdint>

typedef struct _TDX_IOCTL_HEADER {
    std::uint32_t headerLength;
    std::uint8_t signature[8];
    std::uint32_t timeout;
    std::uint32_t controlCode;
    std::uint32_t returnCode;
    std::uint32_t length;
} _TDX_IOCTL_HEADER;

typedef struct TDX_IOCTL {
    _TDX_IOCTL_HEADER ioctlHeader;
    std::uint8_t tdxFrames[64];
    std::uint8_t sglFrame[64];
    std::uint8_t senseDataBuffer[32];
    std::uint8_t data[4];  // the data area runs on past the end
} TDX_IOCTL;

static_assert(sizeof(_TDX_IOCTL_HEADER) == 28, "ioctl header is 28 bytes");
static_assert(offsetof(_TDX_IOCTL_HEADER, controlCode) == 16, "control code at 16");
static_assert(sizeof(TDX_IOCTL) == 192, "ioctl packet header part is 192 bytes");
static_assert(offsetof(TDX_IOCTL, tdxFrames) == 28, "frame at 28");
static_assert(offsetof(TDX_IOCTL, sglFrame) == 92, "SGL at 92");
static_assert(offsetof(TDX_IOCTL, senseDataBuffer) == 156, "sense at 156");
static_assert(offsetof(TDX_IOCTL, data) == 188, "data at 188");

namespace TdxIoctl {
constexpr unsigned long kRequest = 0x12345678;
constexpr std::uint32_t kDriverControlCode = 0xF0010000;
constexpr std::size_t kPacketSize = sizeof(TDX_IOCTL);          // 192
constexpr std::size_t kDataOffset = offsetof(TDX_IOCTL, data);  // 188
constexpr std::size_t kFrameOffset = offsetof(TDX_IOCTL, tdxFrames);
constexpr std::size_t kStatusOffset = kFrameOffset + 2;  // the frame's cmdStatus
}  // namespace TdxIoctl

#endif
