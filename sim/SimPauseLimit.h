// The simulated controller's limit on the program's pauses (the settling
// after a drive's spin-up, the tries of a busy answer): a simulated drive
// settles at once, so the tests and fuzz targets that run the program
// against the simulator shorten every pause with $BREVANT_PAUSE_MS (the
// longest a pause lasts, in milliseconds; 0: it returns at once). The
// program takes the limit only from the simulated library (TarnsimPauseLimit,
// exported next to ProcessLibCommand) or a test build's driver stand-in: the
// program alone, against a real controller, always waits the whole time.
#ifndef SIMPAUSELIMIT_H
#define SIMPAUSELIMIT_H

namespace tarnsim {

// The limit $BREVANT_PAUSE_MS sets, or -1 when it is unset, empty or not a
// number of milliseconds.
long long pauseLimitMs();

}  // namespace tarnsim

#endif
