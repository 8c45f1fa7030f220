// The battery's learn schedule on the controller clock. Controller times
// count seconds after 2000-01-01 00:00:00 local time without daylight
// saving (the controller's clock shows the local time it was set to); they
// are shown as local calendar time.
#ifndef BBULEARNSCHEDULE_H
#define BBULEARNSCHEDULE_H

#include <cstdint>
#include <ctime>
#include <string>

class BbuLearnSchedule {
public:
    // The automatic learn mode of the battery properties as the reports
    // name it: "Transparent" or "Enabled" (0, after whether the battery
    // learns transparently), "Warn via Event" (2), else "Disabled".
    static const char* autoLearnModeText(std::uint8_t autoLearnMode, bool learnsTransparently);

    // The calendar text of a controller time, as the C library's asctime
    // writes it ("Sat Jan  1 00:00:00 2000\n"); "" when it cannot be
    // converted.
    static std::string dateText(std::uint32_t seconds);
    // The schedule line of a controller time: "SAT, January 1, 2000 at
    // 00:00:00 " (week day, month, day, year, time and a blank); "" when it
    // cannot be converted.
    static std::string scheduleText(std::uint32_t seconds);

    enum Result {
        kScheduled,     // *next holds the controller time of the learn cycle
        kHourUnderWay,  // the hour asked for began less than a minute ago
        kNoCalendar     // the clock cannot be read as a calendar time
    };
    // The next learn cycle at the full hour `hour` (0-23) of week day `day`
    // (0 = Sunday), counted from the controller clock `now`: today when it
    // is that day and the hour has not begun, else on the coming such day.
    // The hour under way moves the cycle to the same day next week, except
    // in its first minute, which is refused: a start time taken then could
    // mean either.
    static Result nextLearnTime(std::uint32_t now, std::uint8_t day, std::uint8_t hour, std::uint32_t* next);
};

#endif
