// The opening every command processor shares: the wrapper's controller and
// its display number, the parsed object as the command's own kind, and, for
// a processor that uses the RAID model, the controller's RAID manager, a
// fresh snapshot of its configuration and the adapter object. A step that
// fails has printed its message; the processor returns at once:
//
//     CpOpening opening(cpController, parsedObject);
//     PdListPo* po = opening.parsedObject<PdListPo>("PdListPo *");
//     if (po == nullptr) return -1;
//     if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
//     Adapter* adapter = opening.getAdapter();
//
// Messages name opening.displayId(). The host lock of a command that
// changes the controller is the dispatcher's (CommandProcessor.h), not the
// opening's: it is held before the dispatcher's own first read.
#ifndef CPOPENING_H
#define CPOPENING_H

#include "VxUtil.h"

class Adapter;
class Controller;
class CpController;
class ParsedObject;
class RaidManager;

class CpOpening {
public:
    // What open() does with RaidManager::initialize.
    enum Init {
        kInitSkipped,   // not called: the dispatcher has just refreshed the snapshot
        kInitIgnored,   // called, its result ignored
        kInitReported,  // a failure prints message 0x30022; result -1
        kInitPassedOn,  // a failure's status is the result, without a message
    };

    // The wrapper's controller (none when the wrapper is null) and the
    // parsed object. The display number is the controller's, else the
    // parsed object's, else 0.
    CpOpening(CpController* cpController, ParsedObject* parsedObject);
    // A controller, or the wrapper's, and the display number its messages
    // name.
    CpOpening(Controller* controller, int displayId);
    CpOpening(CpController* cpController, int displayId);

    Controller* controller() const { return controller_; }
    int displayId() const { return displayId_; }

    // The parsed object as Po; null after message 0x11 ("Adapter #%d:
    // Dynamic cast failed on %s.", naming `kind`) when it is missing or of
    // another kind (silently for a null `kind`).
    template <class Po>
    Po* parsedObject(const char* kind) const {
        Po* po = dynamic_cast<Po*>(parsedObject_);
        if (po == nullptr && kind != nullptr) PRINT_MESSAGE(0x11, displayId_, kind);
        return po;
    }

    // The RAID manager only: 0, or -1 after message 0x30021.
    int openManager();
    // Manager, initialize as `init` says and the adapter: 0, or the result
    // of the step that failed (-1; initialize's status for kInitPassedOn;
    // getAdapter's status after message 0x30023, -1 when it reported
    // success without an adapter).
    int open(Init init);

    RaidManager* getRaidManager() const { return rm_; }
    Adapter* getAdapter() const { return adapter_; }

private:
    Controller* controller_;
    ParsedObject* parsedObject_;
    int displayId_;
    RaidManager* rm_;
    Adapter* adapter_;
};

#endif
