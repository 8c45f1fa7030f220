#include "ForeignCfgCp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Adapter.h"
#include "Array.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "DiskGroup.h"
#include "FirstFailure.h"
#include "ForeignCfgParsedObject.h"
#include "ForeignCfgParser.h"
#include "ListedDrive.h"
#include "OstError.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "SecretText.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_LOCK_KEY.h"

static CpRegistration<ForeignCfgCp> gForeignCfgCpReg;

namespace {

const unsigned char kAll = ForeignCfgParser::kAllConfigs;
// The OEM whose adapters take a pass phrase in place of a security key.
const int kPassPhraseOem = 2;
// The longest key or pass phrase the firmware's field holds.
const int kMaxKeyLength = static_cast<int>(_CV_CTRL_LOCK_KEY_PASSPHRASE::kMaxText);
// A logical drive that could not be given a target id of its own.
const int kNoTargetId = 0xFF;

int failed(int status) { return status != 0 ? status : -1; }

int targetIdOf(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    return id != nullptr ? id->getTargetId() : 0;
}

// The steps of a view's walk that the display and the import check share;
// each prints its message when it fails and answers 0, -1 or the model's
// status. The list `get` gives of `owner`:
template <class Owner, class List>
int listOf(Owner* owner, int (Owner::*get)(List**), const char* what, List** list) {
    *list = nullptr;
    const int status = owner != nullptr ? (owner->*get)(list) : -1;
    if (status != 0 || *list == nullptr) {
        PRINT_MESSAGE(0x35017, what);
        return failed(status);
    }
    return 0;
}

int arraysOf(DiskGroup* dg, ReArrayList** arrays) { return listOf(dg, &DiskGroup::getArrayList, "Array List", arrays); }
int vdsOf(Array* array, VdList** vds) { return listOf(array, &Array::getVdList, "VD", vds); }
int pdsOf(Array* array, PdList** pds) { return listOf(array, &Array::getPdList, "PD", pds); }

int arrayAt(ReArrayList* arrays, unsigned int index, Array** array) {
    *array = arrays->get(static_cast<unsigned char>(index));
    if (*array == nullptr) {
        PRINT_MESSAGE(0x35017, "Array");
        return -1;
    }
    return 0;
}

// Array `index` of a group and whether it is missing ("(Missing Span)").
int openArray(ReArrayList* arrays, unsigned int index, Array** array, bool* missing) {
    *missing = false;
    int status = arrayAt(arrays, index, array);
    if (status == 0) status = (*array)->isArrMissing(missing);
    if (status == 0 && *missing) PRINT_MESSAGE(0x1, "(Missing Span)\n");
    return status;
}

int vdAt(VdList* vds, unsigned int index, VirtualDisk** vd) {
    *vd = vds->get(static_cast<unsigned char>(index));
    if (*vd == nullptr) {
        PRINT_MESSAGE(0x35017, "VD");
        return -1;
    }
    return 0;
}

// The adapter a view is checked against: 0, or -1 after its message.
int adapterOf(CpController* cpController, Adapter** adapter) {
    CpOpening opening(cpController, static_cast<ParsedObject*>(nullptr));
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    *adapter = opening.getAdapter();
    return 0;
}

// The opening of a view's walk: its drive groups and the adapter, and with
// `verdicts` whether the view holds more logical drives than the adapter
// may have (message 0x35060). 0, or -1 after the message of the step.
int openView(RmCfg* view, CpController* cpController, bool verdicts, DgList** dgs, bool* exceeded) {
    *exceeded = false;
    if (view == nullptr) return -1;
    *dgs = view->getDgList();
    if (*dgs == nullptr) {
        PRINT_MESSAGE(0x30024);
        return -1;
    }
    Adapter* adapter = nullptr;
    if (adapterOf(cpController, &adapter) != 0) return -1;
    if (!verdicts) return 0;
    VdList* vds = view->getVdList();
    if (vds == nullptr) {
        PRINT_MESSAGE(0x30025);
        return -1;
    }
    U8 maxVds = 0;
    if (adapter->getMaxAllowedVd(&maxVds) == 0 && maxVds < vds->getCount()) {
        PRINT_MESSAGE(0x35060);
        *exceeded = true;
    }
    return 0;
}

// The group's heading: "SPANNED " for two arrays or more, else by array 0's
// first logical drive ("QUICKTIER " for an SSD-cache drive).
struct GroupNumbers {
    int regular = 0;
    int spanned = 0;
    int cache = 0;
};

int printGroupHeader(ReArrayList* arrays, GroupNumbers* numbers) {
    if (arrays->getCount() >= 2) {
        PRINT_MESSAGE(0x35012, "SPANNED ", numbers->spanned++);
        return 0;
    }
    Array* array = nullptr;
    int status = arrayAt(arrays, 0, &array);
    VdList* vds = nullptr;
    if (status == 0) status = vdsOf(array, &vds);
    if (status != 0) return status;
    VirtualDisk* first = vds->getCount() > 0 ? vds->get(0) : nullptr;
    if (first != nullptr && first->isVdSSCD())
        PRINT_MESSAGE(0x35012, "QUICKTIER ", numbers->cache++);
    else
        PRINT_MESSAGE(0x35012, "", numbers->regular++);
    return 0;
}

// Whether a member of a foreign array is missing: the drive list does not
// name it and the firmware does not know it. A member whose information
// cannot be read is not missing: the drive block reports it.
bool isMissingMember(PhysicalDevice* pd, int displayId) {
    std::string unread;
    if (ListedDrive::readInfo(displayId, pd, &unread) != 0) return false;
    bool missing = false;
    return pd->isPdMissing(&missing) == 0 && missing;
}

// The import verdicts of one logical drive of an array; -1 when a value
// cannot be read.
int printVerdicts(VirtualDisk* vd, PdList* pds, bool arrayMissing, bool exceeded, int displayId) {
    if (!exceeded && targetIdOf(vd) == kNoTargetId) {
        U8 state = 0;
        if (vd->getState(&state) != 0) return -1;
        if (state != 0) PRINT_MESSAGE(0x35061);
    }
    U8 level = 0;
    if (vd->getPrl(&level) != 0) return -1;
    if (arrayMissing || pds == nullptr) return 0;
    for (unsigned int d = 0; d < pds->getCount(); ++d) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(d));
        if (pd == nullptr) return -1;
        if (isMissingMember(pd, displayId)) {
            PRINT_MESSAGE(level == 1 ? 0x35063 : 0x35066);
            break;
        }
    }
    return 0;
}

