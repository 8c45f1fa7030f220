// The logical drives' snapshot commands: snapshots on and off, points in
// time and views, and the repository's map and space.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "_CV_LD_SNAPSHOT_ENABLE_PARAMS.h"
#include "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS.h"
#include "_CV_LD_SNAPSHOT_REPOSITORY_SPACE.h"

namespace tarnsim {

namespace {

// A name from a fixed firmware field of 16 characters (no terminator when
// it fills the field).
std::string fieldName(const char (&field)[16]) { return std::string(field, strnlen(field, sizeof field)); }

// Every check runs before the first assignment, so a refused request leaves both drives as they
// were.
std::uint32_t snapshotEnable(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_SNAPSHOT_ENABLE_PARAMS p;
    std::memcpy(&p, c.req.data, sizeof p);
    SimLogicalDrive* repo = c.ctrl.findLd(p.targetIDforSnapshot);
    if (!repo) return TDX_STAT_DEVICE_NOT_FOUND;
    // Refuses a drive that already has snapshots, is itself a repository, or names itself, and a
    // repository that has snapshots of its own. A drive already serving as repository passes, so
    // several drives may share one.
    if (l->snapshotEnabled || l->repository || repo == l || repo->snapshotEnabled) return TDX_STAT_INVALID_PARAMETER;
    l->snapshotEnabled = true;
    l->autoSnapshot = p.enableAutoSnapShot != 0;
    l->snapshotRepository = repo->targetId;
    repo->repository = true;
    return c.done();
}

// Undoes snapshotEnable and drops the drive's points in time and views with it.
std::uint32_t snapshotDisable(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->snapshotEnabled) return TDX_STAT_INVALID_PARAMETER;
    // Kept before the field is reset to -1: the id is still needed to find the repository, while
    // the loop below must no longer count this drive as a user.
    const int repo = l->snapshotRepository;
    l->snapshotEnabled = false;
    l->autoSnapshot = false;
    l->snapshotRepository = -1;
    l->pits.clear();
    l->views.clear();
    // A repository that serves no drive any more is an ordinary drive again.
    bool used = false;
    // With drives 1 and 2 both on repository 5, disabling drive 1 leaves 5 a repository because
    // drive 2 still matches; disabling drive 2 then releases it.
    for (const auto& other : c.ctrl.logicalDrives) used = used || other.snapshotRepository == repo;
    if (!used)
        if (SimLogicalDrive* r = c.ctrl.findLd(static_cast<std::uint8_t>(repo))) r->repository = false;
    return c.done();
}

// Points in time of the records in the data (mailbox word 0 = how many).
std::uint32_t snapshotTake(SimDcmdCall& c) {
    const std::uint32_t count = c.word(0);
    // Dividing the length, rather than multiplying the count, keeps a huge count from overflowing
    // past the check. A trailing partial record does not count.
    if (count == 0 || count > c.req.length / sizeof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS)) return TDX_STAT_INVALID_PARAMETER;
    // First pass: only checks, so that a bad record anywhere in the list leaves no drive with a
    // new point in time.
    for (std::uint32_t i = 0; i < count; ++i) {
        _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS p;
        std::memcpy(&p, c.req.data + i * sizeof p, sizeof p);
        SimLogicalDrive* l = c.ctrl.findLd(p.ldRef.targetId);
        if (!l) return TDX_STAT_DEVICE_NOT_FOUND;
        if (l->seqNum != p.ldRef.seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
        if (!l->snapshotEnabled) return TDX_STAT_INVALID_PARAMETER;
    }
    // Second pass: applies the records. A drive named in two records gets two points in time, in
    // record order.
    for (std::uint32_t i = 0; i < count; ++i) {
        _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS p;
        std::memcpy(&p, c.req.data + i * sizeof p, sizeof p);
        // The first pass found every one of these drives, so the result of findLd needs no test
        // here.
        c.ctrl.findLd(p.ldRef.targetId)->pits.push_back(fieldName(p.PITName));
    }
    return c.done();
}

// A non-zero mailbox word 1 deletes all points in time and the views with them; zero deletes a
// single point in time.
std::uint32_t pitDelete(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->pits.empty()) return TDX_STAT_INVALID_PARAMETER;
    if (c.word(1) != 0) {
        l->pits.clear();
        l->views.clear();
    } else {
        // snapshotTake appends, so the front is the oldest.
        l->pits.erase(l->pits.begin());
    }
    return c.done();
}

