// The logical drives' commands: lists, information, properties, consistency
// check, initialisation, progress, delete, reconstruction, secure erase,
// suspend and resume, and the target-id lists (preserved cache, SSD-cache
// associations).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "_CV_LD_PROPERTIES.h"
#include "_CV_RECON.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace tarnsim {

namespace {

std::uint32_t ldInfo(SimDcmdCall& c) {
    c.reply = SimRenderer::ldInfo(c.ctrl, c.req.mbox[0]);
    return c.reply.empty() ? TDX_STAT_DEVICE_NOT_FOUND : TDX_STAT_OK;
}

std::uint32_t ldAllowedOps(SimDcmdCall& c) {
    if (!c.ctrl.findLd(c.req.mbox[0])) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::ldAllowedOps(c.ctrl, c.req.mbox[0]));
}

std::uint32_t ldProgress(SimDcmdCall& c) {
    const SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(SimRenderer::ldProgress(*l));
}

// The logical drives with preserved cache (mailbox byte 0 = 1 or 2, the
// two forms the program asks with); other forms list nothing.
std::uint32_t targetIdList(SimDcmdCall& c) {
    std::vector<std::uint8_t> ids;
    if (c.req.mbox[0] == 1 || c.req.mbox[0] == 2) {
        for (const auto& l : c.ctrl.logicalDrives)
            if (l.cachePinned) ids.push_back(l.targetId);
    }
    return c.answer(SimRenderer::targetIdList(ids));
}

// The SSD-cache association list, whichever logical drive is asked for.
std::uint32_t sscdList(SimDcmdCall& c) { return c.answer(SimRenderer::targetIdList(c.ctrl.cachedLds)); }

std::uint32_t sscdListWrite(SimDcmdCall& c) {
    if (c.req.length < 11) return TDX_STAT_INVALID_PARAMETER;
    std::uint32_t count = 0;
    std::memcpy(&count, c.req.data + 4, 4);
    if (count > c.req.length - 11 || count > 64) return TDX_STAT_INVALID_PARAMETER;
    std::vector<std::uint8_t> ids(c.req.data + 11, c.req.data + 11 + count);
    for (std::uint8_t id : ids)
        if (!c.ctrl.findLd(id)) return TDX_STAT_DEVICE_NOT_FOUND;
    c.ctrl.cachedLds = ids;
    return c.done();
}

std::uint32_t ccStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->raidLevel == 0 || c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    l->operations["cc"] = 0;
    return c.done();
}

std::uint32_t ccAbort(SimDcmdCall& c) { return c.endLdOperation("cc"); }

std::uint32_t initStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    // A fast initialisation is over at once; a full one runs.
    if (c.req.mbox[4] == 1) l->operations["fgi"] = 0;
    l->consistent = 0;
    return c.done();
}

std::uint32_t initAbort(SimDcmdCall& c) { return c.endLdOperation("fgi"); }

std::uint32_t ldPropertiesWrite(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return TDX_STAT_INVALID_PARAMETER;
    if (!SimDcmdCall::storableName(p.name, l->name)) return TDX_STAT_INVALID_PARAMETER;
    l->defaultCachePolicy = p.defaultCachePolicy;
    l->currentCachePolicy = p.currentCachePolicy;
    l->accessPolicy = p.accessPolicy;
    l->diskCachePolicy = p.diskCachePolicy;
    l->noBgi = p.noBGI;
    l->autoSnapshot = (p.flags & _CV_LD_PROPERTIES::kAutoSnapshot) != 0;
    l->defaultPSPolicy = p.defaultPSPolicy;
    return c.done();
}

std::uint32_t ldDelete(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    const std::uint8_t target = l->targetId;
    c.ctrl.logicalDrives.erase(c.ctrl.logicalDrives.begin() + (l - c.ctrl.logicalDrives.data()));
    c.ctrl.dropUnusedArrays();
    // Nothing may name the logical drive any more.
    for (auto& other : c.ctrl.logicalDrives) {
        if (other.snapshotRepository == target) {
            other.snapshotRepository = -1;
            other.snapshotEnabled = false;
            other.pits.clear();
            other.views.clear();
        }
    }
    auto& cached = c.ctrl.cachedLds;
    cached.erase(std::remove(cached.begin(), cached.end(), target), cached.end());
    return c.done();
}

// Consistency state set by the private command: mailbox word 0 the target
// id, word 1 the state.
std::uint32_t setConsistent(SimDcmdCall& c) {
    SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l || c.half(1) != 0) return TDX_STAT_DEVICE_NOT_FOUND;
    l->consistent = c.word(1) != 0 ? 1 : 0;
    return c.done();
}

