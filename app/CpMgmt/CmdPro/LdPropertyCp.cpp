/*
 * Shows one property of logical drives for -LDGetProp or changes one for -LDSetProp. process()
 * opens the adapter, settles which drives are visited and fills a Visit for each, which showItem()
 * or changeItem() then works on according to the command's action id. Both answer with a status,
 * which process() notes as a possible first failure, and with a stop flag that ends the run. Most
 * changes are made between beginUpdate() and endUpdate() on the drive; removing blocked access is
 * done without that pair.
 */
#include "LdPropertyCp.h"

#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "FirstFailure.h"
#include "ListedLd.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "LdPropParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VdDescriptionTdx.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_BBU_STATUS.h"
#include "_CV_LD_PROGRESS.h"

static CpRegistration<LdPropertyCp> gLdPropertyCpReg;

namespace {

// Bits of the logical drive's cache-policy byte.
const U8 kWriteBack = 0x01;
// The two read bits are judged as a pair: 0x04 alone is read-ahead, 0x0C is adaptive, and anything
// else is shown as no read-ahead.
const U8 kReadAhead = 0x04;
const U8 kReadAdaptive = 0x08;
const U8 kWriteCacheBadBbu = 0x10;
const U8 kAllowWriteCache = 0x20;
const U8 kAllowReadCache = 0x40;

// Access and disk-cache policy codes.
const U8 kAccessReadWrite = 0;
const U8 kAccessReadOnly = 2;
const U8 kAccessBlocked = 3;
const U8 kDiskCacheEnabled = 1;
const U8 kDiskCacheDisabled = 2;

// A firmware status the protection-information disable answers.
const int kStatusInvalidCommand = 1;
const int kStatusDeviceNotFound = 0x0C;

// Room of the text naming a change.
const std::size_t kChangeTextRoom = 120;

// A change of one policy that needs nothing but its new value: the
// cache-policy bits cleared and then set, or the access or disk-cache
// policy code.
struct PolicyChange {
    // Selects the setter in setPlainChange(). The clear mask counts only for kCacheBits; the other
    // two kinds pass value as the whole new code.
    enum Kind { kCacheBits, kAccess, kDiskCache };
    unsigned short token;
    Kind kind;
    U8 clear;
    U8 value;
    const char* change;
};

// The change text becomes the first argument of the success and failure messages. TOKEN_RA clears
// both read bits before setting one, because a drive at adaptive (0x0C) would otherwise stay
// adaptive. TOKEN_WB is not in the table, since it also needs the battery check, and changeItem()
// handles it.
const PolicyChange kPlainChanges[] = {
    {TOKEN_FORCEDWB, PolicyChange::kCacheBits, 0, kWriteBack | kWriteCacheBadBbu, "Write Policy to Forced WriteBack"},
    {TOKEN_WT, PolicyChange::kCacheBits, kWriteBack, 0, "Write Policy to WriteThrough"},
    {TOKEN_RA, PolicyChange::kCacheBits, kReadAhead | kReadAdaptive, kReadAhead, "Read Policy to ReadAhead"},
    {TOKEN_NORA, PolicyChange::kCacheBits, kReadAhead | kReadAdaptive, 0, "Read Policy to NoReadAhead"},
    {TOKEN_ADRA, PolicyChange::kCacheBits, 0, kReadAhead | kReadAdaptive, "Read Policy to Adaptive ReadAhead"},
    {TOKEN_CACHED, PolicyChange::kCacheBits, 0, kAllowWriteCache | kAllowReadCache, "Cache Policy to Cached"},
    {TOKEN_DIRECT, PolicyChange::kCacheBits, kAllowWriteCache | kAllowReadCache, 0, "Cache Policy to Direct"},
    {TOKEN_CACHEDBADBBU, PolicyChange::kCacheBits, 0, kWriteCacheBadBbu, "Write Cache OK if bad BBU"},
    {TOKEN_NOCACHEDBADBBU, PolicyChange::kCacheBits, kWriteCacheBadBbu, 0, "No Write Cache if bad BBU"},
    {TOKEN_RW, PolicyChange::kAccess, 0, kAccessReadWrite, "Access Policy to Read/Write"},
    {TOKEN_RO, PolicyChange::kAccess, 0, kAccessReadOnly, "Access Policy to Read Only"},
    {TOKEN_BLOCKED, PolicyChange::kAccess, 0, kAccessBlocked, "Access Policy to Blocked"},
    {TOKEN_ENDSKCACHE, PolicyChange::kDiskCache, 0, kDiskCacheEnabled, "Disk Cache Policy to Enabled"},
    {TOKEN_DISDSKCACHE, PolicyChange::kDiskCache, 0, kDiskCacheDisabled, "Disk Cache Policy to Disabled"},
};

// The plain change this option asks for; nullptr for the others.
const PolicyChange* plainChange(unsigned short token) {
    for (const PolicyChange& c : kPlainChanges) {
        if (c.token == token) return &c;
    }
    // nullptr sends changeItem() on to its own switch, which also catches unknown items.
    return nullptr;
}

// Sets the new value of a plain change (`cachePolicy`: the cache-policy
// byte as it is); the firmware's status.
int setPlainChange(VirtualDisk* vd, const PolicyChange& c, U8 cachePolicy) {
    switch (c.kind) {
        case PolicyChange::kCacheBits:
            // Clearing comes before setting, so a bit named in both masks ends up set. With
            // TOKEN_RA, 0x6D becomes 0x61 after clearing 0x0C and 0x65 after setting 0x04; the
            // write and cache bits keep their values.
            return vd->setdefaultCachePolicy(static_cast<U8>((cachePolicy & ~c.clear) | c.value));
        case PolicyChange::kAccess:
            return vd->setAccessPolicy(c.value);
        case PolicyChange::kDiskCache:
            return vd->setDiskCachePolicy(c.value);
    }
    return -1;
}

// A read the display depends on failed: say so instead of showing a value
// that was never read. True when the read succeeded.
bool readOk(int status, int displayId) {
    if (status == 0) return true;
    PRINT_MESSAGE(0x36017, displayId, "LD properties");
    return false;
}

void text(const char* s) { PRINT_MESSAGE(0x1, s); }

void line() { PRINT_MESSAGE(0x2); }

// The second argument is a bit number from 0 to 31, not a mask.
bool bitSet(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

}  // namespace

// Decides whether write-back can take effect now: 0 if so, otherwise the reason is printed and the
// result is not 0. The drive passed in is not looked at; the battery and all logical drives of the
// adapter decide. changeItem() uses it in two ways, as a condition before an immediate change and
// as a source of a warning after an ordinary one.
int LdPropertyCp::CheckCachePolicyImmediate(VirtualDisk*, CpController* cpController) {
    CpOpening opening(cpController, nullptr);
    const int displayId = opening.displayId();
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();

    _CV_BBU_STATUS bbu;
    std::memset(&bbu, 0, sizeof bbu);
    if (fw::read<FwCmd::kBbuGetStatus>(opening.controller(), bbu) != 0) {
        PRINT_MESSAGE(0x18, displayId, "Get BBU Status Failed.");
        return -1;
    }
    const std::uint32_t st = bbu.fwStatus;
    // Tested before the status bits, so type 0 gets its own message whatever those bits hold.
    if (bbu.batteryType == 0) {
        PRINT_MESSAGE(0x32408, displayId);
        return -1;
    }
    if (bitSet(st, _CV_BBU_STATUS::replacePack)) {
        PRINT_MESSAGE(0x32409, displayId);
        return -1;
    }
    if (bitSet(st, _CV_BBU_STATUS::remainingCapacityLow)) {
        PRINT_MESSAGE(0x3240a, displayId);
        return -1;
    }
    // Type 2 skips the learn-cycle test. For the other types a requested learn cycle counts only
    // while periodicLearnRequired is clear, whereas an active one, a discharge or a low voltage
    // counts by itself.
    if (bbu.batteryType != 2) {
        const bool learning =
            bitSet(st, _CV_BBU_STATUS::learnCycleActive) ||
            (bitSet(st, _CV_BBU_STATUS::learnCycleRequested) && !bitSet(st, _CV_BBU_STATUS::periodicLearnRequired)) ||
            bitSet(st, _CV_BBU_STATUS::dischargeActive) || bitSet(st, _CV_BBU_STATUS::voltageLow);
        if (learning) {
            PRINT_MESSAGE(0x3240b, displayId);
            return -1;
        }
    }

    VdList* lds = nullptr;
    const int listed = ListedLd::list(rm, displayId, &lds);
    if (listed != 0) return listed;
    rm->sortVdList(lds);
    for (unsigned int i = 0; i < lds->getCount(); ++i) {
        VirtualDisk* vd = lds->get(static_cast<unsigned char>(i));
        if (vd == nullptr) continue;
        _VD_PROGRESS progress;
        std::memset(&progress, 0, sizeof progress);
        // Without the progress a running reconstruction cannot be ruled out.
        if (vd->getProgress(&progress) != 0) {
            PRINT_MESSAGE(0x18, displayId, "Get VD Progress Failed.");
            return -1;
        }
        // kRecon is a mask, unlike the battery constants above, which are bit numbers for
        // bitSet(). One drive under reconstruction is enough to refuse for the whole adapter.
        if ((progress.active & _CV_LD_PROGRESS::kRecon) != 0) {
            PRINT_MESSAGE(0x3240c, displayId);
            return -1;
        }
    }
    return 0;
}

// Whatever is not TOKEN_LDGETPROP counts as a change, so a further display-only token would have
// to be named here as well.
bool LdPropertyCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_LDGETPROP; }

int LdPropertyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdPropParsedObject* po = opening.parsedObject<LdPropParsedObject>("ldPropPoPtr");
    if (po == nullptr) return -1;
    const bool set = po->getTokenId() == TOKEN_LDSETPROP;
    const unsigned short item = po->getActionId();

    // A change writes back the logical drive's properties as the
    // dispatcher's snapshot holds them: for -LDSetProp that snapshot is read
    // under the controller's host lock, which is held until this returns,
    // so no other run's change falls between the read and the write.
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();

    // Asked once for the adapter before any drive is visited, so a refusal leaves every drive as
    // it was. The restriction that depends on a drive's members is tested later, in
    // checkSsdMembers().
    if (set && (item == TOKEN_ENDSKCACHE || item == TOKEN_DISDSKCACHE)) {
        bool changeable = false;
        if (adapter->isDskCachePlChnglb(&changeable) != 0) {
            PRINT_MESSAGE(0x36017, displayId, "LD properties");
            return -1;
        }
        if (!changeable) {
            PRINT_MESSAGE(0x32407, "DiskCache Policy", displayId);
            return -1;
        }
    }

    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return -1;
    }
    const bool all = po->isAllLds();
    unsigned int visits = all ? ldCount : po->getLdCount();
    // This comes before the choice between all drives and named ones, so naming drive 3 on an
    // adapter without logical drives gives this message and -1, for a display as well as for a
    // change.
    if (ldCount == 0) {
        // "None" only when the configuration says so too.
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        text("No Logical drive configured.\n");
        return -1;
    }
    VdList* sorted = nullptr;
    const int listed = ListedLd::list(rm, displayId, &sorted);
    if (listed != 0) return listed;
    rm->sortVdList(sorted);
    // The firmware's count may exceed what the model holds: only the
    // model's logical drives are visited.
    if (all && visits > sorted->getCount()) visits = sorted->getCount();

    // Every listed logical drive is tried; the run ends with the first
    // failure's status, whatever the drives after it answer.
    FirstFailure failures;
    for (unsigned int i = 0; i < visits; ++i) {
        const unsigned char index = static_cast<unsigned char>(i);
        // The null pointer and the two zeros stand for the drive, its number and its target id,
        // which one of the branches below fills in. The last value marks the final visit: with
        // three visits it is true at i = 2. removeBlocked() relies on it.
        Visit v{cpController, displayId, rm, adapter, po, nullptr, 0, 0, all, i + 1 == visits};
        if (all) {
            v.vd = sorted->get(index);
            // The cast gives nullptr for an id of another type too. Without an id the drive can be
            // neither named in messages nor addressed, so the run ends.
            VdId* id = v.vd != nullptr ? dynamic_cast<VdId*>(v.vd->getId()) : nullptr;
            if (id == nullptr) {
                PRINT_MESSAGE(0x35017, "VD object");
                return failures.stopAt(-1);
            }
            v.ldNumber = id->getDisplayId();
            v.targetId = id->getTargetId();
        } else {
            const unsigned char number = po->getLdNumber(index);
            v.ldNumber = number;
            bool present = false;
            const int read = ListedLd::find(rm, displayId, number, &present);
            // A failed read leaves open whether the drive exists, so it ends the run; a drive
            // known to be absent is only passed over.
            if (read != 0) return failures.stopAt(read);
            if (!present) {
                // A change that could not be made is a failure; a display
                // of the drives that exist is not.
                if (set) failures.note(-1);
                continue;
            }
            // The number typed by the user fills both id places of the key. The drive was found
            // present just above, so a miss here is an error that ends the run and not a skip.
            VdIdTdx lookup(number, number, 0xFFFF);
            if (rm->getVd(&lookup, &v.vd) != 0 || v.vd == nullptr) {
                PRINT_MESSAGE(0x35017, "VD object");
                return failures.stopAt(-1);
            }
            VdId* id = dynamic_cast<VdId*>(v.vd->getId());
            v.targetId = id != nullptr ? id->getTargetId() : number;
        }
        bool stop = false;
        // The status is noted before stop is looked at, so the result returned on a stop already
        // includes this drive's failure.
        failures.note(set ? changeItem(v, &stop) : showItem(v, &stop));
        if (stop) return failures.result();
    }
    return failures.result();
}

