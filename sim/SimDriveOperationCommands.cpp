// The drives' background operations: rebuild, copyback and clear (start,
// abort, suspend and resume), their progress, and what a completed one
// leaves behind. The operations move with the controller clock
// (SimOperationClock); each runs on one drive, a copyback on its
// destination, which names its source in `copyBackSource`.
#include <algorithm>
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimConfigRules.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimOperationClock.h"
#include "SimPatrolRead.h"
#include "_CV_PD_PROGRESS.h"

namespace tarnsim {

namespace {

bool isPaused(const SimDrive& d, const char* op) {
    return std::find(d.paused.begin(), d.paused.end(), op) != d.paused.end();
}

// Removes a running operation with its time and pause mark.
void dropOperation(SimDrive& d, const char* op) {
    d.operations.erase(op);
    d.operationSecs.erase(op);
    d.paused.erase(std::remove(d.paused.begin(), d.paused.end(), std::string(op)), d.paused.end());
}

void startOperation(SimDrive& d, const char* op) {
    d.operations[op] = 0;
    d.operationSecs[op] = 0;
    d.paused.erase(std::remove(d.paused.begin(), d.paused.end(), std::string(op)), d.paused.end());
}

// The drive that runs the copyback `d` takes part in (itself as the
// destination, or its destination when `d` is the source); null when none.
SimDrive* copyBackRunner(SimController& c, SimDrive& d) {
    if (d.operations.count("copyback")) return &d;
    for (SimDrive& o : c.drives) {
        if (o.copyBackSource == d.deviceId && o.operations.count("copyback")) return &o;
    }
    return nullptr;
}

// The drive the sequence-checked reference in mailbox word `i` names.
std::uint32_t driveByWord(SimDcmdCall& c, int i, SimDrive*& d) {
    const std::uint32_t ref = c.word(i);
    d = c.ctrl.findDrive(static_cast<std::uint16_t>(ref & 0xFFFFu));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    if (d->seqNum != static_cast<std::uint16_t>(ref >> 16)) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    return TDX_STAT_OK;
}

// Suspends (mailbox byte 4 = 0) or resumes (1) the operation `op` of `d`:
// status 5 when it does not run, or is already in the asked state; 3 for
// another byte.
std::uint32_t suspendResume(SimDcmdCall& c, SimDrive* d, const char* op) {
    const std::uint8_t how = c.req.mbox[4];
    if (how > 1) return TDX_STAT_INVALID_PARAMETER;
    if (d == nullptr || !d->operations.count(op)) return TDX_STAT_ABORT_NOT_POSSIBLE;
    const bool paused = isPaused(*d, op);
    if (how == 1) {
        if (!paused) return TDX_STAT_ABORT_NOT_POSSIBLE;
        d->paused.erase(std::remove(d->paused.begin(), d->paused.end(), std::string(op)), d->paused.end());
    } else {
        if (paused) return TDX_STAT_ABORT_NOT_POSSIBLE;
        d->paused.push_back(op);
    }
    return c.done();
}

std::uint32_t pdProgress(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    SimDrive shown = *d;
    // The source of a copyback reports the copyback its destination runs.
    if (!d->operations.count("copyback")) {
        if (SimDrive* runner = copyBackRunner(c.ctrl, *d)) {
            shown.operations["copyback"] = runner->operations["copyback"];
            shown.operationSecs["copyback"] = runner->operationSecs["copyback"];
            if (isPaused(*runner, "copyback")) shown.paused.push_back("copyback");
        }
    }
    Bytes b = SimRenderer::pdProgress(shown);
    // A patrol read reads the online drives one after the other.
    if (b.size() >= sizeof(_CV_PD_PROGRESS)) {
        _CV_PD_PROGRESS p;
        std::memcpy(&p, b.data(), sizeof p);
        simPatrolReadProgress(c.ctrl, *d, p);
        std::memcpy(b.data(), &p, sizeof p);
    }
    return c.answer(b);
}

// A rebuild runs on an offline or failed member of an array that still
// has its data: a member of an offline logical drive (a RAID 0, or more
// members down than the level tolerates) answers status 51.
std::uint32_t rebuildStart(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    const SimArray* a = simArrayOfDrive(c.ctrl, d->deviceId);
    if (!a || (d->fwState != kPdOffline && d->fwState != kPdFailed)) return TDX_STAT_WRONG_STATE;
    if (!simArrayHasData(c.ctrl, a->ref)) return TDX_STAT_LD_OFFLINE;
    d->fwState = kPdRebuild;
    startOperation(*d, "rbld");
    return c.done();
}

// An aborted rebuild leaves the drive offline.
std::uint32_t rebuildAbort(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (d->fwState != kPdRebuild || !d->operations.count("rbld")) return TDX_STAT_WRONG_STATE;
    dropOperation(*d, "rbld");
    d->fwState = kPdOffline;
    return c.done();
}

std::uint32_t rebuildSuspendResume(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    return suspendResume(c, d, "rbld");
}

// A completed rebuild brings the drive online; its logical drives follow
// from their members' states.
void rebuildDone(SimController&, SimDrive& d) {
    if (d.fwState == kPdRebuild) d.fwState = kPdOnline;
}

// Mailbox word 0: the destination, word 1: the source. The source is an
// online array member with no copyback of its own (50), of an array that
// has its data (51); the destination meets the drive rules of the row it
// would take (SimDriveRules.h): an unconfigured good drive that is no
// spare, not foreign, reserved or busy, with the members' block size and
// at least what each holds of the array (3), of a kind they may share a
// logical drive with, the source among them (38), and able to encrypt
// for a secured one (78).
std::uint32_t copyBackStart(SimDcmdCall& c) {
    SimDrive* destination = nullptr;
    SimDrive* source = nullptr;
    if (std::uint32_t st = driveByWord(c, 0, destination)) return st;
    if (std::uint32_t st = driveByWord(c, 1, source)) return st;
    if (destination == source) return TDX_STAT_INVALID_PARAMETER;
    const SimArray* held = simArrayOfDrive(c.ctrl, source->deviceId);
    if (source->fwState != kPdOnline || held == nullptr || copyBackRunner(c.ctrl, *source) != nullptr)
        return TDX_STAT_WRONG_STATE;
    if (!simArrayHasData(c.ctrl, held->ref)) return TDX_STAT_LD_OFFLINE;
    // The destination takes the source's data and row: it must fit beside
    // the other members and may share a logical drive with the source.
    const SimDriveRules::Place place = SimDriveRules::placeIn(c.ctrl, *held);
    if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *destination, SimDriveRules::kCopyDestination, &place))
        return st;
    destination->fwState = kPdCopyback;
    destination->copyBackSource = source->deviceId;
    startOperation(*destination, "copyback");
    return c.done();
}