// The drive block of an array: each member's description, "missing" for a
// member the firmware does not know, or the message of a member whose
// information cannot be read (the block goes on). 0, the first such read's
// status, or -1 without a drive object.
int printDrives(PdList* pds, bool enhanced, int displayId) {
    PRINT_MESSAGE(0x3501C);
    FirstFailure failures;
    for (unsigned int d = 0; d < pds->getCount(); ++d) {
        PRINT_MESSAGE(0x3501D, static_cast<int>(d));
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(d));
        if (pd == nullptr) return failures.stopAt(-1);
        std::string unread;
        if (failures.note(ListedDrive::readInfo(displayId, pd, &unread)) != 0) {
            PRINT_MESSAGE(0x1, unread.c_str());
            continue;
        }
        bool missing = false;
        if (pd->isPdMissing(&missing) == 0 && missing) {
            PRINT_MESSAGE(0x3501E);
            continue;
        }
        PRINT_MESSAGE(0x1, pd->toString().c_str());
        PRINT_MESSAGE(0x1, pd->toString1().c_str());
        PRINT_MESSAGE(0x1, pd->toString2().c_str());
        if (enhanced && pd->isStale()) PRINT_MESSAGE(0x35062);
    }
    return failures.result();
}

// The foreign drives that belong to no array of the combined view, each
// with the explanation of the conflict.
void printOrphans(RaidManager* rm) {
    PdList* orphans = new PdList();
    if (rm->getOrphanPdList(orphans) == 0) {
        for (unsigned int i = 0; i < orphans->getCount(); ++i) {
            PhysicalDevice* pd = orphans->get(static_cast<unsigned char>(i));
            U16 enclosure = 0;
            U8 slot = 0;
            if (pd == nullptr || pd->getEnclDeviceId(&enclosure) != 0 || pd->getSlotNumber(&slot) != 0) continue;
            PRINT_MESSAGE(0x33007, getEnclIdStr(enclosure), static_cast<int>(slot));
            PRINT_MESSAGE(0x35064);
        }
    }
    delete orphans;
}

