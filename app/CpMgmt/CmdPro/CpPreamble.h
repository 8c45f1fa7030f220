// The opening that processors using the RAID model share: the controller's
// RAID manager (message 0x30021 when there is none), a fresh snapshot of its
// configuration (initialize, in the variant the processor chooses) and the
// adapter object (message 0x30023 when it cannot be had). Each message
// names the display number the preamble is given.
//
//     CpPreamble preamble(cpController, displayId);
//     if (preamble.open(CpPreamble::kInitReported) != 0) return -1;
//     Adapter* adapter = preamble.getAdapter();
#ifndef CPPREAMBLE_H
#define CPPREAMBLE_H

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

    // The wrapper's controller (none when the wrapper is null).
    CpPreamble(CpController* cpController, int displayId);
    CpPreamble(Controller* controller, int displayId);

    // The RAID manager only: 0, or -1 after message 0x30021.
    int openManager();

    // Manager, initialize as init says and the adapter: 0, or the result of
    // the step that failed (-1, initialize's status for kInitPassedOn, or
    // getAdapter's status, -1 when it reported success without an adapter).
    int open(Init init);

    RaidManager* getRaidManager() const { return rm_; }
    Adapter* getAdapter() const { return adapter_; }

private:
    Controller* controller_;
    int displayId_;
    RaidManager* rm_;
    Adapter* adapter_;
};

#endif
