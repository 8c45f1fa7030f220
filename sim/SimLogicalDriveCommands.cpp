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
    return c.reply.empty() ? kStatDeviceNotFound : kStatOk;
}

std::uint32_t ldAllowedOps(SimDcmdCall& c) {
    if (!c.ctrl.findLd(c.req.mbox[0])) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldAllowedOps(c.ctrl, c.req.mbox[0]);
    return kStatOk;
}

std::uint32_t ldProgress(SimDcmdCall& c) {
    const SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l) return kStatDeviceNotFound;
    c.reply = SimRenderer::ldProgress(*l);
    return kStatOk;
}

// A target-id list: the 11-byte head and one byte per id, never shorter
// than the 12-byte header form.
Bytes targetIdReply(const std::vector<std::uint8_t>& ids) {
    Bytes reply(std::max<std::size_t>(sizeof(_CV_LD_TARGETID_LIST), 11 + ids.size()), 0);
    const std::uint32_t size = static_cast<std::uint32_t>(reply.size());
    const std::uint32_t count = static_cast<std::uint32_t>(ids.size());
    std::memcpy(reply.data(), &size, 4);
    std::memcpy(reply.data() + 4, &count, 4);
    std::copy(ids.begin(), ids.end(), reply.begin() + 11);
    return reply;
}

// The logical drives with preserved cache (mailbox byte 0 = 1 or 2, the
// two forms the program asks with); other forms list nothing.
std::uint32_t targetIdList(SimDcmdCall& c) {
    std::vector<std::uint8_t> ids;
    if (c.req.mbox[0] == 1 || c.req.mbox[0] == 2) {
        for (const auto& l : c.ctrl.logicalDrives)
            if (l.cachePinned) ids.push_back(l.targetId);
    }
    return c.answer(targetIdReply(ids));
}

// The SSD-cache association list, whichever logical drive is asked for.
std::uint32_t sscdList(SimDcmdCall& c) { return c.answer(targetIdReply(c.ctrl.cachedLds)); }

std::uint32_t sscdListWrite(SimDcmdCall& c) {
    if (c.req.length < 11) return kStatInvalidParameter;
    std::uint32_t count = 0;
    std::memcpy(&count, c.req.data + 4, 4);
    if (count > c.req.length - 11 || count > 64) return kStatInvalidParameter;
    std::vector<std::uint8_t> ids(c.req.data + 11, c.req.data + 11 + count);
    for (std::uint8_t id : ids)
        if (!c.ctrl.findLd(id)) return kStatDeviceNotFound;
    c.ctrl.cachedLds = ids;
    return c.done();
}

std::uint32_t ccStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->raidLevel == 0 || c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return kStatInvalidParameter;
    l->operations["cc"] = 0;
    return c.done();
}

std::uint32_t ccAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return c.endOperation(l->operations, "cc");
}

std::uint32_t initStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return kStatInvalidParameter;
    // A fast initialisation is over at once; a full one runs.
    if (c.req.mbox[4] == 1) l->operations["fgi"] = 0;
    l->consistent = 0;
    return c.done();
}

std::uint32_t initAbort(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return c.endOperation(l->operations, "fgi");
}

std::uint32_t ldPropertiesWrite(SimDcmdCall& c) {
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = c.half(1);
    SimLogicalDrive* l = nullptr;
    for (auto& ld : c.ctrl.logicalDrives)
        if (ld.targetId == target) l = &ld;
    if (!l) return kStatDeviceNotFound;
    if (l->seqNum != seq) return kStatInvalidSequence;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return kStatInvalidParameter;
    if (!SimDcmdCall::storableName(p.name, l->name)) return kStatInvalidParameter;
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
    const std::uint8_t target = c.req.mbox[0];
    const std::uint16_t seq = c.half(1);
    auto it = std::find_if(c.ctrl.logicalDrives.begin(), c.ctrl.logicalDrives.end(),
                           [&](const SimLogicalDrive& l) { return l.targetId == target; });
    if (it == c.ctrl.logicalDrives.end()) return kStatDeviceNotFound;
    if (it->seqNum != seq) return kStatInvalidSequence;
    c.ctrl.logicalDrives.erase(it);
    c.ctrl.dropUnusedArrays();
    // Nothing may name the logical drive any more.
    for (auto& l : c.ctrl.logicalDrives) {
        if (l.snapshotRepository == target) {
            l.snapshotRepository = -1;
            l.snapshotEnabled = false;
            l.pits.clear();
            l.views.clear();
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
    if (!l || c.half(1) != 0) return kStatDeviceNotFound;
    l->consistent = c.word(1) != 0 ? 1 : 0;
    return c.done();
}

std::uint32_t clearBadBlocks(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    l->badBlocks = 0;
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
    if (r.ldRef.ref() != c.word(0) || r.operation > 2 || r.newPdCount > 32) return kStatInvalidParameter;
    if (c.ctrl.ldState(*l) != 3 || !l->operations.empty()) return kStatInvalidParameter;
    SimRecon recon;
    recon.operation = r.operation;
    recon.raidLevel = r.newRaidLevel;
    recon.percent = r.operation == 0 ? r.percentExpansion : 0;
    for (unsigned i = 0; i < r.newPdCount; ++i) {
        const SimDrive* d = c.ctrl.findDrive(r.newPd[i].deviceId);
        if (!d) return kStatDeviceNotFound;
        if (d->seqNum != r.newPd[i].seqNum) return kStatInvalidSequence;
        // Drives added must be free; drives removed must be members.
        if (r.operation == 1 && (d->fwState != kPdUnconfiguredGood || c.ctrl.driveInArray(d->deviceId)))
            return kStatInvalidParameter;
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
    if (l->encryptionType != 0) return kStatInvalidParameter;
    l->encryptionType = 1;
    return c.done();
}

std::uint32_t eraseStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->operations.empty()) return kStatInvalidParameter;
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
    return kStatAbortNotPossible;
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
    {FwCmd::kLdClearBbt, &clearBadBlocks},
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
