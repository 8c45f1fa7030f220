#pragma once
// A request to add one logical drive (in memory only, filled by the
// logical-drive creation commands): level, strip, policies, size and, for a
// one-array logical drive, its drives by enclosure and slot.
#include <cstdint>

#include "RaidLists.h"

class VdId;

struct _VD_ADD {
    std::uint8_t PRL;             // primary RAID level: 0, 1, 5 or 6
    std::uint8_t stripeSize;      // strip code (a strip of 2^code blocks)
    std::uint8_t readPolicy;      // 0 read-ahead, 1 adaptive read-ahead, else none
    std::uint8_t writePolicy;     // 0 write-back, else write-through
    std::uint8_t cachePolicy;     // 0 cached I/O, else direct
    std::uint8_t wrBadBBUPolicy;  // 1 keeps the write cache with a bad battery
    std::uint8_t encryptTypeLDCfg;
    std::uint32_t dataPICfg;        // protection-information type (low byte used)
    std::uint8_t VDisSSCD;          // 1 for an SSD-cache logical drive
    std::uint64_t startBlock;       // first block on each drive
    std::uint64_t vdSize;           // requested size in blocks
    std::uint64_t AvailableVdSize;  // the largest size possible (spanned requests)
    EnclSlotIdList* esIdListPtr;    // the drives (one-array requests)
    VdId* vdIdPtr;                  // out: the new logical drive's id, owned by the caller
};
