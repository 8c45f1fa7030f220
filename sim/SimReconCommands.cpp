// Reconstruction of logical drives: the request (a RAID-level migration,
// drives added or removed, or an expansion into free space of the array),
// the request read back, suspend and resume, and what the logical drive and
// its array become when the reconstruction completes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "FwCommands.h"
#include "SimConfigRules.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimOperationClock.h"
#include "_CV_PD_STATE.h"
#include "_CV_RECON.h"

namespace tarnsim {

namespace {

SimArray* arrayOf(SimController& c, std::uint16_t ref) {
    auto it = std::find_if(c.arrays.begin(), c.arrays.end(), [&](const SimArray& a) { return a.ref == ref; });
    return it == c.arrays.end() ? nullptr : &*it;
}

bool isMember(const SimArray& a, std::uint16_t deviceId) {
    return std::find(a.drives.begin(), a.drives.end(), deviceId) != a.drives.end();
}

// Whether another logical drive lies on the array too.
bool arrayShared(const SimController& c, const SimLogicalDrive& l, std::uint16_t ref) {
    for (const auto& other : c.logicalDrives) {
        if (other.targetId == l.targetId) continue;
        for (const auto& s : other.spans)
            if (s.arrayRef == ref) return true;
    }
    return false;
}

// The request is checked as a whole before anything changes: the logical
// drive is optimal with nothing running, the drives exist with current
// sequence numbers, drives added meet the drive rules (SimDriveRules.h:
// unconfigured good, in no array, no spare, not foreign, not reserved,
// idle, the members' block size, a kind they may share the logical drive
// with, able to encrypt for a secured one, at least what each member
// holds), drives removed (and the drives of a migration) are members, and
// the new level fits the drive count it leaves as the configuration add's
// rule has it (SimConfigRules.h).
std::uint32_t reconStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_RECON r;
    std::memcpy(&r, c.req.data, sizeof r);
    if (r.ldRef.ref() != c.word(0) || r.operation > 2 || r.newPdCount > 32) return TDX_STAT_INVALID_PARAMETER;
    if (l->operations.count("recon")) return TDX_STAT_LD_RECON_IN_PROGRESS;
    if (c.ctrl.ldState(*l) != 3) return TDX_STAT_INVALID_PARAMETER;
    if (!l->operations.empty()) return TDX_STAT_INVALID_PARAMETER;
    if (l->spans.size() != 1) return TDX_STAT_LD_WRONG_RAID_LEVEL;
    const SimArray* a = c.ctrl.findArray(l->spans.front().arrayRef);
    if (!a) return TDX_STAT_ARRAY_INDEX_INVALID;
    if (r.operation == 0 && r.percentExpansion > 100) return TDX_STAT_INVALID_PARAMETER;
    if (r.operation != 0 && r.newPdCount == 0) return TDX_STAT_INVALID_PARAMETER;
    // Drives join or leave an array that this logical drive has to itself.
    if (r.operation != 0 && arrayShared(c.ctrl, *l, a->ref)) return TDX_STAT_INVALID_PARAMETER;
    SimRecon recon;
    recon.operation = r.operation;
    recon.raidLevel = r.newRaidLevel;
    recon.percent = r.operation == 0 ? r.percentExpansion : 0;
    SimDriveRules::Place place = SimDriveRules::placeIn(c.ctrl, *a);
    for (unsigned i = 0; i < r.newPdCount; ++i) {
        const SimDrive* d = c.ctrl.findDrive(r.newPd[i].deviceId);
        if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
        if (d->seqNum != r.newPd[i].seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
        if (std::find(recon.drives.begin(), recon.drives.end(), d->deviceId) != recon.drives.end())
            return TDX_STAT_INVALID_PARAMETER;
        if (r.operation == 1) {
            // The drive rules of a drive added (SimDriveRules.h), among the
            // members and the drives added before it.
            if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kReconAdd, &place)) return st;
            place.members.push_back(d);
        } else if (!isMember(*a, d->deviceId)) {
            return TDX_STAT_INVALID_PARAMETER;
        }
        recon.drives.push_back(d->deviceId);
    }
    std::size_t drives = a->drives.size();
    if (r.operation == 1) drives += recon.drives.size();
    if (r.operation == 2) drives = recon.drives.size() < drives ? drives - recon.drives.size() : 0;
    // The level as the configuration add takes it on one span of that many
    // drives.
    if (!simLevelFits(simCtrlInfo(c.ctrl), r.newRaidLevel, 1, static_cast<unsigned>(drives)))
        return TDX_STAT_LD_WRONG_RAID_LEVEL;
    // A migration to the level it has, growing nothing, changes nothing.
    if (r.operation == 0 && r.newRaidLevel == l->raidLevel && recon.percent == 0) return TDX_STAT_INVALID_PARAMETER;
    recon.requested = true;
    l->recon = recon;
    l->operations["recon"] = 0;
    l->operationSecs["recon"] = 0;
    return c.done();
}

