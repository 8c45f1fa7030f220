#pragma once
// Progress of a drive's operations (32 bytes). The same layout is the reply
// of the drive progress command (_PD_PROGRESS), without the locate bit.
#include <cstddef>
#include <cstdint>
#include "_CV_PROGRESS.h"

struct _CV_PD_PROGRESS {
    std::uint32_t active;  // bits: 0 rbld, 1 patrol, 2 clear, 3 copyBack, 4 erase, 5 locate
    _CV_PROGRESS rbld;
    _CV_PROGRESS patrol;
    _CV_PROGRESS clear;   // also erase
    std::uint32_t pause;  // bits in the order of active
    _CV_PROGRESS reserved[3];

    static constexpr std::uint32_t kRbld = 1u << 0;
    static constexpr std::uint32_t kPatrol = 1u << 1;
    static constexpr std::uint32_t kClear = 1u << 2;
    static constexpr std::uint32_t kCopyBack = 1u << 3;
    static constexpr std::uint32_t kErase = 1u << 4;
    static constexpr std::uint32_t kLocate = 1u << 5;
};
typedef _CV_PD_PROGRESS _PD_PROGRESS;
static_assert(sizeof(_CV_PD_PROGRESS) == 32, "_CV_PD_PROGRESS is 32 bytes");
static_assert(offsetof(_CV_PD_PROGRESS, rbld) == 4, "rbld at 4");
static_assert(offsetof(_CV_PD_PROGRESS, clear) == 12, "clear at 12");
static_assert(offsetof(_CV_PD_PROGRESS, pause) == 16, "pause at 16");
static_assert(offsetof(_CV_PD_PROGRESS, reserved) == 20, "reserved at 20");
