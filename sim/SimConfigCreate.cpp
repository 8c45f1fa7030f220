// The configuration add command (0x04020000): new arrays on unconfigured
// good drives, new logical drives on them or in free space of existing
// arrays, and spares, checked as the firmware checks a configuration before
// it takes it. A buffer that does not fit changes nothing; the first rule
// it breaks gives the status:
//
// - the buffer: its record sizes and length (3);
// - a new array: 1 to 32 drives (11), each there (12) with its current
//   sequence number (4), unconfigured good, in no array, no spare and not
//   foreign (11), spun up when the controller spins drives up for a
//   configuration (87), its size at most its smallest drive (3); an array
//   already there is named as it is (11);
// - a logical drive: a free target id (11) the controller can address (3),
//   no more logical drives than the controller's maximum (26), 1 to
//   maxSpans spans (3) on distinct arrays (11) of the drive count the record
//   gives (3), a RAID level the controller offers for that span count and
//   drive count (30), members of one block size (101), a strip the
//   controller offers (3), spans inside their arrays (3) and off the spans
//   there (11), at most maxLdsPerArray logical drives on an array (26), the
//   RAID level and the arrays of the logical drives already on those
//   arrays (30, 3), protection information only on a controller and on
//   members that take it (100, 99), encryption only with the controller's
//   key on drives that can encrypt (66, 78), disk-cache and power-saving
//   policies the controller takes (3);
// - a spare: as the hot-spare command takes it (SimConfigCommands.cpp).
//
// Records of the arrays, logical drives and spares there already, as they
// are, are taken as they stand (a saved configuration written back to the
// controller it was saved from changes nothing). Drives of other
// interfaces or media share a logical drive only where the controller's
// mixing bits allow it (3), and a drive that is clearing or being erased
// joins no array (37).
//
// An SSD-cache logical drive also needs a controller with the SSD-cache
// feature, solid-state members, a level the cache is offered on and room in
// the cache (SimSsdCache.h; the association list is in
// SimLogicalDriveCommands.cpp).
//
// Members of new arrays come online and spares become hot spares, each
// with a new sequence number. A new logical drive runs with the policies it
// was given, except write back while the battery cannot back it
// (SimLdPolicy.h). It is consistent only when its record says so (a saved
// configuration written back: its data is already there); otherwise it
// starts not consistent, and a redundant one starts its background
// initialisation when the controller's setting (`ldFeatures` `autoBgi`)
// and its own no-BGI property allow it (not an SSD-cache logical drive,
// which holds no data of its own).
#include <algorithm>
#include <cstring>
#include <set>

#include "FwCommands.h"
#include "SimConfigRules.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimLdFeatures.h"
#include "SimLdPolicy.h"
#include "SimLockKey.h"
#include "SimSpareRecord.h"
#include "SimSsdCache.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_PD_INFO.h"

