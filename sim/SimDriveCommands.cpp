// The drives' commands: lists, information, the state machine (state
// changes, missing drives, preparation for removal) and locate (the
// background operations are in SimDriveOperationCommands.cpp).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimConfigRules.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimEventLog.h"

namespace tarnsim {

namespace {

std::uint32_t pdList(SimDcmdCall& c) { return c.answer(SimRenderer::pdList(c.ctrl, false)); }

// Only the system (JBOD) drives.
std::uint32_t systemPdList(SimDcmdCall& c) { return c.answer(SimRenderer::pdList(c.ctrl, true)); }

std::uint32_t pdInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::pdInfo(c.ctrl, c.half(0));
    return c.reply.empty() ? TDX_STAT_DEVICE_NOT_FOUND : TDX_STAT_OK;
}

std::uint32_t pdAllowedOps(SimDcmdCall& c) {
    const std::uint16_t id = c.half(0);
    if (!c.ctrl.findDrive(id) && !c.ctrl.findEnclosure(id)) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::pdAllowedOps(c.ctrl, id));
}

// A change of the drive's state moves its sequence number on, unless the
// controller's firmware keeps it.
void changed(const SimController& c, SimDrive& d) {
    if (!c.keepSeqNums) ++d.seqNum;
}

// The array holding the drive, and its row; null when none does.
SimArray* arrayOf(SimController& c, std::uint16_t id, std::size_t& row) {
    for (auto& a : c.arrays)
        for (std::size_t r = 0; r < a.drives.size(); ++r)
            if (a.drives[r] == id) {
                row = r;
                return &a;
            }
    return nullptr;
}

// The drive leaves its row, which the array keeps as missing; the drive is
// kept as a missing one until it fills a missing row again.
void leaveArray(SimController& c, SimDrive& d) {
    std::size_t row = 0;
    if (SimArray* a = arrayOf(c, d.deviceId, row)) {
        a->drives[row] = 0xFFFF;
        d.missing = true;
        d.revertsToSpare = 0;
    }
}

unsigned unconfiguredGoodCount(const SimController& c) {
    unsigned n = 0;
    for (const auto& d : c.drives)
        if (d.fwState == kPdUnconfiguredGood) ++n;
    return n;
}

// Whether the spare may take a row of the array, by the drive rules
// (SimDriveRules.h): a hot spare, not foreign, reserved or busy, of the
// replaced member's media and block size, of a kind the controller's
// mixing bits let share a logical drive with the members that stay, able
// to encrypt for a secured logical drive, at least the array's member size
// (a spare that does not fit is passed over).
bool spareFits(const SimController& c, const SimDrive& spare, const SimDrive& replaced, const SimArray& a) {
    SimDriveRules::Place place = SimDriveRules::placeIn(c, a, replaced.deviceId);
    place.media = replaced.media;
    place.blockSize = replaced.blockSize;
    return SimDriveRules::broken(c, spare, SimDriveRules::kSpareForRow, &place) == SimDriveRules::kMet;
}

// A member that goes offline or fails is replaced at once by a hot spare
// that can take its row, unless the controller's auto rebuild is off or
// the array lost its data (a logical drive on it is offline: a RAID 0, or
// more members down than its level tolerates), which no rebuild brings
// back: a spare dedicated to the array, else a global one, that fits the
// row. The spare takes the row and rebuilds it (a revertible one keeps
// what spare it was, `revertsToSpare`); the replaced drive leaves the
// array as unconfigured bad.
void takeOverBySpare(SimController& c, SimDrive& d) {
    if (c.property("disableAutoRebuild") != 0) return;
    std::size_t row = 0;
    SimArray* a = arrayOf(c, d.deviceId, row);
    if (!a || !simArrayHasData(c, a->ref)) return;
    const SimSpare* chosen = nullptr;
    for (int dedicated = 1; dedicated >= 0 && !chosen; --dedicated) {
        for (const SimSpare& s : c.spares) {
            const bool forArray = std::find(s.arrays.begin(), s.arrays.end(), a->ref) != s.arrays.end();
            if (dedicated ? !forArray : !s.arrays.empty()) continue;
            const SimDrive* sd = c.findDrive(s.deviceId);
            if (!sd || !spareFits(c, *sd, d, *a)) continue;
            chosen = &s;
            break;
        }
    }
    if (!chosen) return;
    const std::uint16_t spareId = chosen->deviceId;
    const std::uint8_t reverts = !chosen->revertible ? 0 : chosen->arrays.empty() ? 1 : 2;
    c.spares.erase(c.spares.begin() + (chosen - c.spares.data()));
    SimDrive* sd = c.findDrive(spareId);
    a->drives[row] = spareId;
    sd->fwState = kPdRebuild;
    sd->operations["rbld"] = 0;
    sd->operationSecs.erase("rbld");
    sd->revertsToSpare = reverts;
    SimDriveRules::joined(c, *sd, a->ref);
    changed(c, *sd);
    d.fwState = kPdUnconfiguredBad;
    d.revertsToSpare = 0;
}

