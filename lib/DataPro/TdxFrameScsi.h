// SCSI pass-through frame (logical or physical drive).
#ifndef TDXFRAMESCSI_H
#define TDXFRAMESCSI_H

#include "TdxFrameHeader.h"
#include "TdxSge32.h"

// Header 24, sense address 8, CDB 16, element 8 and reserved 8 bytes make 64.
typedef struct _TDX_FRAME_SCSI {
    _TDX_FRAME_HEADER hdr;
    std::uint32_t senseAddressLo;
    std::uint32_t senseAddressHi;
    std::uint8_t cdb[16];
    _TDX_SGE32 sge;
    std::uint8_t reserved[8];
} _TDX_FRAME_SCSI;

static_assert(sizeof(_TDX_FRAME_SCSI) == 64, "SCSI frame is 64 bytes");
static_assert(offsetof(_TDX_FRAME_SCSI, senseAddressLo) == 24, "sense address at 24");
static_assert(offsetof(_TDX_FRAME_SCSI, cdb) == 32, "CDB at 32");
// The Solaris transport fills in the element at a literal 48, so moving this field means changing
// fireIoctl too.
static_assert(offsetof(_TDX_FRAME_SCSI, sge) == 48, "SGE at 48");

#endif
