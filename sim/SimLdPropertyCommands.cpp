// The logical drives' property commands: the properties record read and
// written whole, the consistency state, protection information turned off
// and a blocked access lifted; the current write policy that follows the
// battery.
#include <algorithm>
#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimBattery.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimLdFeatures.h"
#include "SimLdPolicy.h"
#include "SimOperationClock.h"
#include "SimStateSection.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_PROPERTIES.h"

namespace tarnsim {

namespace {

const std::uint8_t kWriteBack = 0x01;
const std::uint8_t kWriteCacheBadBbu = 0x10;

}  // namespace

std::uint8_t currentCachePolicy(const SimController& c, std::uint8_t oldDefault, std::uint8_t newDefault,
                                std::uint8_t current) {
    const std::uint8_t changed = static_cast<std::uint8_t>(oldDefault ^ newDefault);
    std::uint8_t policy = static_cast<std::uint8_t>((current & ~changed) | (newDefault & changed));
    const bool writeBackAsked = (changed & newDefault & kWriteBack) != 0;
    if (writeBackAsked && (newDefault & kWriteCacheBadBbu) == 0 && !SimBattery::backsWriteCache(c))
        policy = static_cast<std::uint8_t>(policy & ~kWriteBack);
    return policy;
}

bool knownPowerPolicy(std::uint8_t code) {
    return code == 0 || code == 1 || code == 2 || code == 5 || code == 6 || code == 0xFE;
}

namespace {

bool hasSsdMember(const SimController& c, const SimLogicalDrive& l) {
    for (const SimSpan& span : l.spans) {
        const SimArray* a = c.findArray(span.arrayRef);
        if (!a) continue;
        for (std::uint16_t id : a->drives) {
            const SimDrive* d = c.findDrive(id);
            if (d && d->media == "SSD") return true;
        }
    }
    return false;
}

// The properties as the information record carries them.
std::uint32_t ldPropertiesRead(SimDcmdCall& c) {
    Bytes info = SimRenderer::ldInfo(c.ctrl, c.req.mbox[0]);
    if (info.empty()) return TDX_STAT_DEVICE_NOT_FOUND;
    return c.answer(Bytes(info.begin(), info.begin() + sizeof(_CV_LD_PROPERTIES)));
}

// The whole record replaces the logical drive's properties: the record must
// name the logical drive the mailbox names, and every field must be one the
// controller can take, or nothing changes.
std::uint32_t ldPropertiesWrite(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    _CV_LD_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.ldRef.targetId != l->targetId || p.ldRef.reserved != 0) return TDX_STAT_INVALID_PARAMETER;
    if (p.ldRef.seqNum != l->seqNum) return TDX_STAT_INVALID_SEQUENCE_NUMBER;
    if (p.accessPolicy != 0 && p.accessPolicy != 2 && p.accessPolicy != 3) return TDX_STAT_INVALID_PARAMETER;
    if (p.diskCachePolicy > 2) return TDX_STAT_INVALID_PARAMETER;
    if (p.diskCachePolicy != l->diskCachePolicy) {
        const SimLdFeatures& lf = c.ctrl.family<SimLdFeatures>();
        if (!lf.diskCacheChange) return TDX_STAT_INVALID_PARAMETER;
        if (lf.blockSsdWriteCache && hasSsdMember(c.ctrl, *l)) return TDX_STAT_INVALID_PARAMETER;
    }
    if (!knownPowerPolicy(p.defaultPSPolicy) || !knownPowerPolicy(p.currentPSPolicy)) return TDX_STAT_INVALID_PARAMETER;
    std::string name;
    if (!SimDcmdCall::storableName(p.name, name)) return TDX_STAT_INVALID_PARAMETER;
    l->name = name;
    const std::uint8_t oldDefaultCache = l->defaultCachePolicy;
    l->defaultCachePolicy = p.defaultCachePolicy;
    l->currentCachePolicy = currentCachePolicy(c.ctrl, oldDefaultCache, p.defaultCachePolicy, p.currentCachePolicy);
    l->accessPolicy = p.accessPolicy;
    l->diskCachePolicy = p.diskCachePolicy;
    l->noBgi = p.noBGI;
    // Background initialisation turned off stops the one that runs (or
    // waits): logged as aborted.
    if (l->noBgi != 0 && l->operations.count("bgi")) {
        l->operations.erase("bgi");
        l->operationSecs.erase("bgi");
        l->paused.erase(std::remove(l->paused.begin(), l->paused.end(), std::string("bgi")), l->paused.end());
    }
    l->autoSnapshot = (p.flags & _CV_LD_PROPERTIES::kAutoSnapshot) != 0;
    // A new default power-saving policy is run with at once.
    l->currentPSPolicy = p.defaultPSPolicy != l->defaultPSPolicy ? p.defaultPSPolicy : p.currentPSPolicy;
    l->defaultPSPolicy = p.defaultPSPolicy;
    return c.done();
}

// Consistency state set by the private command: mailbox word 0 the target
// id, word 1 the state (1 consistent, 0 inconsistent).
std::uint32_t setConsistent(SimDcmdCall& c) {
    SimLogicalDrive* l = c.ctrl.findLd(c.req.mbox[0]);
    if (!l || c.half(1) != 0) return TDX_STAT_DEVICE_NOT_FOUND;
    if (c.word(1) > 1 || c.word(2) != 0) return TDX_STAT_INVALID_PARAMETER;
    l->consistent = c.word(1) != 0 ? 1 : 0;
    return c.done();
}

// Protection information off: status 1 when the logical drive has none.
std::uint32_t disablePi(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (l->piType == 0) return TDX_STAT_INVALID_CMD;
    l->piType = 0;
    return c.done();
}

// A blocked access lifted: the access blocked while the SSD cache is
// offline, and a blocked access policy (read/write again). From one logical
// drive (status 3 when its access is not blocked), or from all (target
// 0xFF).
bool liftBlockedAccess(SimLogicalDrive& l) {
    const bool blocked = l.blockedByCache || l.accessPolicy == 3;
    l.blockedByCache = false;
    if (l.accessPolicy == 3) l.accessPolicy = 0;
    return blocked;
}

std::uint32_t removeBlockedAccess(SimDcmdCall& c) {
    if (c.req.mbox[0] == 0xFF) {
        for (auto& l : c.ctrl.logicalDrives) liftBlockedAccess(l);
        return c.done();
    }
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (!l->blockedByCache && l->accessPolicy != 3) return TDX_STAT_INVALID_PARAMETER;
    liftBlockedAccess(*l);
    return c.done();
}

// Whether the battery backed the write cache when the controller last
// looked (written while it did not): `writeCacheBacked`.
struct SimWriteCacheBacking {
    bool backed = true;