// Either drive names the copyback; the destination becomes unconfigured
// good again.
std::uint32_t copyBackAbort(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    SimDrive* runner = copyBackRunner(c.ctrl, *d);
    if (runner == nullptr) return TDX_STAT_WRONG_STATE;
    dropOperation(*runner, "copyback");
    runner->fwState = kPdUnconfiguredGood;
    runner->copyBackSource = 0xFFFF;
    return c.done();
}

std::uint32_t copyBackSuspendResume(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    return suspendResume(c, copyBackRunner(c.ctrl, *d), "copyback");
}

// A completed copyback swaps the roles: the destination takes the source's
// place in its arrays and comes online, the source becomes unconfigured
// good (a new sequence number), or, when it took its row as a revertible
// hot spare, that hot spare again: global, or dedicated to the array.
void copyBackDone(SimController& c, SimDrive& d) {
    const std::uint16_t source = d.copyBackSource;
    d.copyBackSource = 0xFFFF;
    if (d.fwState != kPdCopyback) return;
    SimDrive* s = c.findDrive(source);
    const SimArray* held = simArrayOfDrive(c, source);
    if (s == nullptr || held == nullptr) {
        d.fwState = kPdUnconfiguredGood;
        return;
    }
    const std::uint16_t arrayRef = held->ref;
    const std::uint8_t reverts = s->revertsToSpare;
    for (SimArray& a : c.arrays) {
        std::replace(a.drives.begin(), a.drives.end(), source, d.deviceId);
    }
    d.fwState = kPdOnline;
    d.revertsToSpare = 0;
    ++d.seqNum;
    SimDriveRules::joined(c, d, arrayRef);
    c.makeUnconfigured(source);
    if (reverts == 0) return;
    SimSpare spare;
    spare.deviceId = source;
    spare.revertible = true;
    if (reverts == 2) spare.arrays.push_back(arrayRef);
    c.spares.push_back(spare);
    s->fwState = kPdHotSpare;
}

// A clear runs on an unconfigured good drive that is no spare, is not
// reserved and runs nothing else (a clear, an erase): the drive rules
// (SimDriveRules.h); a foreign drive may be cleared.
std::uint32_t clearStart(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kClear)) return st;
    startOperation(*d, "clear");
    return c.done();
}

std::uint32_t clearAbort(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (!d->operations.count("clear")) return TDX_STAT_ABORT_NOT_POSSIBLE;
    dropOperation(*d, "clear");
    return c.done();
}

const SimOperationClock::Completions kDone{
    {"rbld", &rebuildDone},
    {"copyback", &copyBackDone},
};

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdStartRebuild, &rebuildStart},
    {FwCmd::kPdAbortRebuild, &rebuildAbort},
    {FwCmd::kPdSuspendResumeRebuild, &rebuildSuspendResume},
    {FwCmd::kPdStartCopyback, &copyBackStart},
    {FwCmd::kPdAbortCopyback, &copyBackAbort},
    {FwCmd::kPdSuspendResumeCopyback, &copyBackSuspendResume},
    {FwCmd::kPdStartClear, &clearStart},
    {FwCmd::kPdAbortClear, &clearAbort},
    {FwCmd::kPdGetProgress, &pdProgress},
};

}  // namespace

}  // namespace tarnsim
