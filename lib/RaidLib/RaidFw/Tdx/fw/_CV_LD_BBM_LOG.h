#pragma once
// A logical drive's bad-block log as the firmware reports it: the counts
// of corrected and uncorrected entries of its bad-block table, for one
// logical drive (0x030E0100) or for every target id (0x030E0200).
#include <cstddef>
#include <cstdint>

struct _CV_LD_BBM_LOG {
    std::uint64_t numCorrected;
    std::uint64_t numUnCorrected;
    std::uint8_t rsvd[16];
};
static_assert(sizeof(_CV_LD_BBM_LOG) == 32, "_CV_LD_BBM_LOG is 32 bytes");

struct _CV_LD_BBM_LOG_LIST {
    static const unsigned kMaxLds = 64;

    std::uint32_t count;  // records the firmware reports
    std::uint32_t pad;
    _CV_LD_BBM_LOG bbmLog[kMaxLds];  // record i: the logical drive with target id i
};
static_assert(sizeof(_CV_LD_BBM_LOG_LIST) == 2056, "_CV_LD_BBM_LOG_LIST is 2056 bytes");
static_assert(offsetof(_CV_LD_BBM_LOG_LIST, bbmLog) == 8, "_CV_LD_BBM_LOG_LIST.bbmLog at 8");