// The device ids of the drives the model holds as locked.
std::vector<U16> lockedDrives(RaidManager* rm) {
    std::vector<U16> ids;
    PdList* drives = nullptr;
    if (rm->getPdList(&drives) != 0 || drives == nullptr) return ids;
    for (unsigned int i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        bool locked = false;
        U16 deviceId = 0;
        if (pd != nullptr && pd->isLocked(&locked) == 0 && locked && pd->getDeviceId(&deviceId) == 0)
            ids.push_back(deviceId);
    }
    return ids;
}

// A drive by its place: enclosure and slot.
struct DrivePlace {
    U16 enclosure;
    U8 slot;
};

// The drives a foreign configuration's view names: the members of its
// arrays (not a missing row) and its spares.
std::vector<U16> drivesOf(RmCfg* view) {
    std::vector<U16> ids;
    const _CV_CONFIG_DATA* cfg = view != nullptr ? view->getFrnCfg() : nullptr;
    if (cfg == nullptr) return ids;
    for (unsigned int k = 0; k < cfg->arrayCount; ++k) {
        const _CV_ARRAY* a = cfg->arrayAt(k);
        for (unsigned int m = 0; m < a->numDrives && m < 32; ++m)
            if (a->pd[m].ref.deviceId != 0xFFFF) ids.push_back(a->pd[m].ref.deviceId);
    }
    for (unsigned int k = 0; k < cfg->sparesCount; ++k) ids.push_back(cfg->spareAt(k)->ref.deviceId);
    return ids;
}

// The places of the drives `ids` names, in the model's order.
std::vector<DrivePlace> placesOf(RaidManager* rm, const std::vector<U16>& ids) {
    std::vector<DrivePlace> places;
    PdList* drives = nullptr;
    if (ids.empty() || rm->getPdList(&drives) != 0 || drives == nullptr) return places;
    for (unsigned int i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        U16 deviceId = 0;
        DrivePlace place{0, 0};
        if (pd == nullptr || pd->getDeviceId(&deviceId) != 0 || pd->getEnclDeviceId(&place.enclosure) != 0 ||
            pd->getSlotNumber(&place.slot) != 0)
            continue;
        if (std::find(ids.begin(), ids.end(), deviceId) != ids.end()) places.push_back(place);
    }
    return places;
}

// The drives of `lockedBefore` that the model no longer holds as locked.
std::vector<DrivePlace> unlockedDrives(RaidManager* rm, const std::vector<U16>& lockedBefore) {
    if (lockedBefore.empty()) return {};
    const std::vector<U16> lockedNow = lockedDrives(rm);
    std::vector<U16> unlocked;
    for (U16 id : lockedBefore)
        if (std::find(lockedNow.begin(), lockedNow.end(), id) == lockedNow.end()) unlocked.push_back(id);
    return placesOf(rm, unlocked);
}

// After a command that failed: the drives the key unlocked, which it does
// not lock again.
void printUnlocked(const std::vector<DrivePlace>& unlocked, int displayId) {
    if (unlocked.empty()) return;
    PRINT_MESSAGE(0x3506F, displayId);
    for (const DrivePlace& d : unlocked) PRINT_MESSAGE(0x33007, getEnclIdStr(d.enclosure), static_cast<int>(d.slot));
}

// What an import that failed may owe to drive security.
void printSecurityHint(bool securityEnabled, bool keyAssigned, bool keyFailed, int displayId) {
    if (!securityEnabled) return;
    if (keyFailed)
        PRINT_MESSAGE(0x36084, displayId);
    else if (!keyAssigned)
        PRINT_MESSAGE(0x36103);
}

