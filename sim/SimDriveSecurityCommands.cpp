// The security family's commands on drives and logical drives (the key
// itself is SimSecurityCommands.cpp; the state SimLockKey.h): securing a
// logical drive with the controller's key, the instant secure erase of a
// self-encrypting drive (reprovision) and taking back a drive locked by a
// foreign key (recover locked). The drive security states are the drive
// record's `security` bits: FDE capable, FDE enabled, secured, locked,
// locked by a foreign key, needs the key manager.
//
// What the firmware checks, and answers when a check fails:
// - make secure 0x030C0000 (mailbox word 0 the logical drive's reference):
//   an unknown target id 12, a stale sequence number 4; drive security
//   supported (`securityEnabled`, else 66) with a key assigned (50); the
//   logical drive not yet secured (3), not offline (50), and every drive of
//   its arrays FDE capable, and every drive that is to join them (the
//   destination of a copyback from a member, a drive its reconstruction
//   adds) too (3). It then has encryption type 1 (secured by
//   its drives), and its drives are FDE enabled and secured;
// - reprovision 0x020C0300 (mailbox word 0 the drive reference): the drive
//   FDE capable (3), not locked (50), and meeting the drive rules of an
//   instant erase (SimDriveRules.h: unconfigured good or bad, in no array
//   and no spare, not reserved, running nothing; 50);
// - recover locked 0x020C0100: drive security supported (66); the drive
//   locked by a foreign key (50) and meeting the same rules (50).
// Either erase leaves the drive unconfigured good (a new sequence number),
// its data, foreign configuration (the drive leaves it, SimForeignDrives.h)
// and key id gone and only its FDE ability left of its security bits.
//
// The allowed-operation words carry make secure (logical drives bit 6)
// and reprovision (drives bit 17) where the command would be accepted.
#include <algorithm>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimEventLog.h"
#include "SimForeignDrives.h"
#include "SimLockKey.h"
#include "SimRenderer.h"
#include "_CV_PD_INFO.h"

namespace tarnsim {

namespace {

std::uint32_t bit(unsigned n) { return 1u << n; }

// Why a logical drive cannot be secured (0 when it can).
std::uint32_t secureRefusal(const SimController& c, const SimLogicalDrive& l) {
    const SimLockKey& key = c.family<SimLockKey>();
    if (!key.securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    if (!key.assigned) return TDX_STAT_WRONG_STATE;
    if (l.encryptionType != 0) return TDX_STAT_INVALID_PARAMETER;
    if (c.ldState(l) == 0) return TDX_STAT_WRONG_STATE;
    for (const SimSpan& span : l.spans) {
        const SimArray* a = c.findArray(span.arrayRef);
        if (a == nullptr) return TDX_STAT_INVALID_PARAMETER;
        for (std::uint16_t id : a->drives) {
            const SimDrive* d = c.findDrive(id);
            if (d == nullptr || (d->security & _CV_PD_INFO::kFdeCapable) == 0) return TDX_STAT_INVALID_PARAMETER;
        }
    }
    // So must the drives that are to join it: the destination of a copyback
    // from a member, a drive its reconstruction adds.
    auto member = [&](std::uint16_t id) {
        for (const SimSpan& span : l.spans) {
            const SimArray* a = c.findArray(span.arrayRef);
            if (std::find(a->drives.begin(), a->drives.end(), id) != a->drives.end()) return true;
        }
        return false;
    };
    for (const SimDrive& d : c.drives) {
        const bool joins =
            (d.operations.count("copyback") != 0 && member(d.copyBackSource)) ||
            (l.operations.count("recon") != 0 && l.recon.operation == 1 &&
             std::find(l.recon.drives.begin(), l.recon.drives.end(), d.deviceId) != l.recon.drives.end());
        if (joins && (d.security & _CV_PD_INFO::kFdeCapable) == 0) return TDX_STAT_INVALID_PARAMETER;
    }
    return TDX_STAT_OK;
}

// Why a drive cannot be reprovisioned (0 when it can): the drive rules of
// an instant erase (SimDriveRules.h: unconfigured good or bad, in no array
// and no spare, not reserved, idle).
std::uint32_t reprovisionRefusal(const SimController& c, const SimDrive& d) {
    if ((d.security & _CV_PD_INFO::kFdeCapable) == 0) return TDX_STAT_INVALID_PARAMETER;
    if ((d.security & _CV_PD_INFO::kLocked) != 0) return TDX_STAT_WRONG_STATE;
    return SimDriveRules::refusal(c, d, SimDriveRules::kInstantErase);
}

// The drive after an instant erase: blank, unconfigured good, not secured,
// out of the foreign configuration it carried.
void erased(SimDcmdCall& c, SimDrive& d) {
    d.security &= _CV_PD_INFO::kFdeCapable;
    simForgetForeignDrive(c.ctrl, d.deviceId);
    d.operations.clear();
    d.operationSecs.clear();
    d.paused.clear();
    if (d.fwState != kPdUnconfiguredGood) {
        d.fwState = kPdUnconfiguredGood;
        if (!c.ctrl.keepSeqNums) ++d.seqNum;
    }
    std::vector<SimDriveKeyId>& ids = c.ctrl.family<SimDriveKeyIds>().drives;
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&d](const SimDriveKeyId& k) { return k.deviceId == d.deviceId; }),
              ids.end());
}

std::uint32_t makeSecure(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (std::uint32_t st = secureRefusal(c.ctrl, *l)) return st;
    l->encryptionType = 1;
    for (const SimSpan& span : l->spans) {
        const SimArray* a = c.ctrl.findArray(span.arrayRef);
        for (std::uint16_t id : a->drives)
            if (SimDrive* d = c.ctrl.findDrive(id)) d->security |= _CV_PD_INFO::kFdeEnabled | _CV_PD_INFO::kSecured;
    }
    simLogEvent(c.ctrl, kEvtCodeLdSecured, kEvtInfo, kLocaleLd, SimEventArgs::ld(*l),
                simLdEventName(l->targetId) + " is now secured");
    return c.done();
}

std::uint32_t reprovision(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (std::uint32_t st = reprovisionRefusal(c.ctrl, *d)) return st;
    erased(c, *d);
    return c.done();
}

std::uint32_t recoverLocked(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (!c.ctrl.family<SimLockKey>().securityEnabled) return TDX_STAT_FEATURE_SECURITY_NOT_ENABLED;
    const std::uint16_t foreignLock = _CV_PD_INFO::kLocked | _CV_PD_INFO::kForeignKey;
    if ((d->security & foreignLock) != foreignLock) return TDX_STAT_WRONG_STATE;
    if (std::uint32_t st = SimDriveRules::refusal(c.ctrl, *d, SimDriveRules::kInstantErase)) return st;
    erased(c, *d);
    return c.done();
}

void driveOps(const SimController& c, const SimDrive& d, std::uint32_t& w) {
    if (reprovisionRefusal(c, d) == TDX_STAT_OK) w |= bit(17);  // reprovision
}

void ldOps(const SimController& c, const SimLogicalDrive& l, std::uint32_t& w) {
    if (secureRefusal(c, l) == TDX_STAT_OK) w |= bit(6);  // secure
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdMakeSecure, &makeSecure},
    {FwCmd::kPdReprovision, &reprovision},
    {FwCmd::kPdRecoverLocked, &recoverLocked},
};

const SimRenderer::AllowedOpsPart kOps{"security", &driveOps, &ldOps};

}  // namespace

}  // namespace tarnsim
