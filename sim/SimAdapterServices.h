// The controller's service hardware (SimAdapterServiceCommands.cpp) and
// whether the drive performance monitor runs (SimDpmStatCommands.cpp).
//
// State file, in each controller's object, always written: `alarmPresent`
// (false: the alarm commands answer status 34, the controller information
// shows no alarm and the properties report it off) and `dpmStarted` (drive
// performance statistics being collected).
#ifndef SIMADAPTERSERVICES_H
#define SIMADAPTERSERVICES_H

#include "SimFamily.h"

namespace tarnsim {

struct SimAdapterServices {
    bool alarmPresent = true;
    bool dpmStarted = false;

    template <class S, class F>
    static void fields(S& a, F&& f) {
        f("alarmPresent", a.alarmPresent);
        f("dpmStarted", a.dpmStarted);
    }
};

struct SimController;

// A flashed image that waits for the controller's restart becomes the
// running firmware (SimFlashCommands.cpp); true when one waited.
bool simFlashActivate(SimController& c);

}  // namespace tarnsim

#endif
