#pragma once
// Battery capacity information (48 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_BBU_CAPACITY_INFO {
    std::uint16_t relativeStateOfCharge;  // %
    std::uint16_t absoluteStateOfCharge;  // %
    std::uint16_t remainingCapacity;      // mAh
    std::uint16_t fullChargeCapacity;     // mAh
    std::uint16_t runTimeToEmpty;         // minutes, 0xFFFF not discharging
    std::uint16_t averageTimeToEmpty;     // minutes, 0xFFFF not discharging
    std::uint16_t averageTimeToFull;      // minutes, 0xFFFF not charging
    std::uint16_t cycleCount;
    std::uint16_t maxError;                // %
    std::uint16_t remainingCapacityAlarm;  // mAh
    std::uint16_t reminingTimeAlarm;       // minutes
    std::uint8_t reserved[26];
};
static_assert(sizeof(_CV_BBU_CAPACITY_INFO) == 48, "_CV_BBU_CAPACITY_INFO is 48 bytes");
static_assert(offsetof(_CV_BBU_CAPACITY_INFO, cycleCount) == 14, "cycleCount at 14");
static_assert(offsetof(_CV_BBU_CAPACITY_INFO, reminingTimeAlarm) == 20, "reminingTimeAlarm at 20");
static_assert(offsetof(_CV_BBU_CAPACITY_INFO, reserved) == 22, "reserved at 22");
