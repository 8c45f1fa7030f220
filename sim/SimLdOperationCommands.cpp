// The logical drives' long operations: consistency check, initialisation
// (fast and full) and background initialisation, started, aborted,
// suspended and resumed by the host, and their progress record. They move
// on with the controller clock (SimOperationClock) and, when they complete,
// leave the logical drive consistent.
#include <algorithm>
#include <string>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimOperationClock.h"

namespace tarnsim {

namespace {

// An operation starts from nothing: no time taken, not suspended.
void begin(SimLogicalDrive& l, const char* name) {
    l.operations[name] = 0;
    l.operationSecs.erase(name);
    l.paused.erase(std::remove(l.paused.begin(), l.paused.end(), name), l.paused.end());
}

// An operation stopped by the host leaves nothing of itself behind.
void end(SimLogicalDrive& l, const std::string& name) {
    l.operations.erase(name);
    l.operationSecs.erase(name);
    l.paused.erase(std::remove(l.paused.begin(), l.paused.end(), name), l.paused.end());
}

// The argument byte of the start, abort, suspend and resume requests: 0 or 1.
bool argumentValid(const SimDcmdCall& c) { return c.req.mbox[4] <= 1; }

std::uint32_t ldProgress(SimDcmdCall& c) {
    const SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::ldProgress(*l));
}

// A check needs a redundant, optimal logical drive with nothing running
// on it; it runs whether or not the drive is consistent.
std::uint32_t ccStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (c.req.mbox[4] != 0) return TDX_STAT_INVALID_PARAMETER;
    if (l->raidLevel == 0 || c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    begin(*l, "cc");
    return c.done();
}

// Stops the running check; a background initialisation is stopped by the
// same request. Status 5 when neither runs.
std::uint32_t ccAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (c.req.mbox[4] != 0) return TDX_STAT_INVALID_PARAMETER;
    for (const char* name : {"cc", "bgi"}) {
        if (l->operations.count(name)) {
            end(*l, name);
            return c.done();
        }
    }
    return TDX_STAT_ABORT_NOT_POSSIBLE;
}

// Byte 4 = 1: a full initialisation, which runs with the clock. A fast one
// is over at once; on a redundant logical drive whose background
// initialisation is not turned off (noBgi), a background initialisation
// then makes it consistent. Either way the data is gone and the drive is
// not consistent until then. A background initialisation running or
// suspended (a new logical drive's) gives way to the initialisation: it is
// stopped, and logged as stopped, first; any other operation refuses it.
std::uint32_t initStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!argumentValid(c)) return TDX_STAT_INVALID_PARAMETER;
    for (const auto& op : l->operations)
        if (op.first != "bgi") return TDX_STAT_INVALID_PARAMETER;
    // A full initialisation needs the redundancy of its level, as it keeps
    // it (SimOperationEnds.h).
    const std::uint8_t state = c.ctrl.ldState(*l);
    if (c.req.mbox[4] == 1 && (state == 0 || state == 2)) return TDX_STAT_INVALID_PARAMETER;
    if (l->operations.count("bgi")) {
        end(*l, "bgi");
        simLogChanges(c.ctrl);
    }
    if (c.req.mbox[4] == 1) {
        begin(*l, "fgi");
    } else if (l->raidLevel != 0 && l->noBgi == 0 && state != 0) {
        begin(*l, "bgi");
    }
    l->consistent = 0;
    return c.done();
}

std::uint32_t initAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (c.req.mbox[4] != 0) return TDX_STAT_INVALID_PARAMETER;
    if (!l->operations.count("fgi")) return TDX_STAT_ABORT_NOT_POSSIBLE;
    end(*l, "fgi");
    return c.done();
}

// Byte 4 = 0 suspends the running check or background initialisation,
// 1 resumes the suspended one; status 5 when there is nothing to do.
// Suspends or resumes the check, else the background initialisation.
std::uint32_t suspendResumeCcBgi(SimDcmdCall& c) { return c.suspendOrResumeLd({"cc", "bgi"}); }

// A completed check, initialisation or background initialisation leaves
// the logical drive consistent.
void madeConsistent(SimController&, SimLogicalDrive& l) { l.consistent = 1; }

const SimOperationClock::Completions kDone{
    {"cc", &madeConsistent},
    {"fgi", &madeConsistent},
    {"bgi", &madeConsistent},
};

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdStartCc, &ccStart},        {FwCmd::kLdAbortCc, &ccAbort},
    {FwCmd::kLdStartInit, &initStart},    {FwCmd::kLdAbortInit, &initAbort},
    {FwCmd::kLdGetProgress, &ldProgress}, {FwCmd::kLdSuspendResumeCcBgi, &suspendResumeCcBgi},
};

}  // namespace

}  // namespace tarnsim
