// Common first 24 bytes of every 64-byte firmware frame.
#ifndef TDXFRAMEHEADER_H
#define TDXFRAMEHEADER_H

#include <cstddef>
#include <cstdint>

typedef struct _TDX_FRAME_HEADER {
    std::uint8_t cmd;  // _TDX_CMD_OP
    std::uint8_t senseLength;
    std::uint8_t cmdStatus;   // completion status written by the firmware
    std::uint8_t scsiStatus;  // extended or SCSI status
    std::uint8_t targetId;
    std::uint8_t lun;
    std::uint8_t cdbLength;
    std::uint8_t sgeCount;
    std::uint64_t context;  // low four bytes: the frame's own address
    std::uint16_t flags;    // _TDX_FLAGS
    std::uint16_t timeout;
    std::uint32_t dataXferLength;
} _TDX_FRAME_HEADER;

static_assert(sizeof(_TDX_FRAME_HEADER) == 24, "frame header is 24 bytes");
static_assert(offsetof(_TDX_FRAME_HEADER, cmdStatus) == 2, "status at 2");
static_assert(offsetof(_TDX_FRAME_HEADER, sgeCount) == 7, "SGE count at 7");
static_assert(offsetof(_TDX_FRAME_HEADER, context) == 8, "context at 8");
static_assert(offsetof(_TDX_FRAME_HEADER, flags) == 16, "flags at 16");
static_assert(offsetof(_TDX_FRAME_HEADER, timeout) == 18, "timeout at 18");
static_assert(offsetof(_TDX_FRAME_HEADER, dataXferLength) == 20, "length at 20");

#endif
