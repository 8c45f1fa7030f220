// Base of every command processor. A processor class T names what it
// serves, and whether it changes the controller, as data:
//     static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST};
//     static constexpr unsigned short kControllerTypes[] = {0};
//     static constexpr bool kChangesController = false;
// (or, when only some forms of the command change the controller,
//     static bool changesController(const ParsedObject& po);
// instead of kChangesController), and registers itself in its own source
// file with
//     static CpRegistration<T> gTReg;
// A class that says neither does not compile. For a command that changes
// the controller the dispatcher takes the controller's host lock before its
// first read and holds it until process() returns, so that no other run
// changes the controller between what this one reads and what it writes
// back (CpController::process).
//
// Processors open with a CpOpening and send firmware commands with the typed
// calls of FwCalls.h (fw::read<FwCmd::kName>(controller, record)).
#ifndef COMMANDPROCESSOR_H
#define COMMANDPROCESSOR_H

#include <cstdint>

class Controller;
class CpController;
class ParsedObject;

class CommandProcessor {
public:
    // Does the command on the wrapper's adapter; 0, -1 (local failure), a
    // firmware status, or a count for the counting commands. Takes ownership
    // of neither argument.
    virtual int process(CpController* cpController, ParsedObject* parsedObject) = 0;
    // True when no further pass is needed (the dispatcher runs the
    // processor again while it answers false).
    virtual bool isDone();
    // Whether, with the command given for several adapters (-aALL), the
    // adapters after one whose run failed still run (a report that matters
    // most when one controller fails). The command's result stays the
    // first failure. False: the remaining adapters are not run.
    virtual bool runsOtherAdaptersAfterFailure() const { return false; }
    virtual ~CommandProcessor();

    // Whether this run of the command changes the controller, as the
    // processor's class declares it (false for a processor made other than
    // by its registration).
    bool needsHostLock(const ParsedObject& parsedObject) const { return changes_ != nullptr && changes_(parsedObject); }

    // Resolves an enclosure id given as "?" (0xCCCC) to the controller's only
    // enclosure: 0 (id replaced or left as it was), 1 several enclosures
    // (message 0x33008), 2 a directly connected drive (0x33009), -1 no RAID
    // manager (0x30021).
    int validateEnclId(CpController* cpController, unsigned short* enclId);

    // The wrapper's controller (null without a wrapper): what the typed
    // firmware calls (FwCalls.h) take.
    static Controller* fwController(CpController* cpController);

protected:
    CommandProcessor();

private:
    template <class T>
    friend class CpRegistration;

    bool (*changes_)(const ParsedObject&) = nullptr;
};

#endif