// The last reconstruction request of the logical drive, as it was sent.
std::uint32_t reconRead(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_RECON r;
    std::memset(&r, 0, sizeof r);
    r.ldRef.setRef(c.word(0));
    if (l->recon.requested) {
        r.operation = l->recon.operation;
        r.newRaidLevel = l->recon.raidLevel;
        r.percentExpansion = l->recon.percent;
        const std::size_t n = std::min<std::size_t>(l->recon.drives.size(), 32);
        r.newPdCount = static_cast<std::uint8_t>(n);
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t id = l->recon.drives[i];
            r.newPd[i].deviceId = id;
            const SimDrive* d = c.ctrl.findDrive(id);
            r.newPd[i].seqNum = d ? d->seqNum : 0;
        }
    }
    Bytes reply(sizeof r);
    std::memcpy(reply.data(), &r, sizeof r);
    return c.answer(reply);
}

// Suspends (mailbox byte 4 = 0) or resumes (1) a reconstruction.
std::uint32_t suspendResumeRecon(SimDcmdCall& c) { return c.suspendOrResumeLd({"recon"}); }

// The end of the free space after a span on its array: the start of the
// next span of any logical drive on that array, else the array's end.
std::uint64_t roomEnd(const SimController& c, const SimArray& a, const SimSpan& span) {
    const std::uint64_t spanEnd = span.startBlock + c.spanBlocks(span);
    std::uint64_t end = c.arraySize(a);
    for (const auto& other : c.logicalDrives)
        for (const auto& s : other.spans)
            if (s.arrayRef == a.ref && s.startBlock >= spanEnd && s.startBlock < end) end = s.startBlock;
    return end > spanEnd ? end : spanEnd;
}

// A completed reconstruction: the logical drive takes the new level; drives
// added join its array online, drives removed leave it unconfigured good;
// an expansion grows each span by its share of the free space after it.
void reconDone(SimController& c, SimLogicalDrive& l) {
    if (!l.recon.requested || l.spans.empty()) return;
    SimArray* a = arrayOf(c, l.spans.front().arrayRef);
    if (!a) return;
    l.raidLevel = l.recon.raidLevel;
    // Parity is rotated on the parity levels; the other levels have no
    // qualifier.
    l.rlq = (l.raidLevel == 5 || l.raidLevel == 6) ? 3 : 0;
    if (l.recon.operation == 1) {
        for (std::uint16_t id : l.recon.drives) {
            // A drive that meanwhile joined another array or became a
            // spare (a state written before drives were reserved) stays
            // there: a drive is in one place only.
            if (c.driveInArray(id) || c.findSpare(id)) continue;
            a->drives.push_back(id);
            if (SimDrive* d = c.findDrive(id)) {
                d->fwState = kPdOnline;
                SimDriveRules::joined(c, *d, a->ref);
            }
        }
    } else if (l.recon.operation == 2) {
        for (std::uint16_t id : l.recon.drives) {
            auto it = std::find(a->drives.begin(), a->drives.end(), id);
            if (it == a->drives.end()) continue;
            a->drives.erase(it);
            c.makeUnconfigured(id);
        }
    } else if (l.recon.percent != 0) {
        for (auto& s : l.spans) {
            if (s.numBlocks == 0) continue;  // already the rest of its array
            const SimArray* sa = c.findArray(s.arrayRef);
            if (!sa) continue;
            const std::uint64_t end = roomEnd(c, *sa, s);
            const std::uint64_t room = end - (s.startBlock + s.numBlocks);
            s.numBlocks += room * l.recon.percent / 100;
        }
    }
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdStartRecon, &reconStart},
    {FwCmd::kLdGetRecon, &reconRead},
    {FwCmd::kLdSuspendResumeRecon, &suspendResumeRecon},
};

const SimOperationClock::Completions kDone{{"recon", &reconDone}};

}  // namespace

}  // namespace tarnsim