// The passes of one command over the foreign configurations, one a
// configuration (or one for all of them at once), and what they share: the
// model, the adapter's answers, the drives a key unlocked and the
// command's result. The first failure of a pass stays the result; a later
// pass that succeeds does not turn it back to 0. The error word of that
// failure is kept with it, so that the exit code names it and not a later
// firmware answer.
class ForeignPasses {
public:
    // What the walk does after a pass.
    enum Next { kGoOn, kStop };

    ForeignPasses(ForeignCfgCp* cp, CpController* cpController, RaidManager* rm, Adapter* adapter, int id)
        : cp_(cp), cpController_(cpController), rm_(rm), adapter_(adapter), id_(id) {}

    bool enhanced = false;
    bool securityEnabled = false;
    bool keyAssigned = false;
    bool keyFailed = false;
    unsigned char index = kAll;
    int count = 0;
    std::vector<DrivePlace> unlocked;

    // One configuration as the drives hold it (-Dsply: a view that cannot
    // be read ends the walk) or as it would be imported (-Preview: the walk
    // goes on).
    Next show(int i, bool afterImport) {
        RmCfg* view = nullptr;
        const int status = rm_->getFrnRmCfg(&view, static_cast<unsigned char>(i), afterImport ? 1 : 0);
        if (status != 0) {
            PRINT_MESSAGE(0x35034, i, id_);
            keepWorst(status);
            return afterImport ? kGoOn : kStop;
        }
        PRINT_MESSAGE(afterImport ? 0x35036 : 0x35035, i, id_);
        if (view != nullptr) keepWorst(cp_->displayCfg(view, cpController_, false));
        delete view;
        return kGoOn;
    }

    // All of them combined through the enhanced interface, with the drives
    // that conflict.
    Next previewAll() {
        RmCfg* view = nullptr;
        const int status = rm_->getFrnRmCfg(&view, kAll, 1);
        if (status != 0) {
            PRINT_MESSAGE(0x3503D, id_);
            keepWorst(status);
            return kGoOn;
        }
        PRINT_MESSAGE(0x3503E, id_);
        if (view != nullptr) keepWorst(cp_->displayCfg(view, cpController_, true));
        printOrphans(rm_);
        delete view;
        return kStop;
    }

    // All at once through the enhanced interface; otherwise one
    // configuration a pass, each import moving the later ones down by one,
    // as the clear does.
    Next import(int i) {
        const bool allAtOnce = enhanced && index == kAll;
        const unsigned char which =
            allAtOnce ? kAll : static_cast<unsigned char>(index != kAll ? index : i - imported_);
        RmCfg* view = nullptr;
        int status = rm_->getFrnRmCfg(&view, which, 1);
        if (status != 0) {
            PRINT_MESSAGE(0x3503D, id_);
            keepWorst(status);
            return kGoOn;
        }
        // The drives the import leaves out: the firmware takes only drives
        // that are still free and idle, and the view as imported shows the
        // others' rows missing.
        const std::vector<U16> leftOut = leftOutOf(allAtOnce, which, drivesOf(view));
        // A configuration without logical drives and spares has no view to
        // check; the firmware decides on its import.
        if (view != nullptr) {
            const int checked = cp_->isPISupported(view, cpController_, &piAllowed_);
            delete view;
            if (checked != 0) {
                keepWorst(checked);
                return kStop;
            }
        }
        U8 controllerPi = 0;
        adapter_->isPISupported(&controllerPi);
        if (!piAllowed_ && controllerPi == 0)
            PRINT_MESSAGE(0x1, "Controller is unable to import PI enable foreign configuration \n");
        status = rm_->importFrnCfg(which);
        keepWorst(status);
        if (status == 0 || status == -2) {
            if (allAtOnce)
                PRINT_MESSAGE(0x3503C, id_);
            else
                PRINT_MESSAGE(0x35038, i, id_);
            if (status == -2) PRINT_MESSAGE(0x36067);
            // Each drive left out is named, with why, as the preview names
            // the drives in conflict.
            for (const DrivePlace& d : placesOf(rm_, leftOut)) {
                PRINT_MESSAGE(0x33007, getEnclIdStr(d.enclosure), static_cast<int>(d.slot));
                PRINT_MESSAGE(0x35064);
            }
            ++imported_;
        } else {
            printSecurityHint(securityEnabled, keyAssigned, keyFailed, id_);
            if (allAtOnce)
                PRINT_MESSAGE(0x3503B, id_);
            else
                PRINT_MESSAGE(0x35037, i, id_);
        }
        return allAtOnce ? kStop : kGoOn;
    }

