/*
 * Fixes the byte layout of the summary as two consecutive records, the averages and then the
 * totals, and has the compiler refuse a build in which padding would move the totals.
 */
#pragma once
// Drive performance-monitor summary (56 bytes): running averages, then the
// totals since the counters started.
#include <cstddef>
#include <cstdint>

struct _PD_PERFMON_RUNAVG_ {
    std::uint32_t iops;
    std::uint32_t kbps;
    std::uint32_t tresp;
    std::uint32_t posted;
};

// The 64-bit counters come first, so no padding arises: 3 x 8 + 4 x 4 = 40 bytes.
struct _PD_PERFMON_TOTALS_ {
    std::uint64_t sectorsRead;
    std::uint64_t sectorsWritten;
    std::uint64_t sectorsWrittenFua;
    std::uint32_t numRead;
    std::uint32_t numWrite;
    std::uint32_t numWriteFua;
    std::uint32_t numFlush;
};

struct _PD_PERFMON_SUMMARY_ {
    _PD_PERFMON_RUNAVG_ runavg;
    _PD_PERFMON_TOTALS_ totals;
};
static_assert(sizeof(_PD_PERFMON_RUNAVG_) == 16, "_PD_PERFMON_RUNAVG_ is 16 bytes");
static_assert(sizeof(_PD_PERFMON_TOTALS_) == 40, "_PD_PERFMON_TOTALS_ is 40 bytes");
static_assert(sizeof(_PD_PERFMON_SUMMARY_) == 56, "_PD_PERFMON_SUMMARY_ is 56 bytes");
static_assert(offsetof(_PD_PERFMON_SUMMARY_, totals) == 16, "totals at 16");
