// The opening that processors using the RAID model share: the controller's
// RAID manager (message 0x30021 when there is none), a fresh snapshot of its
// configuration (initialize, in the variant the processor chooses) and the
// adapter object (message 0x30023 when it cannot be had). Each message
// names the display number the preamble is given.
//
// A processor that reads a controller block, changes it and writes it back
// opens with kChangesController: the preamble first takes the controller's
// host lock (HostLock) and holds it while it lives, so that two runs never
// lose each other's change; a run that cannot get it in time changes
// nothing.
//
//     CpPreamble preamble(cpController, displayId);
//     if (preamble.open(CpPreamble::kInitReported) != 0) return -1;
//     Adapter* adapter = preamble.getAdapter();
#ifndef CPPREAMBLE_H
#define CPPREAMBLE_H

#include "HostLock.h"

class Adapter;
class Controller;
class CpController;
class RaidManager;

class CpPreamble {
public:
    // What the preamble does with RaidManager::initialize.
    enum Init {
        kInitSkipped,   // not called
        kInitIgnored,   // called, its result ignored
        kInitReported,  // a failure prints message 0x30022; result -1
        kInitPassedOn,  // a failure's status is the result, without a message
    };
    // Whether the processor writes controller blocks back.
    enum Access {
        kReadsOnly,
        kChangesController,  // takes the host lock first; -1 with a message when it is not had
    };

    // The wrapper's controller (none when the wrapper is null).
    CpPreamble(CpController* cpController, int displayId);
    CpPreamble(Controller* controller, int displayId);

    // The RAID manager only: 0, or -1 after message 0x30021.
    int openManager();

    // Manager, initialize as init says and the adapter: 0, or the result of
    // the step that failed (-1, initialize's status for kInitPassedOn, or
    // getAdapter's status, -1 when it reported success without an adapter).
    int open(Init init, Access access = kReadsOnly);

    RaidManager* getRaidManager() const { return rm_; }
    Adapter* getAdapter() const { return adapter_; }

private:
    Controller* controller_;
    int displayId_;
    RaidManager* rm_;
    Adapter* adapter_;
    HostLock lock_;
};

#endif