    // The drives of the configurations an import takes (`which`, or every
    // one of them) as the drives hold them that `comingIn` lacks.
    std::vector<U16> leftOutOf(bool allAtOnce, unsigned char which, const std::vector<U16>& comingIn) {
        std::vector<U16> out;
        const int first = allAtOnce ? 0 : which;
        const int last = allAtOnce ? count - 1 : which;
        for (int k = first; k <= last; ++k) {
            RmCfg* stored = nullptr;
            if (rm_->getFrnRmCfg(&stored, static_cast<unsigned char>(k), 0) == 0) {
                for (U16 id : drivesOf(stored))
                    if (std::find(comingIn.begin(), comingIn.end(), id) == comingIn.end() &&
                        std::find(out.begin(), out.end(), id) == out.end())
                        out.push_back(id);
            }
            delete stored;
        }
        return out;
    }

    Next clear(int i) {
        const int status = rm_->clearFrnCfg(static_cast<unsigned char>(i - cleared_));
        keepWorst(status);
        if (status != 0) {
            PRINT_MESSAGE(0x35039, i, id_);
        } else {
            PRINT_MESSAGE(0x3503A, i, id_);
            ++cleared_;
        }
        return kGoOn;
    }

    void keepWorst(int status) {
        if (result_ != 0 || status == 0) return;
        result_ = status;
        resultWord_ = GET_OSTERROR();
        SET_OSTERROR(resultWord_);
    }

    // The command's result; a command that failed names the drives the key
    // unlocked.
    int finish() {
        if (result_ != 0) printUnlocked(unlocked, id_);
        if (result_ != 0) SET_OSTERROR(resultWord_);
        return result_;
    }

private:
    ForeignCfgCp* cp_;
    CpController* cpController_;
    RaidManager* rm_;
    Adapter* adapter_;
    int id_;
    int result_ = 0;
    unsigned int resultWord_ = 0;
    int cleared_ = 0;
    int imported_ = 0;
    bool piAllowed_ = true;
};

// The key handed to the controller to unlock the secured drives, and the
// snapshot refreshed to see them: 0, or the failure after its message.
int unlockWithKey(RaidManager* rm, Adapter** adapter, const ForeignCfgParsedObject& po, bool securityEnabled, int id,
                  std::vector<DrivePlace>* unlocked) {
    if (!securityEnabled) {
        PRINT_MESSAGE(0x36101, id);
        return -1;
    }
    // A longer key is refused, never cut: a cut key is another key.
    if (po.getSecurityKey().length() > kMaxKeyLength) {
        PRINT_MESSAGE(0x36120, po.optPassphrase_ == ForeignCfgParser::kPassPhrase ? "Passphrase" : "Security Key");
        return -1;
    }
    SecretText key(po.getSecurityKey());
    const std::vector<U16> lockedBefore = lockedDrives(rm);
    int status = (*adapter)->lockKeyFromEscrow(key);
    if (status != 0) {
        PRINT_MESSAGE(0x35067, id);
        return status;
    }
    // The drives the key unlocked are seen from now on; the refresh
    // replaces the adapter object too.
    rm->initialize();
    *adapter = nullptr;
    status = rm->getAdapter(adapter);
    if (status != 0 || *adapter == nullptr) {
        PRINT_MESSAGE(0x30023, id);
        return failed(status);
    }
    *unlocked = unlockedDrives(rm, lockedBefore);
    return 0;
}