namespace tarnsim {

namespace {

constexpr unsigned kMaxDrivesPerArray = 32;
constexpr std::uint32_t kPiEligible = 1u << 4;

// Whether an array record names the existing array `have` as it is now:
// the same drives in the same order with their current sequence numbers.
// Anything else asks for an array reference that is taken.
std::uint32_t sameArray(const SimController& c, const SimArray& have, const _CV_ARRAY& r) {
    if (r.numDrives != have.drives.size()) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    for (std::uint8_t m = 0; m < r.numDrives; ++m) {
        const SimDrive* d = c.findDrive(have.drives[m]);
        if (r.pd[m].ref.deviceId != have.drives[m] || (d && d->seqNum != r.pd[m].ref.seqNum))
            return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    }
    return TDX_STAT_OK;
}

// Whether blocks [start, start + count) of the array hold a span already.
bool overlapsUsedSpace(const SimController& c, std::uint16_t arrayRef, std::uint64_t start, std::uint64_t count) {
    for (const auto& l : c.logicalDrives)
        for (const auto& s : l.spans)
            if (s.arrayRef == arrayRef && start < s.startBlock + c.spanBlocks(s) && s.startBlock < start + count)
                return true;
    return false;
}

// A new array of the buffer, added to `next`.
std::uint32_t addArray(const SimController& now, SimController& next, const _CV_ARRAY& a, const _CV_CTRL_INFO& info,
                       std::vector<std::uint16_t>& newDrives) {
    if (a.numDrives == 0 || a.numDrives > kMaxDrivesPerArray) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    if (const SimArray* have = now.findArray(a.arrayRef)) {
        // An array already there, named for a logical drive in its free
        // space: the record must be that array with current drives.
        return sameArray(now, *have, a);
    }
    if (next.findArray(a.arrayRef)) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    const bool spinUpFirst = _CV_CTRL_INFO::bit(info.pdOperations, _CV_CTRL_INFO::setPowerStateForCfg);
    SimArray na;
    na.ref = a.arrayRef;
    for (std::uint8_t m = 0; m < a.numDrives; ++m) {
        if (a.pd[m].ref.deviceId == 0xFFFF) {
            // A member that is missing (a configuration written back
            // without one of its drives).
            na.drives.push_back(0xFFFF);
            continue;
        }
        const SimDrive* d = next.findDrive(a.pd[m].ref.deviceId);
        if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
        if (d->seqNum != a.pd[m].ref.seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
        if (std::find(newDrives.begin(), newDrives.end(), d->deviceId) != newDrives.end())
            return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        if (std::uint32_t st = SimDriveRules::refusal(next, *d, SimDriveRules::kMember)) return st;
        if (spinUpFirst && d->powerState != 0) return TDX_STAT_POWER_STATE_WRONG;
        na.drives.push_back(d->deviceId);
        newDrives.push_back(d->deviceId);
    }
    // The array's size is fixed as it is made: what the record asks, else
    // what its smallest drive holds.
    const std::uint64_t room = next.arraySize(SimArray{na.ref, na.drives, 0});
    if (a.size > room) return TDX_STAT_INVALID_PARAMETER;
    na.sizeBlocks = a.size != 0 ? a.size : room;
    next.arrays.push_back(na);
    return TDX_STAT_OK;
}

// The members of the record's spans: one block size, kinds the controller
// lets share a logical drive, able to encrypt for a secured one (the drive
// rules, SimDriveRules.h), protection information where it is asked.
std::uint32_t checkMembers(const SimController& next, const _CV_LD_CONFIG& r, const _CV_CTRL_INFO& info, bool* anySsd) {
    *anySsd = false;
    SimDriveRules::Place place;
    place.secured = r.params.encryptionType != 0;
    for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp) {
        const SimArray* a = next.findArray(r.span[sp].arrayRef);
        for (std::uint16_t id : a->drives)
            if (const SimDrive* d = next.findDrive(id)) place.members.push_back(d);  // not a missing member
    }
    std::uint16_t blockSize = 0;
    for (const SimDrive* d : place.members) {
        if (blockSize == 0) blockSize = d->blockSize;
        place.blockSize = blockSize;
        const SimDriveRules::Rule rule = SimDriveRules::fits(next, *d, SimDriveRules::kMember, place);
        if (rule == SimDriveRules::kBlockSize) return SimDriveRules::status(SimDriveRules::kMember, rule);
        if (d->isSsd()) *anySsd = true;
        if (r.params.piType != 0 && (d->properties & kPiEligible) == 0) return TDX_STAT_LD_PD_PI_INCOMPATIBLE;
        if (rule != SimDriveRules::kMet) return SimDriveRules::status(SimDriveRules::kMember, rule);
    }
    // The strip in bytes within what the controller offers (its options
    // count 512-byte blocks).
    if (blockSize == 0) blockSize = 512;
    if (r.params.stripeSize > 24) return TDX_STAT_INVALID_PARAMETER;
    const std::uint64_t strip = (std::uint64_t{1} << r.params.stripeSize) * blockSize;
    if (strip < (std::uint64_t{512} << info.stripeSizeOptionsMin) ||
        strip > (std::uint64_t{512} << info.stripeSizeOptionsMax))
        return TDX_STAT_INVALID_PARAMETER;
    return TDX_STAT_OK;
}

// The logical drives already on one of the record's arrays: the new one
// joins their drive group, so it takes their level and their arrays.
std::uint32_t checkDriveGroup(const SimController& next, const _CV_LD_CONFIG& r) {
    for (const SimLogicalDrive& l : next.logicalDrives) {
        bool shares = false;
        for (const SimSpan& s : l.spans)
            for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp)
                if (s.arrayRef == r.span[sp].arrayRef) shares = true;
        if (!shares) continue;
        if (l.raidLevel != r.params.PRL) return TDX_STAT_LD_WRONG_RAID_LEVEL;
        if (l.spans.size() != r.params.spanDepth) return TDX_STAT_INVALID_PARAMETER;
        for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp)
            if (l.spans[sp].arrayRef != r.span[sp].arrayRef) return TDX_STAT_INVALID_PARAMETER;
    }
    return TDX_STAT_OK;
}

unsigned ldsOnArray(const SimController& c, std::uint16_t arrayRef) {
    unsigned n = 0;
    for (const SimLogicalDrive& l : c.logicalDrives)
        for (const SimSpan& s : l.spans)
            if (s.arrayRef == arrayRef) ++n;
    return n;
}

