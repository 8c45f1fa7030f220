// The configuration's commands: read, add, clear and hot spares (foreign
// configurations: SimForeignCommands.cpp).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimPreservedCache.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_SPARE.h"

namespace tarnsim {

namespace {

// The spare a spare record asks for on controller `c`: the drive must be
// unconfigured good and not yet used (with `checkSeq`, its sequence number
// current); a dedicated spare names 1 to 16 existing arrays. The status
// says why not.
std::uint32_t spareFromRecord(const SimController& c, const _CV_SPARE& r, bool checkSeq, SimSpare& out) {
    const SimDrive* d = c.findDrive(r.ref.deviceId);
    if (!d) return TDX_STAT_DEVICE_NOT_FOUND;
    if (checkSeq && d->seqNum != r.ref.seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    if (d->fwState != kPdUnconfiguredGood || c.driveInArray(d->deviceId) || c.findSpare(d->deviceId))
        return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    out = SimSpare();
    out.deviceId = d->deviceId;
    out.revertible = (r.spareType & _CV_SPARE::kIsRevertible) != 0;
    out.enclAffinity = (r.spareType & _CV_SPARE::kIsEnclAffinity) != 0;
    if (r.spareType & _CV_SPARE::kIsDedicated) {
        if (r.arrayCount == 0 || r.arrayCount > 16) return TDX_STAT_INVALID_PARAMETER;
        for (std::uint8_t m = 0; m < r.arrayCount; ++m) {
            if (!c.findArray(r.arrayRef[m])) return TDX_STAT_INVALID_PARAMETER;
            out.arrays.push_back(r.arrayRef[m]);
        }
    }
    return TDX_STAT_OK;
}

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

std::uint32_t configAllowedOps(SimDcmdCall& c) {
    const std::uint32_t w = 0x3;  // add and clear allowed
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &w, 4);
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

    // Work on a copy: nothing changes unless the whole buffer is accepted.
    SimController next = c.ctrl;
    std::vector<std::uint16_t> newDrives;
    for (std::uint32_t k = 0; k < head.arrayCount; ++k) {
        _CV_ARRAY a;
        std::memcpy(&a, base + head.arrayOffset(k), sizeof a);
        if (a.numDrives == 0 || a.numDrives > 32) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        if (const SimArray* have = c.ctrl.findArray(a.arrayRef)) {
            // An array already there, named for a logical drive in its free
            // space: the record must be that array with current drives.
            if (std::uint32_t st = sameArray(c.ctrl, *have, a)) return st;
            continue;
        }
        if (next.findArray(a.arrayRef)) return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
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
            if (d->fwState != kPdUnconfiguredGood || next.driveInArray(d->deviceId) || next.findSpare(d->deviceId) ||
                std::find(newDrives.begin(), newDrives.end(), d->deviceId) != newDrives.end())
                return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
            na.drives.push_back(d->deviceId);
            newDrives.push_back(d->deviceId);
        }
        na.sizeBlocks = a.size;
        if (a.size > next.arraySize(SimArray{na.ref, na.drives, 0})) return TDX_STAT_INVALID_PARAMETER;
        next.arrays.push_back(na);
    }
    for (std::uint32_t k = 0; k < head.logDrvCount; ++k) {
        _CV_LD_CONFIG r;
        std::memcpy(&r, base + head.ldOffset(k), sizeof r);
        if (next.findLd(r.properties.ldRef.targetId) || next.logicalDrives.size() >= 64)
            return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
        if (r.params.spanDepth == 0 || r.params.spanDepth > 8) return TDX_STAT_INVALID_PARAMETER;
        SimLogicalDrive l;
        l.targetId = r.properties.ldRef.targetId;
        l.seqNum = 1;
        if (!SimDcmdCall::storableName(r.properties.name, l.name)) return TDX_STAT_INVALID_PARAMETER;
        l.raidLevel = r.params.PRL;
        l.rlq = r.params.RLQ;
        l.srl = r.params.SRL;
        l.stripeSize = r.params.stripeSize;
        l.defaultCachePolicy = r.properties.defaultCachePolicy;
        l.currentCachePolicy = r.properties.currentCachePolicy;
        l.accessPolicy = r.properties.accessPolicy;
        l.diskCachePolicy = r.properties.diskCachePolicy;
        l.noBgi = r.properties.noBGI;
        l.encryptionType = r.params.encryptionType;
        l.sscd = r.params.isSSCD != 0;
        l.piType = r.params.piType;
        l.defaultPSPolicy = r.properties.defaultPSPolicy;
        l.consistent = 0;
        for (std::uint8_t sp = 0; sp < r.params.spanDepth; ++sp) {
            const SimArray* a = next.findArray(r.span[sp].arrayRef);
            if (!a) return TDX_STAT_INVALID_PARAMETER;
            if (r.span[sp].numBlocks == 0 || r.span[sp].startBlock + r.span[sp].numBlocks > next.arraySize(*a))
                return TDX_STAT_INVALID_PARAMETER;
            if (overlapsUsedSpace(next, r.span[sp].arrayRef, r.span[sp].startBlock, r.span[sp].numBlocks))
                return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
            l.spans.push_back(SimSpan{r.span[sp].arrayRef, r.span[sp].startBlock, r.span[sp].numBlocks});
        }
        next.logicalDrives.push_back(l);
    }
    for (std::uint32_t k = 0; k < head.sparesCount; ++k) {
        _CV_SPARE r;
        std::memcpy(&r, base + head.spareOffset(k), sizeof r);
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
    {FwCmd::kCfgAdd, &configAdd},
    {FwCmd::kCfgClear, &configClear},
    {FwCmd::kCfgMakeHotSpare, &spareMake},
    {FwCmd::kCfgRemoveHotSpare, &spareRemove},
    {FwCmd::kCfgGetAllowedOps, &configAllowedOps},
};

}  // namespace

}  // namespace tarnsim