// Only checks that there is a point in time to go back to; the drive's state does not change.
std::uint32_t pitRollback(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return l->pits.empty() ? TDX_STAT_INVALID_PARAMETER : TDX_STAT_OK;
}

std::uint32_t viewCreate(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS p;
    std::memcpy(&p, c.req.data, sizeof p);
    const std::string pit = fieldName(p.PITName);
    // The name must match a kept point in time exactly, in the form fieldName gave both when they
    // were read.
    if (std::find(l->pits.begin(), l->pits.end(), pit) == l->pits.end()) return TDX_STAT_INVALID_PARAMETER;
    std::string name = fieldName(p.viewName);
    // A view without a name takes that of its point in time: an empty view name on "daily" gives a
    // view "daily".
    l->views.push_back(name.empty() ? pit : name);
    return c.done();
}

std::uint32_t viewDelete(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->views.empty()) return TDX_STAT_INVALID_PARAMETER;
    // The front is the oldest view, as viewCreate appends.
    l->views.erase(l->views.begin());
    return c.done();
}

// The logical drives whose snapshots the repository (mailbox byte 0) holds.
std::uint32_t repositoryMap(SimDcmdCall& c) {
    const SimLogicalDrive* repo = c.ctrl.findLd(c.req.mbox[0]);
    if (!repo) return TDX_STAT_DEVICE_NOT_FOUND;
    std::vector<std::uint8_t> ids;
    // A drive that exists but holds no snapshots gives an empty list, not an error.
    for (const auto& l : c.ctrl.logicalDrives)
        if (l.snapshotRepository == repo->targetId) ids.push_back(l.targetId);
    return c.answer(SimRenderer::targetIdList(ids));
}

// The repository's free space: no holes are modelled.
std::uint32_t repositorySpace(SimDcmdCall& c) {
    const SimLogicalDrive* repo = c.ctrl.findLd(c.req.mbox[0]);
    if (!repo) return TDX_STAT_DEVICE_NOT_FOUND;
    _CV_LD_SNAPSHOT_REPOSITORY_SPACE space;
    // Zeroed first, so that whatever is not set below reads as zero in the reply.
    std::memset(&space, 0, sizeof space);
    // Counts the head alone, as no hole entries are filled in.
    space.size = _CV_LD_SNAPSHOT_REPOSITORY_SPACE::kHeadLength;
    space.ref.targetId = repo->targetId;
    space.ref.seqNum = repo->seqNum;
    Bytes reply(sizeof space);
    std::memcpy(reply.data(), &space, sizeof space);
    return c.answer(reply);
}

// Succeeds whenever the drive reference resolves; there is nothing to collect, so no state
// changes.
std::uint32_t collectGarbage(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    return c.ldByRef(l);
}

// The handlers are local to this file and reached only through these rows, so a new handler needs
// its row here.
const SimDcmdTable::Rows kRows{
    {FwCmd::kLdEnableSnapshot, &snapshotEnable},
    {FwCmd::kLdDisableSnapshot, &snapshotDisable},
    {FwCmd::kLdTakeSnapshot, &snapshotTake},
    {FwCmd::kLdDeletePit, &pitDelete},
    {FwCmd::kLdCreateView, &viewCreate},
    {FwCmd::kLdDeleteView, &viewDelete},
    {FwCmd::kLdRollbackPit, &pitRollback},
    {FwCmd::kLdGetSnapshotRepoMap, &repositoryMap, {4, 4}},
    {FwCmd::kLdGetSnapshotRepoSpace, &repositorySpace},
    {FwCmd::kLdCollectSnapshotGarbage, &collectGarbage},
};

}  // namespace

}  // namespace tarnsim
