// SATA pass-through frame: element 0 is the FIS response, element 1 the data.
#ifndef TDXFRAMESTP_H
#define TDXFRAMESTP_H

#include "TdxFrameHeader.h"
#include "TdxSge32.h"

typedef struct _TDX_FRAME_STP {
    _TDX_FRAME_HEADER hdr;
    std::uint8_t fis[20];
    std::uint32_t stpFlags;
    _TDX_SGE32 sge[2];
} _TDX_FRAME_STP;

static_assert(sizeof(_TDX_FRAME_STP) == 64, "STP frame is 64 bytes");
static_assert(offsetof(_TDX_FRAME_STP, fis) == 24, "FIS at 24");
static_assert(offsetof(_TDX_FRAME_STP, stpFlags) == 44, "STP flags at 44");
static_assert(offsetof(_TDX_FRAME_STP, sge) == 48, "SGEs at 48");

#endif
