// The 64-byte header of a SCSI pass-through block; the data follows it.
#ifndef TLSCSIBLOCKHEADER_H
#define TLSCSIBLOCKHEADER_H

#include <cstddef>
#include <cstdint>

// Fixes the byte layout of the fields ahead of the data by member order and natural alignment,
// with no packing directive.
struct TlScsiBlockHeader {
    std::uint16_t deviceId;
    std::uint8_t one;  // always 1
    std::uint8_t lun;
    std::uint8_t direction;
    // Covers bytes 5 to 7, so timeout lands on 8 without implicit padding.
    std::uint8_t reserved0[3];
    std::uint16_t timeout;
    std::uint8_t scsiStatus;  // returned
    std::uint8_t cdbLength;
    std::uint8_t cdb[16];
    // The CDB ends at 12 + 16 = 28; these 32 bytes reach 60, where dataLength is 4-byte aligned.
    std::uint8_t reserved1[32];
    std::uint32_t dataLength;  // sent, and returned as the bytes transferred
};

static_assert(sizeof(TlScsiBlockHeader) == 64, "SCSI block header is 64 bytes");
// Swapping lun and direction would keep the size at 64, so offsets are checked too.
static_assert(offsetof(TlScsiBlockHeader, lun) == 3, "LUN at 3");
static_assert(offsetof(TlScsiBlockHeader, direction) == 4, "direction at 4");
static_assert(offsetof(TlScsiBlockHeader, timeout) == 8, "timeout at 8");
static_assert(offsetof(TlScsiBlockHeader, scsiStatus) == 10, "SCSI status at 10");
static_assert(offsetof(TlScsiBlockHeader, cdbLength) == 11, "CDB length at 11");
static_assert(offsetof(TlScsiBlockHeader, cdb) == 12, "CDB at 12");
static_assert(offsetof(TlScsiBlockHeader, dataLength) == 60, "data length at 60");

#endif