// ---------------------------------------------------------------------------
// -LDGetProp

int LdPropertyCp::showItem(const Visit& v, bool* stop) {
    VirtualDisk* vd = v.vd;
    // A failed read of one drive's property returns its status without touching *stop, so the next
    // drive is still shown. The run ends early only for an unknown item, or when the adapter does
    // not support the feature or its support cannot be read.
    switch (v.po->getActionId()) {
        case TOKEN_CACHE:
            return showCache(v);
        case TOKEN_ACCESS:
            return showAccess(v);
        case TOKEN_DSKCACHE: {
            U8 policy = 0;
            const int status = vd->getDiskCachePolicy(&policy);
            if (!readOk(status, v.displayId)) return status;
            PRINT_MESSAGE(0x32402, v.displayId, v.ldNumber, v.targetId);
            if (policy == 0) text("Disk's Default\n");
            if (policy == kDiskCacheEnabled) text("Enabled\n");
            if (policy == kDiskCacheDisabled) text("Disabled\n");
            return 0;
        }
        case TOKEN_NAME: {
            char* name = nullptr;
            const int status = vd->getName(&name);
            // A read that answers 0 but leaves no name counts as failed with -1, because the
            // message below needs a real string.
            if (!readOk(status, v.displayId) || name == nullptr) return status != 0 ? status : -1;
            PRINT_MESSAGE(0x32403, v.displayId, v.ldNumber, v.targetId, name);
            return 0;
        }
        case TOKEN_CONSISTENCY: {
            U8 consistent = 0;
            const int status = vd->getConsistentState(&consistent);
            if (!readOk(status, v.displayId)) return status;
            PRINT_MESSAGE(0x32006, v.ldNumber, v.targetId, consistent != 0 ? "Consistent" : "Inconsistent");
            return 0;
        }
        case TOKEN_PSPOLICY:
            return showPowerPolicy(v, stop);
        case TOKEN_DSBLPI:
            return showPi(v, stop);
        default:
            PRINT_MESSAGE(0x13);
            *stop = true;
            return -1;
    }
}

