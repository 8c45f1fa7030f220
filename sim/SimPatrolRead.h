// The simulated patrol read, which the drives' progress and information
// records read too: the drive it reads now shows a running patrol read as
// active, a suspended one as active and paused. State file: see
// SimScheduleCommands.cpp.
#ifndef SIMPATROLREAD_H
#define SIMPATROLREAD_H

#include <cstdint>

#include "SimFamily.h"
#include "_CV_PD_PROGRESS.h"

namespace tarnsim {

// Patrol-read states of the status record: 0 stopped, 2 running. A
// suspended patrol read has no state of its own there (3); the drives tell.
constexpr std::uint8_t kPrStopped = 0;
constexpr std::uint8_t kPrRunning = 2;
constexpr std::uint8_t kPrSuspended = 3;

constexpr std::uint8_t kPrModeDisabled = 2;

struct SimPatrolRead {
    std::uint8_t opMode = 1;
    std::uint8_t maxPd = 2;
    std::uint8_t options = 0;
    std::uint32_t nextExec = 0;
    std::uint32_t execFreq = 604800;
    std::uint8_t state = 0;
    std::uint32_t iterations = 0;
    std::uint32_t elapsed = 0;  // seconds the pass under way has run
    std::uint32_t movedAt = 0;  // the controller clock it was moved on to

    template <class S, class F>
    static void fields(S& p, F&& f) {
        f("prOpMode", p.opMode);
        f("prMaxPd", p.maxPd);
        f("prOptions", p.options);
        f("prNextExec", p.nextExec);
        f("prExecFreq", p.execFreq);
        f("prState", p.state);
        f("prIterations", p.iterations);
        f("prElapsed", p.elapsed, kUnlessZero);
        f("prMovedAt", p.movedAt, kUnlessZero);
    }
};

struct SimController;
struct SimDrive;

// Whether a running or suspended patrol read is reading the drive now, how
// far (the progress word, 0 to 65535) and for how many seconds.
bool simPatrolReading(const SimController& c, const SimDrive& d, std::uint16_t& progress, std::uint32_t& secs);

// Adds the patrol read to a drive's progress record (active, paused, the
// progress word).
void simPatrolReadProgress(const SimController& c, const SimDrive& d, _CV_PD_PROGRESS& p);

}  // namespace tarnsim

#endif