// An array that lost its data (a member down past its level's fault
// tolerance) ends the rebuilds of its other rows, which have nothing left
// to rebuild from: those drives go back offline, as an aborted rebuild
// leaves them.
void endRebuildsWithoutData(SimController& c, const SimArray* a) {
    if (!a || simArrayHasData(c, a->ref)) return;
    for (std::uint16_t id : a->drives) {
        SimDrive* m = c.findDrive(id);
        if (!m || m->fwState != kPdRebuild) continue;
        m->operations.erase("rbld");
        m->operationSecs.erase("rbld");
        m->paused.erase(std::remove(m->paused.begin(), m->paused.end(), std::string("rbld")), m->paused.end());
        m->fwState = kPdOffline;
        changed(c, *m);
    }
}

// The transitions the firmware allows: wrong states answer 50, a state code
// it does not know 3, a drive made good past the controller's limit of
// unconfigured drives 95. An offline or failed member made good leaves its
// array, whose row is then missing.
std::uint32_t pdSetState(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    const std::uint16_t id = d->deviceId;
    const std::uint32_t target = c.word(1);
    const bool member = c.ctrl.driveInArray(id);
    const bool spare = c.ctrl.findSpare(id) != nullptr;
    // A drive is free for the unconfigured states and JBOD when nothing
    // uses it, holds it or runs on it (a clear, an erase).
    const bool free = !member && !spare && !SimDriveRules::reserved(c.ctrl, *d) && !SimDriveRules::busy(*d);
    const bool down = d->fwState == kPdOffline || d->fwState == kPdFailed;
    bool allowed = false;
    switch (target) {
        case kPdUnconfiguredGood:
            allowed = (free && (d->fwState == kPdUnconfiguredBad || d->fwState == kPdJbod)) || (member && down);
            break;
        case kPdUnconfiguredBad:
            allowed = free && d->fwState == kPdUnconfiguredGood;
            break;
        case kPdOffline:
        case kPdFailed:
            allowed = member && (d->fwState == kPdOnline || d->fwState == kPdRebuild);
            break;
        case kPdOnline:
            allowed = member && (down || d->fwState == kPdRebuild);
            break;
        case kPdJbod:
            if (!c.ctrl.jbodSupported) return TDX_STAT_INVALID_PARAMETER;
            // The drive rules of a JBOD drive: a foreign drive is none (38).
            if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kJbod)) return st;
            allowed = true;
            break;
        default:
            return TDX_STAT_INVALID_PARAMETER;
    }
    if (!allowed) return TDX_STAT_WRONG_STATE;
    if (target == kPdUnconfiguredGood && c.ctrl.maxUnconfigured != 0 &&
        unconfiguredGoodCount(c.ctrl) >= c.ctrl.maxUnconfigured)
        return TDX_STAT_PD_MAX_UNCONFIGURED;
    if (target == kPdUnconfiguredGood && member) leaveArray(c.ctrl, *d);
    if (d->fwState == kPdRebuild) {
        d->operations.erase("rbld");
        d->operationSecs.erase("rbld");
    }
    d->fwState = static_cast<std::uint16_t>(target);
    changed(c.ctrl, *d);
    if (target == kPdOffline || target == kPdFailed) {
        // The log tells the drive went down before a spare replaced it.
        simLogChanges(c.ctrl);
        endRebuildsWithoutData(c.ctrl, simArrayOfDrive(c.ctrl, id));
        takeOverBySpare(c.ctrl, *d);
    }
    return c.done();
}

