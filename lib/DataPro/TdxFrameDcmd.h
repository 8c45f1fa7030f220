// DCMD frame (also used for commands the kernel driver answers).
#ifndef TDXFRAMEDCMD_H
#define TDXFRAMEDCMD_H

#include "TdxFrameHeader.h"
#include "TdxSge32.h"

// Header 24, opcode 4, mailbox 12, element 8 and reserved 16 bytes make 64.
typedef struct _TDX_FRAME_DCMD {
    _TDX_FRAME_HEADER hdr;
    std::uint32_t opcode;
    // Also carries the reply: the Solaris transport reads these words back after the ioctl.
    std::uint32_t mbox[3];
    _TDX_SGE32 sge;
    std::uint8_t reserved[16];
} _TDX_FRAME_DCMD;

static_assert(sizeof(_TDX_FRAME_DCMD) == 64, "DCMD frame is 64 bytes");
static_assert(offsetof(_TDX_FRAME_DCMD, opcode) == 24, "opcode at 24");
static_assert(offsetof(_TDX_FRAME_DCMD, mbox) == 28, "mailbox at 28");
// That transport writes the element at a literal 40.
static_assert(offsetof(_TDX_FRAME_DCMD, sge) == 40, "SGE at 40");

#endif
