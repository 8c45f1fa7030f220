// The next start time of a controller schedule as typed: the date as
// yyyymmdd and the hour, shared by the patrol-read and consistency-check
// schedule parsers; the dates the controller's clock holds, shared with
// the time command.
#ifndef SCHEDULESTARTTIME_H
#define SCHEDULESTARTTIME_H

#include <ctime>

#include "ArrayList.h"

class Token;

namespace ScheduleStartTime {

// The latest year whose days the firmware's time word (seconds from
// 2000-01-01, 32 bits) still holds.
constexpr int kLastYear = 2135;

// 0 when `yyyymmdd` is a date from 2000 to kLastYear; every year divisible
// by 4 counts as a leap year.
int checkDate(int yyyymmdd);

// Refuses the date typed at `at` (a number checkDate does not take) with
// the one refusal message, naming the dates the controller's clock holds;
// -1.
int refuseDate(ArrayList<Token*>* tokens, unsigned at);

// The date at `at` and the hour (0 to 23) after it into year, month, day
// and hour of *out; -1 when either is missing (nothing printed) or refused
// (with its message).
int take(ArrayList<Token*>* tokens, unsigned at, std::tm* out);

}  // namespace ScheduleStartTime

#endif