// Whether a logical-drive record describes the logical drive `have` as it
// is: its level and its spans on the same arrays and blocks.
bool sameLd(const SimController& c, const SimLogicalDrive& have, const _CV_LD_CONFIG& r) {
    if (have.raidLevel != r.params.PRL || have.spans.size() != r.params.spanDepth) return false;
    for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp) {
        const SimSpan& s = have.spans[sp];
        const SimArray* a = c.findArray(s.arrayRef);
        if (s.arrayRef != r.span[sp].arrayRef || s.startBlock != r.span[sp].startBlock ||
            c.spanBlocks(s) != r.span[sp].numBlocks || !a || a->drives.size() != r.params.numDrives)
            return false;
    }
    return true;
}

// Whether a spare record names a drive that is that spare already.
bool sameSpare(const SimController& c, const _CV_SPARE& r) {
    const SimSpare* have = c.findSpare(r.ref.deviceId);
    if (!have) return false;
    const bool dedicated = (r.spareType & _CV_SPARE::kIsDedicated) != 0;
    if (dedicated == have->arrays.empty()) return false;
    if (!dedicated) return true;
    if (r.arrayCount != have->arrays.size()) return false;
    for (std::uint8_t m = 0; m < r.arrayCount && m < 16; ++m)
        if (r.arrayRef[m] != have->arrays[m]) return false;
    return true;
}

// Whether a new logical drive starts its background initialisation as it
// is made: a redundant level, not consistent, the controller's setting on
// and the drive's no-BGI property off.
bool startsBgi(const SimController& c, const SimLogicalDrive& l) {
    return l.raidLevel != kPrl0 && l.consistent == 0 && l.noBgi == 0 && !l.sscd && c.family<SimLdFeatures>().autoBgi;
}

// A new logical drive of the buffer, added to `next`. A record that
// describes a logical drive as it is (a saved configuration written back
// to the controller it came from) is taken as it stands: `*present`.
std::uint32_t addLogicalDrive(SimController& next, const _CV_LD_CONFIG& r, const _CV_CTRL_INFO& info, bool* present) {
    const std::uint8_t targetId = r.properties.ldRef.targetId;
    *present = false;
    if (const SimLogicalDrive* have = next.findLd(targetId)) {
        if (!sameLd(next, *have, r)) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        *present = true;
        return TDX_STAT_OK;
    }
    if (targetId > info.maxTargetId) return TDX_STAT_INVALID_PARAMETER;
    if (next.logicalDrives.size() >= std::min<unsigned>(info.maxLDs, 64)) return TDX_STAT_LD_MAX_CONFIGURED;
    const unsigned spans = r.params.spanDepth;
    if (spans == 0 || spans > std::min<unsigned>(info.maxSpans, 8)) return TDX_STAT_INVALID_PARAMETER;
    std::set<std::uint16_t> arrays;
    for (unsigned sp = 0; sp < spans; ++sp) {
        const SimArray* a = next.findArray(r.span[sp].arrayRef);
        if (!a) return TDX_STAT_INVALID_PARAMETER;
        if (!arrays.insert(a->ref).second) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        // Spans of equal width, as the record says.
        if (a->drives.size() != r.params.numDrives) return TDX_STAT_INVALID_PARAMETER;
    }
    if (!simLevelFits(info, r.params.PRL, spans, r.params.numDrives)) return TDX_STAT_LD_WRONG_RAID_LEVEL;
    bool anySsd = false;
    if (std::uint32_t st = checkMembers(next, r, info, &anySsd)) return st;
    if (std::uint32_t st = checkDriveGroup(next, r)) return st;
    for (unsigned sp = 0; sp < spans; ++sp) {
        const SimArray* a = next.findArray(r.span[sp].arrayRef);
        const std::uint64_t start = r.span[sp].startBlock, count = r.span[sp].numBlocks;
        if (count == 0 || start > next.arraySize(*a) || count > next.arraySize(*a) - start)
            return TDX_STAT_INVALID_PARAMETER;
        if (overlapsUsedSpace(next, a->ref, start, count)) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        if (ldsOnArray(next, a->ref) >= info.maxLdsPerArray) return TDX_STAT_LD_MAX_CONFIGURED;
    }
    const SimLdFeatures& lf = next.family<SimLdFeatures>();
    if (r.params.piType != 0 && !lf.pi) return TDX_STAT_PI_NOT_ENABLED;
    if (r.params.encryptionType != 0 && !next.family<SimLockKey>().assigned)
        return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (r.properties.diskCachePolicy > 2) return TDX_STAT_INVALID_PARAMETER;
    if (r.properties.diskCachePolicy != 0 && lf.blockSsdWriteCache && anySsd) return TDX_STAT_INVALID_PARAMETER;
    const std::uint8_t ps = r.properties.defaultPSPolicy;
    if (!knownPowerPolicy(ps) || (!lf.powerSavings && ps != 0 && ps != 0xFE)) return TDX_STAT_INVALID_PARAMETER;

    SimLogicalDrive l;
    l.targetId = targetId;
    l.seqNum = 1;
    if (!SimDcmdCall::storableName(r.properties.name, l.name)) return TDX_STAT_INVALID_PARAMETER;
    l.raidLevel = r.params.PRL;
    l.rlq = r.params.RLQ;
    l.srl = r.params.SRL;
    l.stripeSize = r.params.stripeSize;
    l.defaultCachePolicy = r.properties.defaultCachePolicy;
    l.currentCachePolicy = newLdCachePolicy(next, r.properties.defaultCachePolicy);
    l.accessPolicy = r.properties.accessPolicy;
    l.diskCachePolicy = r.properties.diskCachePolicy;
    l.noBgi = r.properties.noBGI;
    l.encryptionType = r.params.encryptionType;
    l.sscd = r.params.isSSCD != 0;
    l.piType = r.params.piType;
    l.defaultPSPolicy = ps;
    l.currentPSPolicy = ps;
    l.consistent = r.params.isConsistent == 1 ? 1 : 0;
    if (startsBgi(next, l)) l.operations["bgi"] = 0;
    for (unsigned sp = 0; sp < spans; ++sp)
        l.spans.push_back(SimSpan{r.span[sp].arrayRef, r.span[sp].startBlock, r.span[sp].numBlocks});
    if (l.sscd)
        if (std::uint32_t st = simCheckCacheLd(next, l)) return st;
    next.logicalDrives.push_back(l);
    return TDX_STAT_OK;
}

