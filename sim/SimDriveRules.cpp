/*
 * Decides whether a drive may take a given role and turns the answer into a command status. A
 * request enters through refusal, which has broken ask the drive's own state first (free) and
 * then, if a place was passed, the array it would go into (fits); status looks up the first broken
 * rule in one table by use and rule. Nothing is cached: each question reads the controller's
 * current drives, spares and logical drives. The one change made here is joined, which marks a
 * drive as secured.
 */
#include "SimDriveRules.h"

#include <algorithm>

#include "SimConfigRules.h"
#include "TdxStat.h"
#include "_CV_PD_INFO.h"

namespace tarnsim {

namespace {

typedef SimDriveRules R;

// The statuses of the rules, by use, in the order of SimDriveRules::Rule
// (kMet first): what the command of each use answers for the rule it
// breaks. 0: the rule is not asked for the use.
constexpr std::uint32_t kNone = 0;
// Rows and columns are positional, so a new Use or Rule needs its row or column at the same
// position as in the enum. Entries left out at the end become 0, which reads as not asked.
constexpr std::uint32_t kStatuses[R::kUseCount][R::kRuleCount] = {
    // met  not free  foreign  reserved  busy  block size  kind  security  too small
    {0, TDX_STAT_CONFIG_RESOURCE_CONFLICT, TDX_STAT_CONFIG_RESOURCE_CONFLICT, TDX_STAT_CONFIG_RESOURCE_CONFLICT,
     TDX_STAT_PD_CLEAR_IN_PROGRESS, TDX_STAT_LD_BLOCK_SIZE_MISMATCH, TDX_STAT_INVALID_PARAMETER,
     TDX_STAT_PD_SECURITY_TYPE_WRONG, TDX_STAT_INVALID_PARAMETER},  // kMember
    {0, TDX_STAT_CONFIG_RESOURCE_CONFLICT, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_CONFIG_RESOURCE_CONFLICT,
     TDX_STAT_PD_CLEAR_IN_PROGRESS, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_DRIVE_TOO_SMALL},  // kSpare
    {0, TDX_STAT_WRONG_STATE, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE,
     TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_DRIVE_TOO_SMALL},  // kSpareForRow (passed over)
    {0, TDX_STAT_WRONG_STATE, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE,
     TDX_STAT_INVALID_PARAMETER, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_INVALID_PARAMETER},  // kCopyDestination
    {0, TDX_STAT_WRONG_STATE, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE,
     TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_DRIVE_TOO_SMALL},  // kReplaceMissing
    {0, TDX_STAT_INVALID_PARAMETER, TDX_STAT_INVALID_PARAMETER, TDX_STAT_INVALID_PARAMETER, TDX_STAT_INVALID_PARAMETER,
     TDX_STAT_INVALID_PARAMETER, TDX_STAT_INVALID_PARAMETER, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_DRIVE_TOO_SMALL},  // kReconAdd
    {0, TDX_STAT_WRONG_STATE, TDX_STAT_PD_TYPE_WRONG, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE, kNone, kNone, kNone,
     kNone},                                                                                                   // kJbod
    {0, TDX_STAT_WRONG_STATE, kNone, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE, kNone, kNone, kNone, kNone},  // kClear
    {0, TDX_STAT_WRONG_STATE, kNone, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE, kNone, kNone, kNone, kNone},  // kErase
    {0, TDX_STAT_WRONG_STATE, kNone, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE, kNone, kNone, kNone,
     kNone},  // kInstantErase
    {0, TDX_STAT_WRONG_STATE, kNone, TDX_STAT_WRONG_STATE, TDX_STAT_WRONG_STATE, kNone, kNone, kNone,
     kNone},  // kPrepareRemoval
    {0, TDX_STAT_CONFIG_RESOURCE_CONFLICT, kNone, TDX_STAT_CONFIG_RESOURCE_CONFLICT, TDX_STAT_CONFIG_RESOURCE_CONFLICT,
     TDX_STAT_LD_BLOCK_SIZE_MISMATCH, TDX_STAT_INVALID_PARAMETER, TDX_STAT_PD_SECURITY_TYPE_WRONG,
     TDX_STAT_INVALID_PARAMETER},  // kForeignImport (the drive is left out for the first four)
};

bool asked(R::Use use, R::Rule rule) { return kStatuses[use][rule] != kNone; }

}  // namespace

bool SimDriveRules::reserved(const SimController& c, const SimDrive& d) {
    if (d.preparedForRemoval) return true;
    for (const SimLogicalDrive& l : c.logicalDrives) {
        // A drive is held while "recon" is among the logical drive's operations; once that entry
        // is gone, this check releases it.
        if (!l.operations.count("recon") || !l.recon.requested || l.recon.operation != 1) continue;
        if (std::find(l.recon.drives.begin(), l.recon.drives.end(), d.deviceId) != l.recon.drives.end()) return true;
    }
    return false;
}

bool SimDriveRules::securedArray(const SimController& c, std::uint16_t arrayRef) {
    for (const SimLogicalDrive& l : c.logicalDrives)
        for (const SimSpan& s : l.spans)
            if (s.arrayRef == arrayRef && l.encryptionType != 0) return true;
    return false;
}

void SimDriveRules::joined(SimController& c, SimDrive& d, std::uint16_t arrayRef) {
    // The bits are added to those already set, so the drive keeps its FDE ability. On an unsecured
    // array the drive's security stays as it was.
    if (securedArray(c, arrayRef)) d.security |= _CV_PD_INFO::kFdeEnabled | _CV_PD_INFO::kSecured;
}

SimDriveRules::Place SimDriveRules::placeIn(const SimController& c, const SimArray& a, std::uint16_t leaving) {
    Place p;
    for (std::uint16_t id : a.drives) {
        const SimDrive* m = c.findDrive(id);
        // A leaving drive must not count as a member, or its replacement would also have to be of
        // a kind that mixes with it. Without one, as for a copyback, the source stays among the
        // members.
        if (m == nullptr || id == leaving) continue;
        p.members.push_back(m);
        if (p.blockSize == 0) p.blockSize = m->blockSize;
    }
    if (const SimDrive* gone = c.findDrive(leaving)) {
        // With no other member found, as when the one drive of an array leaves, the leaving drive
        // still sets the block size.
        if (p.blockSize == 0) p.blockSize = gone->blockSize;
    }
    p.blocks = c.arraySize(a);
    p.secured = securedArray(c, a.ref);
    return p;
}

SimDriveRules::Rule SimDriveRules::free(const SimController& c, const SimDrive& d, Use use) {
    const bool placed = c.driveInArray(d.deviceId) || c.findSpare(d.deviceId) != nullptr;
    bool stateFits = d.fwState == kPdUnconfiguredGood;
    if (use == kSpareForRow) stateFits = d.fwState == kPdHotSpare;
    if (use == kInstantErase) stateFits = stateFits || d.fwState == kPdUnconfiguredBad;
    // A hot spare has a spare record, so being placed cannot count against it when it takes a row.
    if (!stateFits || (use != kSpareForRow && placed)) return kNotFree;
    // Asked before the reservation, so a foreign drive prepared for removal is refused as foreign:
    // as a spare it gets TDX_STAT_PD_TYPE_WRONG, not the resource conflict.
    if (asked(use, kForeign) && d.foreign) return kForeign;
    if (reserved(c, d)) return kReserved;
    if (busy(d)) return kBusy;
    return kMet;
}

SimDriveRules::Rule SimDriveRules::fits(const SimController& c, const SimDrive& d, Use use, const Place& place) {
    if (place.blockSize != 0 && d.blockSize != place.blockSize) return kBlockSize;
    const _CV_CTRL_INFO info = simCtrlInfo(c);
    if (!place.media.empty() && d.media != place.media) return kKind;
    for (const SimDrive* m : place.members)
        if (m != &d && !simMayMix(info, d, *m)) return kKind;
    if (place.secured && (d.security & _CV_PD_INFO::kFdeCapable) == 0) return kSecurity;
    // With 1000 blocks held, a drive of 999 is too small and one of 1000 fits. A new member is not
    // measured here.
    if (use != kMember && d.coerced() < place.blocks) return kTooSmall;
    return kMet;
}

SimDriveRules::Rule SimDriveRules::broken(const SimController& c, const SimDrive& d, Use use, const Place* place) {
    const Rule own = free(c, d, use);
    if (own != kMet || place == nullptr) return own;
    // fits does not consult the table, so a use with kNone in the place columns, such as kClear,
    // is to be asked without a place; otherwise a broken rule would come out as status 0, which
    // callers take as accepted.
    return fits(c, d, use, *place);
}

std::uint32_t SimDriveRules::status(Use use, Rule rule) { return kStatuses[use][rule]; }

}  // namespace tarnsim
