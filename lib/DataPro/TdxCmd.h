// One 64-byte firmware frame in each of its layouts.
#ifndef TDXCMD_H
#define TDXCMD_H

#include "TdxFrameDcmd.h"
#include "TdxFrameScsi.h"
#include "TdxFrameStp.h"

typedef union _TDX_CMD {
    _TDX_FRAME_HEADER hdr;
    _TDX_FRAME_DCMD dcmd;
    _TDX_FRAME_SCSI scsi;
    _TDX_FRAME_STP stp;
    std::uint8_t raw[64];
} _TDX_CMD;

static_assert(sizeof(_TDX_CMD) == 64, "frame is 64 bytes");

#endif
