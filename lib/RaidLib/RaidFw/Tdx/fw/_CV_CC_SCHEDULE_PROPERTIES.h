/*
 * Fixed layouts for a consistency-check schedule and its progress record. Packing to one byte
 * rules out hidden gaps, and the asserts fail the build if a field moves.
 */
#pragma once
// Consistency-check schedule properties (168 bytes) and status (16 bytes).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct _CV_CC_SCHEDULE_PROPERTIES {
    static constexpr unsigned kMaxExcluded = 64;
    static constexpr std::uint32_t kNoInterval = 0xFFFFFFFFu;
    std::uint8_t opMode;
    std::uint8_t maxLds;
    std::uint8_t reserved;
    // Number of excludedLD entries in use, so at most kMaxExcluded.
    std::uint8_t excludeLdCount;
    std::uint16_t excludedLD[kMaxExcluded];
    std::uint32_t pad1;
    // Eight bytes give 64 bits, the same number as kMaxExcluded.
    std::uint8_t curLdMap[8];
    std::uint8_t lastLdMap[8];
    std::uint32_t nextExec;  // firmware time word
    std::uint32_t execFreq;  // kNoInterval: none set
    std::uint32_t clearFreq;
    std::uint32_t pad2;
};

struct _CV_CC_SCHEDULE_STATUS {
    std::uint32_t numIteration;
    std::uint8_t state;
    std::uint8_t numLdDone;
    std::uint8_t reserved[10];
};
#pragma pack(pop)
static_assert(sizeof(_CV_CC_SCHEDULE_PROPERTIES) == 168, "_CV_CC_SCHEDULE_PROPERTIES is 168 bytes");
static_assert(offsetof(_CV_CC_SCHEDULE_PROPERTIES, nextExec) == 152, "nextExec at 152");
static_assert(sizeof(_CV_CC_SCHEDULE_STATUS) == 16, "_CV_CC_SCHEDULE_STATUS is 16 bytes");