// Shows the policy in force, while changeItem() edits the default one, so the two can differ after
// a change. A byte of 0x65 reads as WriteBack (0x01), ReadAhead (0x04 without 0x08), Cached (0x20
// and 0x40 both set) and No Write Cache if bad BBU (0x10 clear).
int LdPropertyCp::showCache(const Visit& v) {
    U8 p = 0;
    const int status = v.vd->getCurrentCachePolicy(&p);
    if (!readOk(status, v.displayId)) return status;
    PRINT_MESSAGE(0x32400, v.displayId, v.ldNumber, v.targetId);
    text((p & kWriteBack) != 0 ? "WriteBack, " : "WriteThrough, ");
    const U8 read = p & (kReadAhead | kReadAdaptive);
    text(read == (kReadAhead | kReadAdaptive) ? "ReadAdaptive, "
         : read == kReadAhead                 ? "ReadAhead, "
                                              : "ReadAheadNone, ");
    const U8 cached = kAllowWriteCache | kAllowReadCache;
    // Both cache bits must be set to count as cached; 0x20 alone is shown as Direct.
    text((p & cached) == cached ? "Cached, " : "Direct, ");
    text((p & kWriteCacheBadBbu) != 0 ? "Write Cache OK if bad BBU" : "No Write Cache if bad BBU");
    line();
    return 0;
}