    template <class S, class F>
    static void fields(S& s, F&& f) {
        f("writeCacheBacked", s.backed);
    }
};

// The current write policy follows the battery: when the battery can no
// longer back the write cache (none, bad, discharging, in a learn cycle), a
// logical drive whose default is write back without keeping the write
// cache with a bad battery runs write through, and when it can again, write
// back. Each change is logged.
// The logical drives whose write policy follows the battery: write back
// by default, without keeping the write cache with a bad battery.
bool followsBattery(const SimLogicalDrive& l) {
    return (l.defaultCachePolicy & kWriteBack) != 0 && (l.defaultCachePolicy & kWriteCacheBadBbu) == 0;
}

bool cachePolicyTick(SimController& ctrl, std::uint32_t) {
    const bool backed = SimBattery::backsWriteCache(ctrl);
    SimWriteCacheBacking& was = ctrl.family<SimWriteCacheBacking>();
    // Without a logical drive that follows the battery there is nothing to
    // change, nor to remember.
    if (backed == was.backed || std::none_of(ctrl.logicalDrives.begin(), ctrl.logicalDrives.end(), followsBattery))
        return false;
    was.backed = backed;
    for (SimLogicalDrive& l : ctrl.logicalDrives) {
        if (!followsBattery(l)) continue;
        const bool writeBack = (l.currentCachePolicy & kWriteBack) != 0;
        if (writeBack == backed) continue;
        l.currentCachePolicy =
            static_cast<std::uint8_t>(backed ? l.currentCachePolicy | kWriteBack : l.currentCachePolicy & ~kWriteBack);
        simLogEvent(ctrl, kEvtCodeLdPolicyChanged, kEvtInfo, kLocaleLd, SimEventArgs::ld(l),
                    "Current write policy of " + simLdEventName(l.targetId) + " changed from " +
                        (writeBack ? "WB to WT" : "WT to WB"));
    }
    return true;
}

const SimFieldsSection<SimWriteCacheBacking> kBackingSection{"write-cache backing", nullptr,
                                                             SimFieldsSection<SimWriteCacheBacking>::kWhenChanged};
const SimOperationClock::Tick kCachePolicyTick{&cachePolicyTick};

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdGetProp, &ldPropertiesRead},
    {FwCmd::kLdSetProp, &ldPropertiesWrite},
    {FwCmd::kPrvLdOpE1, &setConsistent},
    {FwCmd::kLdDisablePi, &disablePi},
    {FwCmd::kLdRemoveBlockedAccess, &removeBlockedAccess},
};

}  // namespace

}  // namespace tarnsim