// The passes the action makes over the configurations the firmware
// counts; the command's result.
int runPasses(RaidManager* rm, unsigned short action, int id, ForeignPasses& passes) {
    // A count the firmware could not give (the scan failed) or that does not
    // fit an index is a failure, not a number of passes.
    const int count = rm->getFrnCfgCount();
    if (count < 0 || count > kAll) {
        PRINT_MESSAGE(0x3503D, id);
        printUnlocked(passes.unlocked, id);
        return -1;
    }
    if (count == 0) {
        PRINT_MESSAGE(0x35031, id);
        return 0;
    }
    if (action == TOKEN_SCAN) {
        PRINT_MESSAGE(0x35032, count, id);
        return 0;
    }
    passes.count = count;
    const unsigned char index = passes.index;
    if (index != kAll && index >= count) {
        PRINT_MESSAGE(0x35033, static_cast<int>(index), id);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (index != kAll && i != index) continue;
        ForeignPasses::Next next = ForeignPasses::kStop;
        if (action == TOKEN_DSPLY) {
            next = passes.show(i, false);
        } else if (action == TOKEN_PREVIEW && passes.enhanced && index == kAll) {
            next = passes.previewAll();
        } else if (action == TOKEN_PREVIEW) {
            next = passes.show(i, true);
        } else if (action == TOKEN_IMPORT) {
            next = passes.import(i);
        } else if (action == TOKEN_CLEAR) {
            next = passes.clear(i);
        } else {
            passes.keepWorst(-1);
        }
        if (next == ForeignPasses::kStop) break;
    }
    return passes.finish();
}

}  // namespace

bool ForeignCfgCp::changesController(const ParsedObject& po) {
    const ForeignCfgParsedObject* foreign = dynamic_cast<const ForeignCfgParsedObject*>(&po);
    if (foreign == nullptr) return true;
    const unsigned short action = foreign->getActionId();
    return action == TOKEN_IMPORT || action == TOKEN_CLEAR || foreign->getSecurityKey().length() > 0;
}

int ForeignCfgCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    ForeignCfgParsedObject* po = opening.parsedObject<ForeignCfgParsedObject>("ForeignCfgParsedObject *");
    if (po == nullptr) return -1;
    const int id = po->getDisplayControllerId();

    RaidManager* rm = opening.controller() != nullptr ? RaidManager::getInstance(opening.controller()) : nullptr;
    if (rm == nullptr) {
        PRINT_MESSAGE(0x1, "\nFailed to get RM instance\n");
        return -1;
    }
    rm->initialize();
    Adapter* adapter = nullptr;
    int status = rm->getAdapter(&adapter);
    if (status != 0) {
        PRINT_MESSAGE(0x30023, id);
        return status;
    }
    if (adapter == nullptr) {
        PRINT_MESSAGE(0x36017, id, "Foreign Config");
        return -1;
    }

    int oem = 0;
    adapter->getOem(&oem);
    if ((po->optPassphrase_ == ForeignCfgParser::kPassPhrase && oem != kPassPhraseOem) ||
        (po->optPassphrase_ == ForeignCfgParser::kSecurityKey && oem == kPassPhraseOem)) {
        PRINT_MESSAGE(0x1, "Invalid input\n");
        return -1;
    }

    bool securityEnabled = false, keyAssigned = false, keyFailed = false;
    adapter->isSecurityEnabled(&securityEnabled);
    if (securityEnabled) {
        adapter->isLockKeyAssigned(&keyAssigned);
        adapter->isLockKeyFailed(&keyFailed);
    }
    bool enhanced = false;
    status = adapter->isNewFrnCfgAPISupported(&enhanced);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, id, "Foreign Config");
        return status;
    }

    // The drives the key unlocked: an import that then fails names them.
    std::vector<DrivePlace> unlocked;
    if (po->getSecurityKey().length() > 0) {
        status = unlockWithKey(rm, &adapter, *po, securityEnabled, id, &unlocked);
        if (status != 0) return status;
        // The key's unlock was the only change of a display: it goes on
        // without the controller's lock, so that no other run waits while
        // its pages wait at a prompt.
        const unsigned short action = po->getActionId();
        if (action != TOKEN_IMPORT && action != TOKEN_CLEAR) cpController->releaseHostLock();
    }

    ForeignPasses passes(this, cpController, rm, adapter, id);
    passes.enhanced = enhanced;
    passes.securityEnabled = securityEnabled;
    passes.keyAssigned = keyAssigned;
    passes.keyFailed = keyFailed;
    passes.index = po->getIndex();
    passes.unlocked = unlocked;
    return runPasses(rm, po->getActionId(), id, passes);
}