int LdPropertyCp::showAccess(const Visit& v) {
    VirtualDisk* vd = v.vd;
    // 0xFF matches none of the access codes, whereas a start value of 0 would read as Read/Write.
    U8 policy = 0xFF;
    U8 current = 0xFF;
    int status = vd->getAccessPolicy(&policy);
    if (status == 0) status = vd->getCurrentAccessPolicy(&current);
    if (!readOk(status, v.displayId)) return status;
    U8 blockedStatus = 0;
    // For such a drive the blocked status is not read at all, so the line giving a reason is left
    // out for it further down.
    const bool cacheLd = vd->isVdSSCD();
    if (!cacheLd) {
        status = vd->getAccessPolicyStatus(&blockedStatus);
        if (!readOk(status, v.displayId)) return status;
    }
    PRINT_MESSAGE(0x32401, v.displayId, v.ldNumber, v.targetId);
    if (policy == kAccessReadWrite) text("Read/Write\n");
    if (policy == kAccessReadOnly) text("ReadOnly\n");
    if (policy == kAccessBlocked) text("Blocked\n");
    if (current == kAccessReadWrite) text("Current Access Policy: Read/Write\n");
    if (current == kAccessReadOnly) text("Current Access Policy: ReadOnly\n");
    if (current == kAccessBlocked) text("Current Access Policy: Blocked\n");
    // The reason is given only when the drive is blocked now although its own setting is not.
    // Policy 0, current 3 and status 1 print Read/Write, then Blocked, then this line.
    // removeBlocked() tests the same three values.
    if (!cacheLd && current == kAccessBlocked && policy != kAccessBlocked && blockedStatus == 1)
        text("Reason for difference in Access Policy: Associated Quicktier - SSD Caching virtual drive is offline\n");
    line();
    return 0;
}

// Whether the adapter supports power saving is the same for each drive, so a failure or a no there
// ends the run. A failed read after that point concerns this visit and lets the run go on.
int LdPropertyCp::showPowerPolicy(const Visit& v, bool* stop) {
    U8 supported = 0;
    int status = v.adapter->isPsSupportedOnVDs(&supported);
    if (!readOk(status, v.displayId)) {
        *stop = true;
        return status;
    }
    if (supported == 0) {
        text("Adapter does not support Power savings on logical drives.\n");
        *stop = true;
        return -1;
    }
    U8 maxWithCache = 0;
    U8 defaultPolicy = 0xFF;
    U8 currentPolicy = 0xFF;
    // Each read is made only if the one before succeeded, so status holds the first failure and a
    // single readOk() reports it once. The adapter's answer is needed because the text of a policy
    // depends on it.
    status = v.adapter->getSupportPSMaxWithCache(&maxWithCache);
    if (status == 0) status = v.vd->getPowerPolicy(&defaultPolicy);
    if (status == 0) status = v.vd->getCurrentPowerSavingsPolicy(&currentPolicy);
    if (!readOk(status, v.displayId)) return status;
    line();
    PRINT_MESSAGE(0x32006, v.ldNumber, v.targetId, " ");
    line();
    line();
    text("Default power saving policy : ");
    text(VdDescriptionTdx::powerPolicyText(defaultPolicy, maxWithCache != 0));
    line();
    text("Current power saving policy : ");
    text(VdDescriptionTdx::powerPolicyText(currentPolicy, maxWithCache != 0));
    line();
    line();
    return 0;
}

int LdPropertyCp::showPi(const Visit& v, bool* stop) {
    U8 supported = 0;
    int status = v.adapter->isPISupported(&supported);
    if (!readOk(status, v.displayId)) {
        *stop = true;
        return status;
    }
    if (supported != 1) {
        line();
        text("This feature is not supported on Adapter");
        line();
        *stop = true;
        return -1;
    }
    // The start value falls outside 0 to 8 and would be shown as Unknown.
    U8 piType = 0xFF;
    status = v.vd->getDsblPIInfo(&piType);
    if (!readOk(status, v.displayId)) return status;
    PRINT_MESSAGE(0x32006, v.ldNumber, v.targetId, "");
    text("PI Enabled : ");
    if (piType == 0) {
        text(" No \n ");
    } else if (piType >= 1 && piType <= 7) {
        // Only types 1 to 7 reach this, so the text is 20 characters plus the terminator and fits.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, " Yes,PI with type %d\n", piType);
        text(buffer);
    } else if (piType == 8) {
        text(" Yes,Proprietary type\n");
    } else {
        text(" Unknown \n");
    }
    return 0;
}

