// The background operations of the simulated firmware (rebuild, copyback and
// clear on drives; consistency check, initialisation, background
// initialisation and reconstruction on logical drives) move on with the
// controller clock, so that a test moves them by setting the clock
// (`fwTime` in the state file, or -AdpSetTime) and nothing moves while the
// built-in machine's clock stands.
//
// An unpaused operation takes the controller's `operationDuration` seconds
// of clock time from 0 to 65535 (its progress word). Every command first
// moves the controller's operations on by the clock time since the last
// move; an operation that reaches the end is removed and its family's
// completion runs (a rebuilt drive comes online, a reconstructed logical
// drive grows...). A family registers its completions from its own file:
//     const SimOperationClock::Completions kDone{{"rbld", &rebuildDone}};
#ifndef SIMOPERATIONCLOCK_H
#define SIMOPERATIONCLOCK_H

#include <cstdint>
#include <initializer_list>
#include <string>

#include "SimModel.h"

namespace tarnsim {

class SimOperationClock {
public:
    typedef void (*DriveDone)(SimController&, SimDrive&);
    typedef void (*LdDone)(SimController&, SimLogicalDrive&);

    // What happens when an operation of this name completes; an operation
    // without a completion just ends.
    struct Completion {
        Completion(const char* op, DriveDone done) : name(op), drive(done), ld(nullptr) {}
        Completion(const char* op, LdDone done) : name(op), drive(nullptr), ld(done) {}
        const char* name;
        DriveDone drive;
        LdDone ld;
    };
    class Completions {
    public:
        Completions(std::initializer_list<Completion> rows);
    };

    // Work of a family that the clock drives besides the operations above
    // (a patrol read moving from drive to drive, a schedule whose start
    // time passed): run on every command after the operations have moved,
    // with the clock now; true when it changed the controller. With it, the
    // family may say when its work next falls due by itself (a start time,
    // the end of a pass; 0: nothing), so that a clock moved past several
    // such times does each at its own time. A family registers it from its
    // own file:
    //     const SimOperationClock::Tick kTick{&patrolReadTick, &patrolReadDue};
    typedef bool (*TickFn)(SimController&, std::uint32_t now);
    typedef std::uint32_t (*DueFn)(const SimController&);
    class Tick {
    public:
        explicit Tick(TickFn fn, DueFn due = nullptr);
    };

    // Moves the operations of `c` on to its clock now and runs the
    // families' work; true when anything changed (progress, elapsed time,
    // completions or the clock mark). What falls due before now (an
    // operation completing, a schedule's start, the end of a pass or a
    // learn) is done in steps, each at its own time, as a controller running
    // all along would have done it: at most kMaxSteps of them, past which
    // the rest of the time is moved at once.
    static bool advance(SimController& c);
    static constexpr unsigned kMaxSteps = 10000;

private:
    static bool moveOperations(SimController& c);
    static bool step(SimController& c, std::uint32_t now);
    static std::uint32_t nextStep(const SimController& c, std::uint32_t after, std::uint32_t now);

public:
    // Progress word after `secs` seconds of an operation that takes
    // `duration` seconds, from `from`: at most 65535.
    static std::uint16_t progressAfter(std::uint16_t from, std::uint32_t secs, std::uint32_t duration);
};

}  // namespace tarnsim

#endif