// Blocked access lifted from one logical drive, or from all (target 0xFF).
std::uint32_t removeBlockedAccess(SimDcmdCall& c) {
    if (c.req.mbox[0] == 0xFF) {
        for (auto& l : c.ctrl.logicalDrives)
            if (l.accessPolicy == 3) l.accessPolicy = 0;
        return c.done();
    }
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->accessPolicy == 3) l->accessPolicy = 0;
    return c.done();
}

std::uint32_t reconStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_RECON r;
    std::memcpy(&r, c.req.data, sizeof r);
    if (r.ldRef.ref() != c.word(0) || r.operation > 2 || r.newPdCount > 32) return TDX_STAT_INVALID_PARAMETER;
    if (c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    SimRecon recon;
    recon.operation = r.operation;
    recon.raidLevel = r.newRaidLevel;
    recon.percent = r.operation == 0 ? r.percentExpansion : 0;
    for (unsigned i = 0; i < r.newPdCount; ++i) {
        const SimDrive* d = c.ctrl.findDrive(r.newPd[i].deviceId);
        if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
        if (d->seqNum != r.newPd[i].seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
        // Drives added must be free; drives removed must be members.
        if (r.operation == 1 && (d->fwState != kPdUnconfiguredGood || c.ctrl.driveInArray(d->deviceId)))
            return TDX_STAT_INVALID_PARAMETER;
        recon.drives.push_back(d->deviceId);
    }
    recon.requested = true;
    l->recon = recon;
    l->operations["recon"] = 0;
    return c.done();
}

std::uint32_t makeSecure(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->encryptionType != 0) return TDX_STAT_INVALID_PARAMETER;
    l->encryptionType = 1;
    return c.done();
}

std::uint32_t eraseStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    l->erase.type = c.req.mbox[4];
    l->erase.patternA = c.req.mbox[5];
    l->erase.patternB = c.req.mbox[6];
    l->erase.deleteAfter = c.req.mbox[7];
    l->erase.requested = true;
    l->operations["erase"] = 0;
    return c.done();
}

std::uint32_t eraseStop(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return c.endOperation(l->operations, "erase");
}

std::uint32_t disablePi(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    l->piType = 0;
    return c.done();
}

// Suspends (mailbox byte 4 = 0) or resumes (1) the first of `names` that
// runs, or is suspended; status 5 when there is nothing to do.
std::uint32_t suspendResume(SimDcmdCall& c, std::initializer_list<const char*> names) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    const bool resume = c.req.mbox[4] == 1;
    for (const char* name : names) {
        auto it = std::find(l->paused.begin(), l->paused.end(), name);
        if (resume && it != l->paused.end()) {
            l->paused.erase(it);
            return c.done();
        }
        if (!resume && it == l->paused.end() && l->operations.count(name)) {
            l->paused.push_back(name);
            return c.done();
        }
    }
    return TDX_STAT_ABORT_NOT_POSSIBLE;
}

std::uint32_t suspendResumeRecon(SimDcmdCall& c) { return suspendResume(c, {"recon"}); }
std::uint32_t suspendResumeCcBgi(SimDcmdCall& c) { return suspendResume(c, {"cc", "bgi"}); }

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdGetList, &SimDcmdCall::record<&SimRenderer::ldList>, {0, 4}},
    {FwCmd::kLdGetTargetIdList, &targetIdList, {4, 4}},
    {FwCmd::kLdGetInfo, &ldInfo},
    {FwCmd::kLdSetProp, &ldPropertiesWrite},
    {FwCmd::kLdStartCc, &ccStart},
    {FwCmd::kLdAbortCc, &ccAbort},
    {FwCmd::kLdStartInit, &initStart},
    {FwCmd::kLdAbortInit, &initAbort},
    {FwCmd::kLdGetProgress, &ldProgress},
    {FwCmd::kLdDelete, &ldDelete},
    {FwCmd::kLdGetAllowedOps, &ldAllowedOps},
    {FwCmd::kLdGetSscdList, &sscdList, {4, 4}},
    {FwCmd::kLdSetSscdList, &sscdListWrite},
    {FwCmd::kPrvLdOpE1, &setConsistent},
    {FwCmd::kLdRemoveBlockedAccess, &removeBlockedAccess},
    {FwCmd::kLdStartRecon, &reconStart},
    {FwCmd::kLdMakeSecure, &makeSecure},
    {FwCmd::kLdStartSecureErase, &eraseStart},
    {FwCmd::kLdStopSecureErase, &eraseStop},
    {FwCmd::kLdDisablePi, &disablePi},
    {FwCmd::kLdSuspendResumeRecon, &suspendResumeRecon},
    {FwCmd::kLdSuspendResumeCcBgi, &suspendResumeCcBgi},
};

}  // namespace

}  // namespace tarnsim