// ---------------------------------------------------------------------------
// -LDSetProp

int LdPropertyCp::checkSsdMembers(const Visit& v) {
    bool block = false;
    int status = v.adapter->isBlockSSDWriteCacheChange(&block);
    if (status != 0) {
        text("Fail To Get Adapter blockSSDWriteCacheChange bit. AdpID = ");
        PRINT_MESSAGE(0x3, v.displayId);
        line();
        return status;
    }
    // An adapter that does not block the change needs no look at the member drives.
    if (!block) return 0;
    PdList members(32);
    status = v.rm->getPdListInLd(&members, static_cast<U8>(v.targetId & 0xFF));
    if (status != 0) {
        text("Fail To Get Pd List in LD. AdpID =");
        PRINT_MESSAGE(0x3, v.displayId);
        line();
        return status;
    }
    for (unsigned int i = 0; i < members.getCount(); ++i) {
        PhysicalDevice* pd = members.get(static_cast<unsigned char>(i));
        // Set afresh for each member, so that one drive's type never carries over to the next. A
        // single member answering 1 refuses the change for the logical drive.
        U8 media = 0xFF;
        if (pd != nullptr) pd->getPhyDeviceType(&media);
        if (media == 1) {
            text("Not Allowed To Change Disk Cache Policy. AdpID =");
            PRINT_MESSAGE(0x3, v.displayId);
            line();
            return -1;
        }
    }
    return 0;
}

// Lifts the block from a drive that is blocked now (3) while its own policy is something else and
// the blocked status is 1. The setter gets 1 when all drives were selected and 0 for a named one.
// The run ends at the first drive that fits, whether the call worked or not; with all drives
// selected the success message therefore names no single drive.
int LdPropertyCp::removeBlocked(const Visit& v, bool* stop) {
    VirtualDisk* vd = v.vd;
    U8 blockedStatus = 0;
    U8 policy = 0;
    U8 current = 0;
    int status = vd->getAccessPolicyStatus(&blockedStatus);
    if (status == 0) status = vd->getAccessPolicy(&policy);
    if (status == 0) status = vd->getCurrentAccessPolicy(&current);
    if (!readOk(status, v.displayId)) {
        *stop = true;
        return status;
    }
    if (policy != kAccessBlocked && current == kAccessBlocked && blockedStatus == 1) {
        status = vd->setRemoveBlockedAccess(v.all ? 1 : 0);
        if (status != 0) {
            PRINT_MESSAGE(0x32406, "Remove Blocked access ", v.displayId, v.ldNumber);
        } else if (v.all) {
            PRINT_MESSAGE(0x18, v.displayId, "Remove Blocked access is Success");
        } else {
            PRINT_MESSAGE(0x32405, "Remove Blocked access ", v.displayId, v.ldNumber, v.ldNumber);
        }
        *stop = true;
        return status;
    }
    // Drives that do not fit are passed over silently with 0, and the message appears once, at the
    // final visit, when no drive before it ended the run.
    if (v.last) {
        text("Access Policy is not Blocked on Vd object or SSCD is not Offline \n");
        *stop = true;
    }
    return 0;
}

// Hands back the firmware's status unchanged after printing its own message; the two known codes
// get a text of their own. changeItem() relies on that message and adds no general one.
int LdPropertyCp::disablePi(const Visit& v) {
    U8 supported = 0;
    int status = v.adapter->isPISupported(&supported);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, v.displayId, "LD properties");
        return status;
    }
    if (supported != 1) {
        line();
        text("This feature is not supported on Adapter");
        line();
        return -1;
    }
    status = v.vd->disablePI();
    if (status == 0) return 0;
    const char* why = status == kStatusInvalidCommand   ? "PI is not enabled on LD."
                      : status == kStatusDeviceNotFound ? "TargetId is invalid."
                                                        : "Set PI Disable Failed.";
    PRINT_MESSAGE(0x18, v.displayId, why);
    return status;
}

