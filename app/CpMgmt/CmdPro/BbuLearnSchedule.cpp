/*
 * Turns controller times into text and works out when the next battery learn cycle starts. All
 * conversions go through calendarOf(), which rejects times that give no usable calendar fields;
 * the text methods then return an empty string and nextLearnTime() returns kNoCalendar.
 * nextLearnTime() adds a difference in seconds to the clock value it was given, so its result
 * stays in controller time.
 */
#include "BbuLearnSchedule.h"

#include <cstdio>

#include "AdapterDataTdx.h"

namespace {

const char* const kWeekDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDayAbbrev[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthAbbrev[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const std::int64_t kHour = 3600;
const std::int64_t kDay = 86400;
const std::int64_t kWeek = 604800;

bool calendarOf(std::uint32_t seconds, std::tm* t) {
    // The range checks protect the name tables, which are indexed by these two fields without
    // another check.
    return AdapterDataTdx::firmwareLocalTime(seconds, t) == 0 && t->tm_wday >= 0 && t->tm_wday < 7 && t->tm_mon >= 0 &&
           t->tm_mon < 12;
}

}  // namespace

const char* BbuLearnSchedule::autoLearnModeText(std::uint8_t autoLearnMode, bool learnsTransparently) {
    switch (autoLearnMode) {
        case 0:
            return learnsTransparently ? "Transparent" : "Enabled";
        case 2:
            return "Warn via Event";
        default:
            return "Disabled";
    }
}

std::string BbuLearnSchedule::dateText(std::uint32_t seconds) {
    std::tm t;
    if (!calendarOf(seconds, &t)) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDayAbbrev[t.tm_wday], kMonthAbbrev[t.tm_mon],
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
    return text;
}

std::string BbuLearnSchedule::scheduleText(std::uint32_t seconds) {
    std::tm t;
    if (!calendarOf(seconds, &t)) return "";
    char text[96];
    std::snprintf(text, sizeof text, "%s, %s %d, %d at %.2d:%.2d:%.2d ", kWeekDays[t.tm_wday], kMonths[t.tm_mon],
                  t.tm_mday, 1900 + t.tm_year, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

BbuLearnSchedule::Result BbuLearnSchedule::nextLearnTime(std::uint32_t now, std::uint8_t day, std::uint8_t hour,
                                                         std::uint32_t* next) {
    // The clock's own local time, read as every controller time is shown;
    // the hours ahead are counted on the same clock, so that summer time
    // and a change of it in between move nothing.
    std::tm t;
    if (!calendarOf(now, &t)) return kNoCalendar;
    // Adding 7 keeps the remainder from going negative: from Wednesday (3) to Monday (1) is (1 - 3
    // + 7) % 7 = 5 days. This relies on day being 0 to 6, which is not checked here.
    const int daysAhead = (day - t.tm_wday + 7) % 7;
    const std::int64_t intoHour = t.tm_min * 60 + t.tm_sec;
    const std::int64_t hours = static_cast<std::int64_t>(hour) - t.tm_hour;
    std::int64_t delta;
    if (daysAhead == 0 && t.tm_hour < hour) {
        // On the right day at 10:20:30 with hour 14, this is 4 * 3600 - 1230 = 13170 seconds,
        // which lands on 14:00:00.
        delta = hours * kHour - intoHour;
    } else if (daysAhead == 0 && t.tm_hour == hour && t.tm_min == 0) {
        // Leaves *next unwritten; at 10:00:45 hour 10 is refused, from 10:01:00 it moves to next
        // week.
        return kHourUnderWay;
    } else if (daysAhead == 0) {
        // Also takes hours already past, where the hour difference is negative: at 10:20:30 with
        // hour 8 the result is 604800 - 7200 - 1230 = 596370 seconds.
        delta = kWeek + hours * kHour - intoHour;
    } else {
        delta = daysAhead * kDay + hours * kHour - intoHour;
    }
    *next = static_cast<std::uint32_t>(static_cast<std::int64_t>(now) + delta);
    return kScheduled;
}
