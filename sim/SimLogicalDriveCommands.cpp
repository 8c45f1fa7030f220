// The logical drives' commands: lists, information, delete, and the
// target-id lists (preserved cache, SSD-cache associations). The
// property commands are in SimLdPropertyCommands.cpp, the consistency check,
// initialisations and their progress in SimLdOperationCommands.cpp, the
// reconstruction in SimReconCommands.cpp, the bad-block log in
// SimLdBadBlockCommands.cpp, securing in SimDriveSecurityCommands.cpp and
// the secure erase in SimEraseCommands.cpp.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimLdDelete.h"
#include "SimPreservedCache.h"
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

// The target ids with preserved cache, of configured and of missing
// logical drives (mailbox byte 0 = 1 or 2, the two forms the program asks
// with); other forms list nothing.
std::uint32_t targetIdList(SimDcmdCall& c) {
    std::vector<std::uint8_t> ids;
    if (c.req.mbox[0] == 1 || c.req.mbox[0] == 2) ids = simPreservedCacheIds(c.ctrl);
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

// Mailbox byte 4: 1 discards what an SSD cache still holds, 0 keeps it.
// The logical drive's preserved cache stays, as a missing drive's. A
// reconstruction, which has the data half restriped, refuses the delete
// (29); a check, an initialisation or an erase running on the logical
// drive is stopped and logged as aborted before it is deleted.
std::uint32_t ldDelete(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (c.req.mbox[4] > 1) return TDX_STAT_INVALID_PARAMETER;
    if (l->operations.count("recon")) return TDX_STAT_LD_RECON_IN_PROGRESS;
    const std::uint8_t target = l->targetId;
    simAbortLdOperations(c.ctrl, *l);
    simDeleteLd(c.ctrl, target);
    return c.done();
}

}  // namespace

void simAbortLdOperations(SimController& ctrl, SimLogicalDrive& l) {
    if (l.operations.empty()) return;
    l.operations.clear();
    l.operationSecs.clear();
    l.paused.clear();
    simLogChanges(ctrl);
}

void simDeleteLd(SimController& ctrl, std::uint8_t target) {
    SimLogicalDrive* l = ctrl.findLd(target);
    if (l == nullptr) return;
    simKeepPreservedCache(ctrl, *l);
    ctrl.logicalDrives.erase(ctrl.logicalDrives.begin() + (l - ctrl.logicalDrives.data()));
    ctrl.dropUnusedArrays();
    // Nothing may name the logical drive any more.
    for (auto& other : ctrl.logicalDrives) {
        if (other.snapshotRepository == target) {
            other.snapshotRepository = -1;
            other.snapshotEnabled = false;
            other.pits.clear();
            other.views.clear();
        }
    }
    // Nor may the association list; without an SSD cache it is empty.
    auto& cached = ctrl.cachedLds;
    cached.erase(std::remove(cached.begin(), cached.end(), target), cached.end());
    if (std::none_of(ctrl.logicalDrives.begin(), ctrl.logicalDrives.end(),
                     [](const SimLogicalDrive& other) { return other.sscd; }))
        cached.clear();
}

namespace {

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdGetList, &SimDcmdCall::record<&SimRenderer::ldList>, {0, 4}},
    {FwCmd::kLdGetTargetIdList, &targetIdList, {4, 4}},
    {FwCmd::kLdGetInfo, &ldInfo},
    {FwCmd::kLdDelete, &ldDelete},
    {FwCmd::kLdGetAllowedOps, &ldAllowedOps},
    {FwCmd::kLdGetSscdList, &sscdList, {4, 4}},
    {FwCmd::kLdSetSscdList, &sscdListWrite},
};

}  // namespace

}  // namespace tarnsim