// The member check and removeBlocked() come before beginUpdate(), so a refusal there leaves no
// update begun. Failures up to the setter set *stop and end the run. A failing endUpdate() is
// reported and returned without *stop, so the remaining drives are still tried.
int LdPropertyCp::changeItem(const Visit& v, bool* stop) {
    VirtualDisk* vd = v.vd;
    const unsigned short item = v.po->getActionId();
    if (item == TOKEN_ENDSKCACHE || item == TOKEN_DISDSKCACHE) {
        // A refusal for one drive also ends the run for the drives after it.
        const int status = checkSsdMembers(v);
        if (status != 0) {
            *stop = true;
            return status;
        }
    }
    if (item == TOKEN_REMOVEBLOCKED) return removeBlocked(v, stop);

    if (vd->beginUpdate() != 0) {
        text("\nbeginUpdate() failed on Vd object\n");
        *stop = true;
        return -1;
    }
    U8 p = 0;
    // The cache setter takes the whole byte, so the present one is needed to keep the bits that
    // the item does not name. It is read for other items as well, so a failed read also ends a
    // change of name.
    if (vd->getDefaultCachePolicy(&p) != 0) {
        PRINT_MESSAGE(0x32404, v.displayId);
        *stop = true;
        return -1;
    }
    // Holds the text for the closing message. snprintf cuts at 119 characters, so after "name to "
    // at most 111 characters of a long drive name are shown, while setName() still gets the full
    // name.
    char change[kChangeTextRoom] = "";
    // The capture is by reference, so sizeof gives the array's 120 bytes and not the size of a
    // pointer.
    auto name = [&change](const char* t) { std::snprintf(change, sizeof change, "%s", t); };
    int s = 0;
    const PolicyChange* plain = plainChange(item);
    if (plain != nullptr) {
        s = setPlainChange(vd, *plain, p);
        name(plain->change);
    } else {
        switch (item) {
            case TOKEN_WB:
                // With the immediate option the check comes first, and a refusal sets s to -1, so
                // the policy stays unset and the run ends. Without it the policy is set first and
                // the check only adds message 0x3240d; s stays 0 and the update goes on to
                // endUpdate().
                if (v.po->getImmediateWB()) {
                    if (CheckCachePolicyImmediate(vd, v.cpController) != 0) {
                        s = -1;
                    } else {
                        // Only bit 0x01 is added, so 0x64 becomes 0x65; unlike TOKEN_FORCEDWB this
                        // leaves the bad-battery bit as it was.
                        s = vd->setdefaultCachePolicy(static_cast<U8>(p | kWriteBack));
                        name("Write Policy to WriteBack");
                    }
                } else {
                    s = vd->setdefaultCachePolicy(static_cast<U8>(p | kWriteBack));
                    name("Write Policy to WriteBack");
                    if (s == 0 && CheckCachePolicyImmediate(vd, v.cpController) != 0)
                        PRINT_MESSAGE(0x3240d, v.displayId);
                }
                break;
            case TOKEN_NAME: {
                const char* ldName = v.po->getLdName();
                // A missing name is passed on as an empty string, because neither the setter nor
                // the %s below is to get a null pointer.
                s = vd->setName(ldName != nullptr ? ldName : "");
                std::snprintf(change, sizeof change, "name to %s", ldName != nullptr ? ldName : "");
                break;
            }
            case TOKEN_CONSISTENT:
                s = vd->setConsistentState(1);
                name("target Consistent");
                break;
            case TOKEN_INCONSISTENT:
                s = vd->setConsistentState(0);
                name("target Inconsistent");
                break;
            case TOKEN_DSBLPI:
                s = disablePi(v);
                if (s != 0) {
                    // Its own message is printed; the run ends with the status.
                    *stop = true;
                    return s;
                }
                name("PI Disabled");
                break;
            default:
                PRINT_MESSAGE(0x13);
                *stop = true;
                return -1;
        }
    }
    // The setter's own status is not passed on: the caller gets -1 after the general message.
    if (s != 0) {
        PRINT_MESSAGE(0x32404, v.displayId);
        *stop = true;
        return -1;
    }
    // Reached only after a setter that answered 0. The drive's outcome is this status, and the
    // success message, with the change text, waits for it.
    s = vd->endUpdate();
    if (s == 0) {
        PRINT_MESSAGE(0x32405, change, v.displayId, v.ldNumber, v.targetId);
    } else {
        PRINT_MESSAGE(0x32406, change, v.displayId, v.ldNumber);
    }
    return s;
}
