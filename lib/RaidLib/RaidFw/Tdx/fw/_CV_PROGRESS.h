#pragma once
// Progress word of a long-running operation: completed fraction in units of
// 1/65535 and elapsed seconds.
#include <cstddef>
#include <cstdint>

struct _CV_PROGRESS {
    std::uint16_t progress;
    std::uint16_t elapsedSecs;
};
static_assert(sizeof(_CV_PROGRESS) == 4, "_CV_PROGRESS is 4 bytes");
static_assert(offsetof(_CV_PROGRESS, elapsedSecs) == 2, "elapsedSecs at 2");
