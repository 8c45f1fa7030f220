/*
 * Describes the patrol-read settings and its running status as two byte-packed records; the pack
 * setting is restored afterwards so that including files keep their own alignment.
 */
#pragma once
// Patrol-read properties (208 bytes) and status (16 bytes).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct _CV_PR_PROPERTIES {
    static constexpr unsigned kMaxExcluded = 64;
    std::uint8_t opMode;
    std::uint8_t maxPD;
    std::uint8_t options;  // the SSD patrol-read setting
    // Can hold up to 255 although excludedLD has 64 entries, so limit loops to kMaxExcluded.
    std::uint8_t excludeLdCount;
    std::uint16_t excludedLD[kMaxExcluded];
    std::uint8_t curPdMap[32];
    std::uint8_t lastPdMap[32];
    std::uint32_t nextExec;  // firmware time word
    std::uint32_t execFreq;
    std::uint32_t clearFreq;
};

struct _CV_PR_STATUS {
    // Value to compare with state, not a bit mask.
    static constexpr std::uint8_t kRunning = 2;
    std::uint32_t numIteration;
    std::uint8_t state;
    std::uint8_t numPdDone;
    std::uint8_t reserved[10];
};
#pragma pack(pop)
static_assert(sizeof(_CV_PR_PROPERTIES) == 208, "_CV_PR_PROPERTIES is 208 bytes");
static_assert(offsetof(_CV_PR_PROPERTIES, nextExec) == 196, "nextExec at 196");
static_assert(sizeof(_CV_PR_STATUS) == 16, "_CV_PR_STATUS is 16 bytes");
