/*
 * Fixes the byte layout of one settings record; the asserts stop the build if its size or the
 * tested offset shifts.
 */
#pragma once
// Advanced event capture settings (40 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_AEC_SETTINGS {
    std::uint8_t state;
    std::uint8_t control;
    std::uint8_t mode;
    // Fills the fourth byte, so numEvents starts at offset 4.
    std::uint8_t reserved0;
    std::uint32_t numEvents;
    std::uint32_t numCapturedEvents;
    std::uint32_t numCapturedSegments;
    std::uint32_t filterMaskHost;
    std::uint32_t filterMaskFw;
    std::uint8_t reserved[16];
};
static_assert(sizeof(_CV_AEC_SETTINGS) == 40, "_CV_AEC_SETTINGS is 40 bytes");
static_assert(offsetof(_CV_AEC_SETTINGS, filterMaskFw) == 20, "filterMaskFw at 20");
