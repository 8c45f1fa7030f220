#pragma once
// Results of the controller's I/O metrics collection: one cache block
// (40-byte header, the per-logical-drive cache entries, then the SSD-cache
// detail entries), immediately followed by the logical drives' overall list
// (8-byte header, then its entries). Little-endian.
#include <cstddef>
#include <cstdint>

// Requests by size.
struct _CV_IO_METRICS_SIZE {
    std::uint32_t lessThan512B;
    std::uint32_t between512B_4K;
    std::uint32_t between4K_16K;
    std::uint32_t between16K_64K;
    std::uint32_t between64K_256K;
    std::uint32_t moreThan256K;
};

// Requests by distance from the previous request.
struct _CV_IO_METRICS_RANDOMNESS {
    std::uint32_t sequential;
    std::uint32_t lessThan64K;
    std::uint32_t between64K_512K;
    std::uint32_t between512K_16M;
    std::uint32_t between16M_256M;
    std::uint32_t between256M_1G;
    std::uint32_t moreThan1G;
};

struct _CV_IO_METRICS_LD_CACHE {
    std::uint8_t targetId;
    std::uint8_t reserved[7];
    _CV_IO_METRICS_SIZE readSizeCache;
    _CV_IO_METRICS_SIZE writeSizeCache;
    _CV_IO_METRICS_SIZE readSizeSSC;
    _CV_IO_METRICS_SIZE writeSizeSSC;
};

struct _CV_IO_METRICS_SSC_WINDOW_USAGE {
    std::uint8_t numCacheLines;
    std::uint8_t reserved[3];
    std::uint32_t numWindows;
    std::uint32_t numReads;
    std::uint32_t numWrite;
};

// Windows by access count: none, up to 100, 500, 1K, 5K, 10K, 50K, 100K,
// 500K, 1M, and more than one million.
struct _CV_IO_METRICS_SSC_WINDOW_ACCESS {
    static constexpr unsigned kBuckets = 11;
    std::uint32_t readAccess[kBuckets];
    std::uint32_t writeAccess[kBuckets];
};

struct _CV_IO_METRICS_SSC_DETAIL {
    std::uint8_t targetId;
    std::uint8_t reserved[3];
    std::uint32_t numWindows;
    std::uint32_t numNewWindows;
    _CV_IO_METRICS_SSC_WINDOW_USAGE windowUsage;
    _CV_IO_METRICS_SSC_WINDOW_ACCESS windowAccess;
};

// The header of the cache block; `size` covers the header and the entries,
// and the overall list starts at that offset of the results.
struct _CV_IO_METRICS_CACHE {
    std::uint32_t size;
    std::uint32_t collectionPeriod;  // seconds; 0: nothing to report
    std::uint32_t avgDirtyCache;
    std::uint32_t avgCacheUsed;
    std::uint32_t readAheadCache;
    std::uint32_t readAheadSSC;
    std::uint32_t unusedReadAheadCache;
    std::uint32_t unusedReadAheadSSC;
    std::uint32_t flushBlockTime;
    std::uint16_t countSSCDetail;
    std::uint16_t count;
    // count x _CV_IO_METRICS_LD_CACHE, then countSSCDetail x _CV_IO_METRICS_SSC_DETAIL
};

struct _CV_IO_METRICS_LD_OVERALL {
    std::uint8_t targetId;
    std::uint8_t pad;
    std::uint16_t idleTime;
    std::uint32_t reserved;
    std::uint32_t readMB;
    std::uint32_t writeMB;
    _CV_IO_METRICS_SIZE readSize;
    _CV_IO_METRICS_SIZE writeSize;
    _CV_IO_METRICS_RANDOMNESS readRandomness;
    _CV_IO_METRICS_RANDOMNESS writeRandomness;
};

// The header of the overall list: `size` in bytes, entries = size / 120.
struct _CV_IO_METRICS_LD_OVERALL_LIST {
    std::uint32_t size;
    std::uint32_t collectionPeriod;
    // size / 120 x _CV_IO_METRICS_LD_OVERALL
};

static_assert(sizeof(_CV_IO_METRICS_SIZE) == 24, "_CV_IO_METRICS_SIZE is 24 bytes");
static_assert(sizeof(_CV_IO_METRICS_RANDOMNESS) == 28, "_CV_IO_METRICS_RANDOMNESS is 28 bytes");
static_assert(sizeof(_CV_IO_METRICS_LD_CACHE) == 104, "_CV_IO_METRICS_LD_CACHE is 104 bytes");
static_assert(offsetof(_CV_IO_METRICS_LD_CACHE, readSizeCache) == 8, "readSizeCache at 8");
static_assert(offsetof(_CV_IO_METRICS_LD_CACHE, writeSizeSSC) == 80, "writeSizeSSC at 80");
static_assert(sizeof(_CV_IO_METRICS_SSC_WINDOW_USAGE) == 16, "_CV_IO_METRICS_SSC_WINDOW_USAGE is 16 bytes");
static_assert(sizeof(_CV_IO_METRICS_SSC_WINDOW_ACCESS) == 88, "_CV_IO_METRICS_SSC_WINDOW_ACCESS is 88 bytes");
static_assert(sizeof(_CV_IO_METRICS_SSC_DETAIL) == 116, "_CV_IO_METRICS_SSC_DETAIL is 116 bytes");
static_assert(offsetof(_CV_IO_METRICS_SSC_DETAIL, windowUsage) == 12, "windowUsage at 12");
static_assert(offsetof(_CV_IO_METRICS_SSC_DETAIL, windowAccess) == 28, "windowAccess at 28");
static_assert(sizeof(_CV_IO_METRICS_CACHE) == 40, "_CV_IO_METRICS_CACHE header is 40 bytes");
static_assert(offsetof(_CV_IO_METRICS_CACHE, countSSCDetail) == 36, "countSSCDetail at 36");
static_assert(offsetof(_CV_IO_METRICS_CACHE, count) == 38, "count at 38");
static_assert(sizeof(_CV_IO_METRICS_LD_OVERALL) == 120, "_CV_IO_METRICS_LD_OVERALL is 120 bytes");
static_assert(offsetof(_CV_IO_METRICS_LD_OVERALL, readMB) == 8, "readMB at 8");
static_assert(offsetof(_CV_IO_METRICS_LD_OVERALL, readSize) == 16, "readSize at 16");
static_assert(offsetof(_CV_IO_METRICS_LD_OVERALL, readRandomness) == 64, "readRandomness at 64");
static_assert(offsetof(_CV_IO_METRICS_LD_OVERALL, writeRandomness) == 92, "writeRandomness at 92");
static_assert(sizeof(_CV_IO_METRICS_LD_OVERALL_LIST) == 8, "_CV_IO_METRICS_LD_OVERALL_LIST header is 8 bytes");
