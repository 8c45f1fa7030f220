#pragma once
// Battery properties (32 bytes), read and written whole.
#include <cstddef>
#include <cstdint>

struct _CV_BBU_PROPERTIES {
    std::uint32_t autoLearnPeriod;    // seconds between automatic learn cycles
    std::uint32_t nextLearnTime;      // controller time: seconds after 2000-01-01 00:00:00 local time
    std::uint8_t learnDelayInterval;  // hours
    std::uint8_t autoLearnMode;       // kAutoLearn..., below
    std::uint8_t bbuMode;             // selected battery mode id; 0 none
    std::uint8_t reserved[21];

    enum AutoLearnMode : std::uint8_t {
        kAutoLearnEnabled = 0,  // transparent for a battery that learns transparently
        kAutoLearnDisabled = 1,
        kAutoLearnWarnViaEvent = 2
    };
};
static_assert(sizeof(_CV_BBU_PROPERTIES) == 32, "_CV_BBU_PROPERTIES is 32 bytes");
static_assert(offsetof(_CV_BBU_PROPERTIES, nextLearnTime) == 4, "nextLearnTime at 4");
static_assert(offsetof(_CV_BBU_PROPERTIES, learnDelayInterval) == 8, "learnDelayInterval at 8");
static_assert(offsetof(_CV_BBU_PROPERTIES, bbuMode) == 10, "bbuMode at 10");
