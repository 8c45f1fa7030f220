// The controller's clock word (seconds since 2000-01-01 00:00:00 UTC) as
// the calendar date and time of its time-stamp record.
#ifndef SIMTIMESTAMP_H
#define SIMTIMESTAMP_H

#include <cstdint>
#include <cstring>
#include <ctime>

#include "_CV_TIME_STAMP.h"

namespace tarnsim {

// Seconds from the host's epoch (1970) to the controller's (2000).
constexpr std::time_t kControllerEpoch = 946684800;

inline _CV_TIME_STAMP simTimeStamp(std::uint32_t secondsSince2000) {
    const std::time_t t = static_cast<std::time_t>(secondsSince2000) + kControllerEpoch;
    struct tm tmv;
    gmtime_r(&t, &tmv);
    _CV_TIME_STAMP ts;
    std::memset(&ts, 0, sizeof ts);
    ts.year = static_cast<std::uint16_t>(tmv.tm_year + 1900);
    ts.month = static_cast<std::uint8_t>(tmv.tm_mon + 1);
    ts.day = static_cast<std::uint8_t>(tmv.tm_mday);
    ts.hour = static_cast<std::uint8_t>(tmv.tm_hour);
    ts.minute = static_cast<std::uint8_t>(tmv.tm_min);
    ts.second = static_cast<std::uint8_t>(tmv.tm_sec);
    return ts;
}

}  // namespace tarnsim

#endif
