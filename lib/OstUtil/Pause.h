// The program's one pause: waits the whole time given, going on after a
// signal interrupts the wait. Every wait of the program (spin-up retries and
// settling, a drive's busy answers, the live displays) is this one, behind
// the pause function the waiting class names so that tests count the waits
// instead of sleeping.
//
// The program alone always waits the whole time. Only a simulated
// controller may shorten its pauses: the simulated controller-access
// library, once loaded (TarnlibDp), or a test build's stand-in for the
// driver, names a source of a limit (the simulator's reading of
// $BREVANT_PAUSE_MS, which the CLI tests and the fuzz targets set to 0). A
// limit is honoured only while the program runs with the ids of the user
// who started it (never set-user-id), as the lock's test settings are.
#ifndef BREVANT_PAUSE_H
#define BREVANT_PAUSE_H

void waitSeconds(unsigned seconds);

// The milliseconds a pause of `seconds` lasts: the whole time, or less
// where a source of a limit says so.
unsigned long long pauseMilliseconds(unsigned seconds);

// The longest a pause may last, in milliseconds, or a negative number for
// no limit (a pause then lasts its whole time).
using PauseLimitSource = long long (*)();
// Names the source of the limit (null: none, the program's own pauses).
void setPauseLimitSource(PauseLimitSource source);

#endif
