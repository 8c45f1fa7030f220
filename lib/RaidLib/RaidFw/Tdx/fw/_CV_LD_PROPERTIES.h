#pragma once
// Logical-drive properties (32 bytes): first block of a logical-drive record.
#include <cstddef>
#include <cstdint>
#include "_CV_LD_REF.h"

struct _CV_LD_PROPERTIES {
    _CV_LD_REF ldRef;
    char name[16];                    // NUL-terminated, at most 15 characters
    std::uint8_t defaultCachePolicy;  // cache-policy byte (_CV_LD_CACHE_STRUCT)
    std::uint8_t accessPolicy;        // 0 read/write, 2 read only, 3 blocked
    std::uint8_t diskCachePolicy;     // 0 drives' default, 1 enabled, other disabled
    std::uint8_t currentCachePolicy;  // cache-policy byte
    std::uint8_t noBGI;
    std::uint8_t flags;  // bit 0 autoSnapshot, 1 disableAutoDeleteOldestPIT, 2 exclusiveAccess, 3 emulationType
    std::uint8_t
        defaultPSPolicy;  // 0 controller defined, 1/5 automatic, 2 maximum, 6 maximum without caching, 254 none
    std::uint8_t currentPSPolicy;
    std::uint8_t reserved1[4];

    // Cache-policy byte bits (_CV_LD_CACHE_STRUCT).
    static constexpr std::uint8_t kWriteBack = 0x01;
    static constexpr std::uint8_t kWriteBackAdaptive = 0x02;
    static constexpr std::uint8_t kReadAhead = 0x04;
    static constexpr std::uint8_t kReadAheadAdaptive = 0x08;
    static constexpr std::uint8_t kWriteCacheBadBbu = 0x10;
    static constexpr std::uint8_t kAllowWriteCache = 0x20;
    static constexpr std::uint8_t kAllowReadCache = 0x40;
    // flags bits
    static constexpr std::uint8_t kAutoSnapshot = 0x01;
    static constexpr std::uint8_t kDisableAutoDeleteOldestPIT = 0x02;
    static constexpr std::uint8_t kExclusiveAccess = 0x04;
    static constexpr std::uint8_t kEmulationType = 0x08;
};
static_assert(sizeof(_CV_LD_PROPERTIES) == 32, "_CV_LD_PROPERTIES is 32 bytes");
static_assert(offsetof(_CV_LD_PROPERTIES, name) == 4, "name at 4");
static_assert(offsetof(_CV_LD_PROPERTIES, defaultCachePolicy) == 20, "defaultCachePolicy at 20");
static_assert(offsetof(_CV_LD_PROPERTIES, currentCachePolicy) == 23, "currentCachePolicy at 23");
static_assert(offsetof(_CV_LD_PROPERTIES, noBGI) == 24, "noBGI at 24");
static_assert(offsetof(_CV_LD_PROPERTIES, flags) == 25, "flags at 25");
static_assert(offsetof(_CV_LD_PROPERTIES, currentPSPolicy) == 27, "currentPSPolicy at 27");
static_assert(offsetof(_CV_LD_PROPERTIES, reserved1) == 28, "reserved1 at 28");
