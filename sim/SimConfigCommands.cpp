// The configuration's commands: read, clear and hot spares (the add:
// SimConfigCreate.cpp; foreign configurations: SimForeignCommands.cpp).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimLdDelete.h"
#include "SimPreservedCache.h"
#include "SimSpareRecord.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_SPARE.h"

namespace tarnsim {

// The spare a spare record asks for on controller `c`: the drive must meet
// the drive rules of a spare (SimDriveRules.h: unconfigured good, not yet
// used, not foreign, not reserved, idle; with `checkSeq`, its sequence
// number current); a dedicated spare names 1 to 16 existing arrays and
// could take a member's row in each of them (the members' block size, a
// kind they may share a logical drive with, able to encrypt for a secured
// one, at least what each member holds). The status says why not.
std::uint32_t spareFromRecord(const SimController& c, const _CV_SPARE& r, bool checkSeq, SimSpare& out) {
    const SimDrive* d = c.findDrive(r.ref.deviceId);
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    if (checkSeq && d->seqNum != r.ref.seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    if (std::uint32_t st = SimDriveRules::refusal(c, *d, SimDriveRules::kSpare)) return st;
    out = SimSpare();
    out.deviceId = d->deviceId;
    out.revertible = (r.spareType & _CV_SPARE::kIsRevertible) != 0;
    out.enclAffinity = (r.spareType & _CV_SPARE::kIsEnclAffinity) != 0;
    if (r.spareType & _CV_SPARE::kIsDedicated) {
        if (r.arrayCount == 0 || r.arrayCount > 16) return TDX_STAT_INVALID_PARAMETER;
        for (std::uint8_t m = 0; m < r.arrayCount; ++m) {
            const SimArray* a = c.findArray(r.arrayRef[m]);
            if (!a) return TDX_STAT_INVALID_PARAMETER;
            const SimDriveRules::Place place = SimDriveRules::placeIn(c, *a);
            if (std::uint32_t st = SimDriveRules::refusal(c, *d, SimDriveRules::kSpare, &place)) return st;
            out.arrays.push_back(r.arrayRef[m]);
        }
    }
    // A global spare serves whichever array it fits when a member fails
    // (the rebuild's choice, SimDriveCommands.cpp), and arrays come and go
    // after it is made: it is not held to the arrays there now.
    return TDX_STAT_OK;
}

namespace {

std::uint32_t configAllowedOps(SimDcmdCall& c) {
    const std::uint32_t w = 0x3;  // add and clear allowed
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &w, 4);
    return TDX_STAT_OK;
}

// Mailbox byte 0 of the clear that goes on with SSD-cache logical drives.
constexpr std::uint32_t kClearForce = 1;

// Without the force byte the clear is refused while cached data would be
// lost: an SSD cache, or preserved cache of any logical drive. With it the
// preserved cache goes with the configuration.
std::uint32_t configClear(SimDcmdCall& c) {
    const bool force = (c.word(0) & 0xFF) == kClearForce;
    const bool caches = std::any_of(c.ctrl.logicalDrives.begin(), c.ctrl.logicalDrives.end(),
                                    [](const SimLogicalDrive& l) { return l.sscd; });
    if ((caches || !simPreservedCacheIds(c.ctrl).empty()) && !force) return TDX_STAT_LD_SSCD_CACHE_PRESENT;
    simDropPreservedCache(c.ctrl);
    // What ran on the logical drives is logged as aborted before they go,
    // as the drives' rebuilds are.
    for (SimLogicalDrive& l : c.ctrl.logicalDrives) simAbortLdOperations(c.ctrl, l);
    c.ctrl.cachedLds.clear();
    for (const auto& a : c.ctrl.arrays)
        for (auto id : a.drives) c.ctrl.makeUnconfigured(id);
    for (const auto& sp : c.ctrl.spares) c.ctrl.makeUnconfigured(sp.deviceId);
    c.ctrl.logicalDrives.clear();
    c.ctrl.arrays.clear();
    c.ctrl.spares.clear();
    return c.done();
}

std::uint32_t spareMake(SimDcmdCall& c) {
    _CV_SPARE r;
    std::memcpy(&r, c.req.data, sizeof r);
    SimSpare s;
    if (std::uint32_t st = spareFromRecord(c.ctrl, r, true, s)) return st;
    SimDrive* d = c.ctrl.findDrive(s.deviceId);
    c.ctrl.spares.push_back(s);
    d->fwState = kPdHotSpare;
    ++d->seqNum;
    return c.done();
}

std::uint32_t spareRemove(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    const std::uint16_t id = d->deviceId;
    auto it =
        std::find_if(c.ctrl.spares.begin(), c.ctrl.spares.end(), [&](const SimSpare& s) { return s.deviceId == id; });
    if (it == c.ctrl.spares.end()) return TDX_STAT_INVALID_PARAMETER;
    c.ctrl.spares.erase(it);
    c.ctrl.makeUnconfigured(id);
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCfgGet, &SimDcmdCall::record<&SimRenderer::config>, {8, 2}},  // logDrvCount
    {FwCmd::kCfgClear, &configClear},
    {FwCmd::kCfgMakeHotSpare, &spareMake},
    {FwCmd::kCfgRemoveHotSpare, &spareRemove},
    {FwCmd::kCfgGetAllowedOps, &configAllowedOps},
};

}  // namespace

}  // namespace tarnsim
