// The program's one pause: waits the whole time given, going on after a
// signal interrupts the wait. Every wait of the program (spin-up retries and
// settling, a drive's busy answers, the live displays) is this one, behind
// the pause function the waiting class names so that tests count the waits
// instead of sleeping.
//
// Harnesses that run the whole program (the CLI tests, the fuzz targets)
// shorten every pause at once with $BREVANT_PAUSE_MS: a pause then lasts at
// most that many milliseconds (0: it returns at once). The setting is
// honoured only while the program runs with the ids of the user who
// started it (never set-user-id), as the lock's test settings are.
#ifndef BREVANT_PAUSE_H
#define BREVANT_PAUSE_H

void waitSeconds(unsigned seconds);

// The milliseconds a pause of `seconds` lasts: the whole time, or less
// where $BREVANT_PAUSE_MS says so.
unsigned long long pauseMilliseconds(unsigned seconds);

#endif
