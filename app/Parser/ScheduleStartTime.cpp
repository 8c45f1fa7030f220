/*
 * Turns a typed date and hour into fields of a std::tm, refusing values out of range. take()
 * splits the date only after checkDate() has accepted it, and reads the hour from the next token.
 * When the hour is missing or refused, the date fields of the result are already written.
 */
#include "ScheduleStartTime.h"

#include <string>

#include "ParserUtil.h"
#include "Token.h"

namespace ScheduleStartTime {

int checkDate(int yyyymmdd) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (yyyymmdd < 0) return -1;
    // The digits are split by division: 20240229 gives year 2024, month 2 and day 29, which passes
    // because 2024 divides by 4.
    const int year = yyyymmdd / 10000;
    const int month = (yyyymmdd % 10000) / 100;
    const int day = yyyymmdd % 100;
    if (year < 2000 || year > kLastYear || month < 1 || month > 12 || day < 1) return -1;
    if (month == 2) return day >= 30 || (day == 29 && year % 4 != 0) ? -1 : 0;
    return day > kDays[month - 1] ? -1 : 0;
}

int refuseDate(ArrayList<Token*>* tokens, unsigned at) {
    const std::string last = std::to_string(kLastYear) + "1231, dates as yyyymmdd";
    return ParserUtil::refuseNumber(tokens, at, "20000101", last.c_str());
}

int take(ArrayList<Token*>* tokens, unsigned at, std::tm* out) {
    int date = 0;
    if (!ParserUtil::takeNumber(tokens, at, &date)) return -1;
    if (checkDate(date) != 0) return refuseDate(tokens, at);
    // std::tm counts years from 1900 and months from 0, so 20240229 is stored as 124, 1 and 29.
    out->tm_year = date / 10000 - 1900;
    out->tm_mon = (date % 10000) / 100 - 1;
    out->tm_mday = date % 100;
    int hour = 0;
    if (!ParserUtil::takeNumber(tokens, at + 1u, &hour)) return -1;
    // The cast turns a negative hour into a very large number, so one comparison refuses both
    // ends.
    if (static_cast<unsigned>(hour) > 23u) return ParserUtil::refuseNumber(tokens, at + 1u, 0u, 23u);
    out->tm_hour = hour;
    return 0;
}

}  // namespace ScheduleStartTime
