// The secure erase family: the firmware overwrites the data of a drive that
// is not self-encrypting, or of a logical drive that is not secured, with
// the host's erase type (0 simple, 1 normal, 2 thorough) and patterns. An
// erase runs as the operation "erase" of the drive or logical drive and
// moves with the controller clock (SimOperationClock); its progress is the
// clear's word of the drive's progress record and the consistency check's
// word of the logical drive's.
//
// What the firmware checks, and answers when a check fails:
// - drive start 0x020F0100 (mailbox word 0 the drive reference, byte 4 the
//   type, bytes 5 and 6 the patterns): an unknown drive 12, a stale
//   sequence number 4, a type above 2 status 3; the drive must be
//   unconfigured good, in no array and no spare, not prepared for removal,
//   running nothing (50), and not self-encrypting (FDE capable: 3; its
//   data is erased instantly, by the reprovision command);
// - logical-drive start 0x03130100 (mailbox word 0 the reference, byte 4
//   the type, 5 and 6 the patterns, 7 the delete flag): only on a
//   controller whose `ldFeatures` offer `secureErase` (1); a type above 2
//   or a delete flag above 1 status 3; the logical drive must not be
//   secured (encryption type 0, else 3), not offline and running nothing
//   (50). The request is kept under the logical drive's `erase`;
// - stop 0x020F0200, 0x03130200: status 5 when no erase runs.
// A completed erase leaves the drive unconfigured good with its foreign
// configuration gone, and the logical drive without its boot sector, or,
// when its request asked so (`deleteAfter`), deleted.
//
// The allowed-operation words carry the start (drives bit 24, logical
// drives bit 21) where a start would be accepted and the stop (25, 22)
// while an erase runs.
#include <algorithm>
#include <string>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimDriveRules.h"
#include "SimForeignDrives.h"
#include "SimLdDelete.h"
#include "SimLdFeatures.h"
#include "SimOperationClock.h"
#include "SimRenderer.h"
#include "_CV_PD_INFO.h"

namespace tarnsim {

namespace {

const char kErase[] = "erase";
const std::uint8_t kMaxEraseType = 2;

std::uint32_t bit(unsigned n) { return 1u << n; }

void startErase(std::map<std::string, std::uint16_t>& ops, std::map<std::string, std::uint16_t>& secs,
                std::vector<std::string>& paused) {
    ops[kErase] = 0;
    secs[kErase] = 0;
    paused.erase(std::remove(paused.begin(), paused.end(), std::string(kErase)), paused.end());
}

std::uint32_t stopErase(SimDcmdCall& c, std::map<std::string, std::uint16_t>& ops,
                        std::map<std::string, std::uint16_t>& secs, std::vector<std::string>& paused) {
    if (!ops.count(kErase)) return TDX_STAT_ABORT_NOT_POSSIBLE;
    ops.erase(kErase);
    secs.erase(kErase);
    paused.erase(std::remove(paused.begin(), paused.end(), std::string(kErase)), paused.end());
    return c.done();
}

// Why a drive's erase cannot start (0 when it can): a self-encrypting
// drive is erased otherwise; then the drive rules (SimDriveRules.h).
std::uint32_t driveRefusal(const SimController& c, const SimDrive& d) {
    if ((d.security & _CV_PD_INFO::kFdeCapable) != 0) return TDX_STAT_INVALID_PARAMETER;
    return SimDriveRules::refusal(c, d, SimDriveRules::kErase);
}

// Why a logical drive's erase cannot start (0 when it can).
std::uint32_t ldRefusal(const SimController& c, const SimLogicalDrive& l) {
    if (!c.family<SimLdFeatures>().secureErase) return TDX_STAT_INVALID_CMD;
    if (l.encryptionType != 0) return TDX_STAT_INVALID_PARAMETER;
    if (c.ldState(l) == 0 || !l.operations.empty()) return TDX_STAT_WRONG_STATE;
    return TDX_STAT_OK;
}

std::uint32_t driveStart(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    if (c.req.mbox[4] > kMaxEraseType) return TDX_STAT_INVALID_PARAMETER;
    if (std::uint32_t st = driveRefusal(c.ctrl, *d)) return st;
    startErase(d->operations, d->operationSecs, d->paused);
    return c.done();
}

std::uint32_t driveStop(SimDcmdCall& c) {
    SimDrive* d = nullptr;
    if (std::uint32_t st = c.driveByRef(d)) return st;
    return stopErase(c, d->operations, d->operationSecs, d->paused);
}

std::uint32_t ldStart(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    if (c.req.mbox[4] > kMaxEraseType || c.req.mbox[7] > 1) return TDX_STAT_INVALID_PARAMETER;
    if (std::uint32_t st = ldRefusal(c.ctrl, *l)) return st;
    l->erase.type = c.req.mbox[4];
    l->erase.patternA = c.req.mbox[5];
    l->erase.patternB = c.req.mbox[6];
    l->erase.deleteAfter = c.req.mbox[7];
    l->erase.requested = true;
    startErase(l->operations, l->operationSecs, l->paused);
    return c.done();
}

std::uint32_t ldStop(SimDcmdCall& c) {
    SimLogicalDrive* l = nullptr;
    if (std::uint32_t st = c.ldByRef(l)) return st;
    return stopErase(c, l->operations, l->operationSecs, l->paused);
}

// The data is gone, and with it any foreign configuration on the drive.
void driveErased(SimController& c, SimDrive& d) { simForgetForeignDrive(c, d.deviceId); }

void ldErased(SimController& c, SimLogicalDrive& l) {
    if (l.erase.deleteAfter != 0) {
        simDeleteLd(c, l.targetId);
        return;
    }
    l.bootSector = false;
}

void driveOps(const SimController& c, const SimDrive& d, std::uint32_t& w) {
    if (driveRefusal(c, d) == TDX_STAT_OK) w |= bit(24);  // startSecureEraseNonSED
    if (d.operations.count(kErase)) w |= bit(25);         // stopSecureEraseNonSED
}

void ldOps(const SimController& c, const SimLogicalDrive& l, std::uint32_t& w) {
    if (ldRefusal(c, l) == TDX_STAT_OK) w |= bit(21);                                       // startSecureEraseNonSED
    if (c.family<SimLdFeatures>().secureErase && l.operations.count(kErase)) w |= bit(22);  // stopSecureEraseNonSED
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kPdStartSecureErase, &driveStart},
    {FwCmd::kPdStopSecureErase, &driveStop},
    {FwCmd::kLdStartSecureErase, &ldStart},
    {FwCmd::kLdStopSecureErase, &ldStop},
};

const SimOperationClock::Completions kDone{
    {kErase, static_cast<SimOperationClock::DriveDone>(&driveErased)},
    {kErase, static_cast<SimOperationClock::LdDone>(&ldErased)},
};

const SimRenderer::AllowedOpsPart kOps{"erase", &driveOps, &ldOps};

}  // namespace

}  // namespace tarnsim