std::uint32_t configAdd(SimDcmdCall& c) {
    if (c.req.length < _CV_CONFIG_DATA::kHeaderLength) return TDX_STAT_INVALID_PARAMETER;
    _CV_CONFIG_DATA head;
    std::memset(&head, 0, sizeof head);
    std::memcpy(&head, c.req.data, _CV_CONFIG_DATA::kHeaderLength);
    if (head.arraySize != _CV_CONFIG_DATA::kArraySize || head.logDrvSize != _CV_CONFIG_DATA::kLdSize ||
        head.sparesSize != _CV_CONFIG_DATA::kSpareSize)
        return TDX_STAT_INVALID_PARAMETER;
    const std::uint32_t need = _CV_CONFIG_DATA::packedLength(head.arrayCount, head.logDrvCount, head.sparesCount);
    if (head.size < need || c.req.length < need) return TDX_STAT_INVALID_PARAMETER;
    const std::uint8_t* base = c.req.data;
    const _CV_CTRL_INFO info = simCtrlInfo(c.ctrl);

    // Work on a copy: nothing changes unless the whole buffer is accepted.
    SimController next = c.ctrl;
    std::vector<std::uint16_t> newDrives;
    for (std::uint32_t k = 0; k < head.arrayCount; ++k) {
        _CV_ARRAY a;
        std::memcpy(&a, base + head.arrayOffset(k), sizeof a);
        if (std::uint32_t st = addArray(c.ctrl, next, a, info, newDrives)) return st;
    }
    for (std::uint32_t k = 0; k < head.logDrvCount; ++k) {
        _CV_LD_CONFIG r;
        std::memcpy(&r, base + head.ldOffset(k), sizeof r);
        bool present = false;
        if (std::uint32_t st = addLogicalDrive(next, r, info, &present)) return st;
    }
    for (std::uint32_t k = 0; k < head.sparesCount; ++k) {
        _CV_SPARE r;
        std::memcpy(&r, base + head.spareOffset(k), sizeof r);
        if (sameSpare(next, r)) continue;
        SimSpare ns;
        if (std::uint32_t st = spareFromRecord(next, r, false, ns)) return st;
        next.spares.push_back(ns);
    }
    for (auto& d : next.drives) {
        if (next.driveInArray(d.deviceId) && d.fwState == kPdUnconfiguredGood) {
            d.fwState = kPdOnline;
            ++d.seqNum;
        } else if (next.findSpare(d.deviceId) && d.fwState == kPdUnconfiguredGood) {
            d.fwState = kPdHotSpare;
            ++d.seqNum;
        }
    }
    c.ctrl = next;
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCfgAdd, &configAdd},
};

}  // namespace

}  // namespace tarnsim
