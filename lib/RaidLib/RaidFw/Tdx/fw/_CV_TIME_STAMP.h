/*
 * Stores a calendar time as separate binary fields in 8 bytes, without checking ranges;
 * _CV_PD_INFO embeds it for the shield diagnostic completion time.
 */
#pragma once
// Calendar time exchanged with the firmware.
#include <cstddef>
#include <cstdint>

struct _CV_TIME_STAMP {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    std::uint8_t reserved;
};
static_assert(sizeof(_CV_TIME_STAMP) == 8, "_CV_TIME_STAMP is 8 bytes");
static_assert(offsetof(_CV_TIME_STAMP, month) == 2, "month at 2");
static_assert(offsetof(_CV_TIME_STAMP, second) == 6, "second at 6");
