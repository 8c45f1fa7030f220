// The program's one pause: waits the whole time given, going on after a
// signal interrupts the wait. Every wait of the program (spin-up retries and
// settling, a drive's busy answers, the live displays) is this one, behind
// the pause function the waiting class names so that tests count the waits
// instead of sleeping.
#ifndef BREVANT_PAUSE_H
#define BREVANT_PAUSE_H

void waitSeconds(unsigned seconds);

#endif