// An online, offline or failed member leaves its array: the row is missing
// and the drive unconfigured good.
std::uint32_t markMissing(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (!c.ctrl.driveInArray(d->deviceId) ||
        (d->fwState != kPdOnline && d->fwState != kPdOffline && d->fwState != kPdFailed))
        return TDX_STAT_WRONG_STATE;
    d->operations.erase("rbld");
    d->operationSecs.erase("rbld");
    const SimArray* a = simArrayOfDrive(c.ctrl, d->deviceId);
    leaveArray(c.ctrl, *d);
    d->fwState = kPdUnconfiguredGood;
    changed(c.ctrl, *d);
    endRebuildsWithoutData(c.ctrl, a);
    return c.done();
}

// Mailbox: the drive's reference, then the array reference (low half of
// word 1) and the row (bits 16-23). The drive fills the missing row and
// the rebuild onto it starts, where the array still has its data.
std::uint32_t replaceMissing(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    const std::uint16_t ref = static_cast<std::uint16_t>(c.word(1) & 0xFFFFu);
    const std::size_t row = (c.word(1) >> 16) & 0xFFu;
    SimArray* a = nullptr;
    for (auto& x : c.ctrl.arrays)
        if (x.ref == ref) a = &x;
    if (!a) return TDX_STAT_ARRAY_INDEX_INVALID;
    if (row >= a->drives.size()) return TDX_STAT_ROW_INDEX_INVALID;
    if (a->drives[row] != 0xFFFF) return TDX_STAT_ARRAY_ROW_NOT_EMPTY;
    const SimDriveRules::Place place = SimDriveRules::placeIn(c.ctrl, *a);
    if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kReplaceMissing, &place)) return st;
    // An array that lost its data has nothing to rebuild the row from: the
    // drive fills it offline.
    const bool rebuilds = simArrayHasData(c.ctrl, a->ref);
    a->drives[row] = d->deviceId;
    d->missing = false;
    d->fwState = rebuilds ? kPdRebuild : kPdOffline;
    if (rebuilds) d->operations["rbld"] = 0;
    d->operationSecs.erase("rbld");
    SimDriveRules::joined(c.ctrl, *d, a->ref);
    changed(c.ctrl, *d);
    return c.done();
}

// Only an unconfigured-good drive that no spare, array or reconstruction
// uses and that runs nothing is prepared (the drive rules, SimDriveRules.h):
// it spins down until the host takes the preparation back.
std::uint32_t prepareRemoval(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kPrepareRemoval)) return st;
    d->preparedForRemoval = true;
    d->powerState = 1;
    changed(c.ctrl, *d);
    return c.done();
}

std::uint32_t undoPrepareRemoval(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (!d->preparedForRemoval) return TDX_STAT_WRONG_STATE;
    d->preparedForRemoval = false;
    d->powerState = 0;
    changed(c.ctrl, *d);
    return c.done();
}

std::uint32_t locateStart(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    d->locating = true;
    return c.done();
}

std::uint32_t locateStop(SimDcmdCall& c) {
    SimDrive* d = c.ctrl.findDrive(c.half(0));
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    d->locating = false;
    return c.done();
}

// The count of a drive list follows its size.
constexpr SimDcmdTable::Count kListCount = {4, 4};

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdGetList, &pdList, kListCount},
    {FwCmd::kPdGetSystemList, &systemPdList, kListCount},
    {FwCmd::kPdGetInfo, &pdInfo},
    {FwCmd::kPdSetState, &pdSetState},
    {FwCmd::kPdStartLocate, &locateStart},
    {FwCmd::kPdStopLocate, &locateStop},
    {FwCmd::kPdGetAllowedOps, &pdAllowedOps},
    {FwCmd::kPdMarkMissing, &markMissing},
    {FwCmd::kPdReplaceMissing, &replaceMissing},
    {FwCmd::kPdPrepareRemoval, &prepareRemoval},
    {FwCmd::kPdUndoPrepareRemoval, &undoPrepareRemoval},
};

}  // namespace

}  // namespace tarnsim
