#pragma once
// Drive power-management statistics configuration (16 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_DPM_CFG {
    std::uint8_t started;  // non-zero while statistics are being collected
    std::uint8_t reserved1;
    std::uint16_t cmdCount;
    std::uint16_t longCmds;
    std::uint16_t raFactor;
    std::uint32_t tUnits;
    std::uint32_t bootTime;  // firmware time word
};
static_assert(sizeof(_CV_DPM_CFG) == 16, "_CV_DPM_CFG is 16 bytes");
static_assert(offsetof(_CV_DPM_CFG, tUnits) == 8, "tUnits at 8");
static_assert(offsetof(_CV_DPM_CFG, bootTime) == 12, "bootTime at 12");