int ForeignCfgCp::displayCfg(RmCfg* rmCfgPtr, CpController* cpControllerPtr, bool enhanced) {
    DgList* dgs = nullptr;
    bool exceeded = false;
    if (openView(rmCfgPtr, cpControllerPtr, enhanced, &dgs, &exceeded) != 0) return -1;
    const int displayId = CpOpening(cpControllerPtr, static_cast<ParsedObject*>(nullptr)).displayId();
    // A member whose information cannot be read is reported where it
    // stands; the view is shown whole and ends with the first such status.
    FirstFailure unread;
    PRINT_MESSAGE(0x35011, static_cast<int>(dgs->getCount()));
    GroupNumbers numbers;
    for (unsigned int g = 0; g < dgs->getCount(); ++g) {
        DiskGroup* dg = dgs->get(static_cast<unsigned char>(g));
        ReArrayList* arrays = nullptr;
        int status = arraysOf(dg, &arrays);
        if (status == 0) status = printGroupHeader(arrays, &numbers);
        if (status != 0) return unread.stopAt(status);
        PRINT_MESSAGE(0x1, dg->toString().c_str());
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            PRINT_MESSAGE(0x35018, static_cast<int>(a));
            Array* array = nullptr;
            bool missing = false;
            status = openArray(arrays, a, &array, &missing);
            PdList* pds = nullptr;
            if (status == 0 && !missing) status = pdsOf(array, &pds);
            VdList* vds = nullptr;
            if (status == 0) status = vdsOf(array, &vds);
            if (status != 0) return unread.stopAt(status);
            for (unsigned int v = 0; v < vds->getCount(); ++v) {
                VirtualDisk* vd = nullptr;
                if (vdAt(vds, v, &vd) != 0) return unread.stopAt(-1);
                const char* prefix = vd->isVdSSCD() ? "Quicktier " : "";
                if (v == 0) PRINT_MESSAGE(0x35019, prefix);
                PRINT_MESSAGE(0x3501A, prefix, static_cast<int>(v), targetIdOf(vd));
                PRINT_MESSAGE(0x1, vd->toString().c_str());
                if (enhanced && printVerdicts(vd, pds, missing, exceeded, displayId) != 0) return unread.stopAt(-1);
            }
            if (!missing) {
                status = unread.note(printDrives(pds, enhanced, displayId));
                if (status == -1) return unread.result();
            }
        }
    }
    return unread.result();
}

int ForeignCfgCp::isPISupported(RmCfg* rmCfgPtr, CpController* cpControllerPtr, bool* enhanced) {
    if (enhanced == nullptr) return -1;
    DgList* dgs = nullptr;
    bool exceeded = false;
    if (openView(rmCfgPtr, cpControllerPtr, *enhanced, &dgs, &exceeded) != 0) return -1;
    for (unsigned int g = 0; g < dgs->getCount(); ++g) {
        ReArrayList* arrays = nullptr;
        int status = arraysOf(dgs->get(static_cast<unsigned char>(g)), &arrays);
        if (status != 0) return status;
        for (unsigned int a = 0; a < arrays->getCount(); ++a) {
            Array* array = nullptr;
            bool missing = false;
            status = openArray(arrays, a, &array, &missing);
            VdList* vds = nullptr;
            if (status == 0) status = vdsOf(array, &vds);
            if (status != 0) return status;
            for (unsigned int v = 0; v < vds->getCount(); ++v) {
                VirtualDisk* vd = nullptr;
                if (vdAt(vds, v, &vd) != 0) return -1;
                // A protection-information type other than 0: the drive
                // needs a controller that supports it.
                U8 piType = 0;
                status = vd->getDsblPIInfo(&piType);
                if (status != 0) return status;
                if (piType != 0) *enhanced = false;
            }
        }
    }
    return 0;
}
