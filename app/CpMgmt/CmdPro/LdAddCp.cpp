/*
 * Turns the drive lists of the command line into logical drives. process checks the request,
 * resolves the addresses into userPdListListPtr_ and asks the RAID manager which drive group those
 * drives form. Without a group, cfgOnNewArray makes the first logical drive and the loop adds the
 * others through cfgOnFreeSpace; with one, the loop makes them all. After a creation the snapshot
 * is stale, so the manager is refreshed and both the drive lists and the group are looked up again
 * before the next. Logical drives already made stay when a later step fails.
 */
#include "LdAddCp.h"

#include <memory>
#include <new>

#include "Adapter.h"
#include "CfgAddParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "Pause.h"
#include "Logger.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "UnConfiguredVd.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxAppLogDebugStrings.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

// Nothing refers to this object by name; it is there for what its construction does at program
// start.
static CpRegistration<LdAddCp> gLdAddCpReg;

// Static, so a replacement holds for all processors of the process until it is put back.
CpSpinUp::PauseFunction LdAddCp::pause_ = &waitSeconds;

namespace {

// Stands for "no logical drive to follow". LdAddCpFreeSpace.cpp defines the same value for
// chooseSegment, which then takes the first free segment; the two must stay equal.
const U8 kNotGiven = 0xFF;
const U8 kPsMaximum = 2;
const U8 kPsMaximumWithoutCaching = 6;
const U8 kSolidState = 1;

// The command's result of each code of the drive-group lookup.
const int cfg_msgID_Array[13] = {0, 11, 38, 3, 3, 3, 3, 3, 3, 9, 3, 3, 3};

bool isShielded(U16 state) {
    return state == kPdUnconfiguredShielded || state == kPdHotSpareShielded || state == kPdConfiguredShielded;
}

// The command's result after a step that does not end it: a failure stays
// the result; a later success never turns it back to 0.
void keepWorst(int* result, int step) {
    // The first failure wins, not the lowest number: once -2 is kept, a later -1 leaves it at -2.
    if (*result == 0) *result = step;
}

// The outcome of one creation: true when it ends the command (its message
// printed). A logical drive the operating system was not told of (-2) or
// that did not join the SSD cache (-3) exists: the command goes on, and
// the failure stays its result.
bool creationFailed(int status, int displayId, int* result) {
    if (status == -2) {
        PRINT_MESSAGE(0x36067);
        keepWorst(result, -2);
    } else if (status == -3) {
        // The result becomes -1, not -3, and nothing is printed here.
        keepWorst(result, -1);
    } else if (status != 0) {
        // *result is left alone on this path; the caller must take the status itself as its
        // result.
        PRINT_MESSAGE(0x35073, displayId);
        return true;
    }
    return false;
}

// Clearing the pointer lets the exit paths call this again, or before an id was ever received,
// since deleting null does nothing.
void releaseId(VdId** id) {
    delete *id;
    *id = nullptr;
}

}  // namespace

LdAddCp::LdAddCp() : userPdListListPtr_(nullptr) {}

LdAddCp::~LdAddCp() { freeUserPdList(); }

// Runs before each rebuild as well as at destruction, so the pointer must end up null. The lists
// are deleted here; the drives in them belong to the RAID manager.
void LdAddCp::freeUserPdList() {
    if (userPdListListPtr_ == nullptr) return;
    for (unsigned i = 0; i < userPdListListPtr_->getCount(); ++i)
        delete userPdListListPtr_->get(static_cast<unsigned char>(i));
    delete userPdListListPtr_;
    userPdListListPtr_ = nullptr;
}

// Codes 1 to 12 select both the message and the result: code 2 prints 0x35052 and returns 38, code
// 9 prints 0x35059 and returns 9. Another code would index past the table or pick its unused entry
// 0, so it gets the general failure message and 3.
int LdAddCp::reportDgCode(int code, int displayId) {
    if (code < 1 || code > 12) {
        PRINT_MESSAGE(0x35073, displayId);
        return 3;
    }
    PRINT_MESSAGE(0x35050u + static_cast<unsigned>(code));
    return cfg_msgID_Array[code];
}

int LdAddCp::createUserPdList(CpController* ctrl, ParsedObject* parsedObject) {
    CfgAddParsedObject* po = dynamic_cast<CfgAddParsedObject*>(parsedObject);
    if (po == nullptr) return -1;
    // The old lists go first, because their drive pointers may predate a refresh of the manager. A
    // failure further down can leave the member null or holding only the spans finished so far.
    freeUserPdList();
    allSSDs = false;
    anySSD = false;
    CfgPdListList* spans = po->getPdListList();
    if (spans == nullptr) return -1;
    userPdListListPtr_ = new (std::nothrow) PdListList(4);
    if (userPdListListPtr_ == nullptr) {
        PRINT_MESSAGE(0x14, "Pd List");
        return -1;
    }
    unsigned previous = 0;
    for (unsigned s = 0; s < spans->getCount(); ++s) {
        CfgPdList* span = spans->get(static_cast<unsigned char>(s));
        std::unique_ptr<PdList> drives(new (std::nothrow) PdList(4));
        if (drives == nullptr || span == nullptr) {
            PRINT_MESSAGE(0x14, "Pd List");
            return -1;
        }
        const unsigned entries = span->getCount();
        // Spans must be equally long: lists of 3 and 4 drives end here with 9. No message is
        // printed at this point; process adds the general one.
        if (s > 0 && entries != previous) return 9;
        previous = entries;
        unsigned solidState = 0;
        U16 missingEncl = 0;
        U8 missingSlot = 0;
        for (unsigned e = 0; e < entries; ++e) {
            const PdIdListObject* entry = span->get(static_cast<unsigned char>(e));
            U16 encl = 0;
            PhysicalDevice* pd = nullptr;
            const int resolved =
                ListedDrive::look(*this, ctrl, rmPtr_, entry->getenclId(), entry->getslotId(), &encl, &pd);
            if (resolved != 0) return resolved;
            // An address that resolves but has no drive ends the span early. Its enclosure and
            // slot are kept for the message after the loop, which recognises the case by the list
            // being shorter than the entries.
            if (pd == nullptr) {
                missingEncl = encl;
                missingSlot = entry->getslotId();
                break;
            }
            U8 type = 0;
            if (pd->getPhyDeviceType(&type) == 0 && type == kSolidState) ++solidState;
            U16 state = 0;
            pd->getFwState(&state);
            if (isShielded(state)) {
                PRINT_MESSAGE(0x1, "Cannot create configuration with disks in Shielded state. \n");
                return -1;
            }
            drives->add(pd);
        }
        if (drives->getCount() < entries) {
            PRINT_MESSAGE(0x35071, getEnclIdStr(missingEncl), static_cast<int>(missingSlot));
            return 12;
        }
        if (solidState > 0) anySSD = true;
        allSSDs = entries > 0 && solidState == entries;
        // Until here the span's list is freed by any early return; from here the member owns it.
        userPdListListPtr_->add(drives.release());
    }
    return 0;
}

int LdAddCp::process(CpController* ctrl, ParsedObject* parsedObject) {
    VXAPPLOG_AND_PRINT(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG, GET_APPLOG_DEBUG_STRING(0x308));
    CpOpening opening(ctrl, parsedObject);
    const int displayId = opening.displayId();
    CfgAddParsedObject* po = opening.parsedObject<CfgAddParsedObject>("CfgAddParsedObject *");
    if (po == nullptr) return -1;
    allSSDs = false;
    // The snapshot is read again before the adapter: the creation starts
    // from the configuration as it is now.
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    rmPtr_ = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();

    if (checkEncryptionForOem(adapter, po->encryptTypeLDCfg_) != 0) return -1;
    int status = checkPiSupport(adapter, po->getEnblPI());
    if (status != 0) return status;
    CfgPdListList* spans = po->getPdListList();
    const unsigned spanCount = spans != nullptr ? spans->getCount() : 0;
    // Levels from 10 up need at least two drive lists, so level 10 with a single list is refused
    // with 30.
    if (po->raidLevel_ > 9 && spanCount < 2) {
        PRINT_MESSAGE(0x35077);
        return 30;
    }
    CfgSizeList* sizes = po->getLdSizeList();
    const unsigned sizeCount = sizes != nullptr ? sizes->getCount() : 0;
    // Even a single size counts as slicing here: two spans with one -sz need the adapter's
    // support, while two spans without a size pass.
    if (sizeCount >= 1 && spanCount > 1) {
        bool slicing = false;
        adapter->isSlicingSupportedWithSpanning(&slicing);
        if (!slicing) {
            PRINT_MESSAGE(0x35076, displayId);
            return 3;
        }
    }
    status = createUserPdList(ctrl, po);
    if (status != 0) {
        PRINT_MESSAGE(0x35073, displayId);
        return status;
    }
    const U8 powerSaving = po->getpowerSavingLevel();
    if (allSSDs && (powerSaving == kPsMaximum || powerSaving == kPsMaximumWithoutCaching)) {
        PRINT_MESSAGE(0x1, "Invalid power savings level input.\n");
        return -1;
    }
    DiskGroup* dg = nullptr;
    const int dgCode = rmPtr_->getDgFromPds(userPdListListPtr_, &dg);
    // A code other than 0 is a refusal; drives that belong to no group yet come back as 0 with dg
    // still null.
    if (dgCode != 0) return reportDgCode(dgCode, displayId);

    U8 afterLd = po->getAfterLd();
    unsigned created = 0;
    VdId* ldId = nullptr;
    int result = 0;
    CfgPdList* spares = po->getHspList();
    const bool withSpares = spares != nullptr && spares->getCount() > 0;

    if (dg == nullptr) {
        status = checkConfigAllowed(rmPtr_, displayId);
        if (status != 0) return status;
        status = cfgOnNewArray(ctrl, po, &ldId);
        if (creationFailed(status, displayId, &result)) {
            releaseId(&ldId);
            return status;
        }
        created = 1;
        if (withSpares) {
            status = setHSP(ctrl, spares, ldId);
            if (status != 0) {
                // The logical drive stays: a retry would make a second one.
                PRINT_MESSAGE(0x3507b, displayId);
                releaseId(&ldId);
                return status;
            }
        }
    }

    // Without a size, one logical drive is still made. With three sizes on unconfigured drives,
    // created is 1 and the loop runs for indexes 1 and 2; on an existing group it runs for 0, 1
    // and 2.
    const unsigned toCreate = sizeCount > 0 ? sizeCount : 1;
    for (unsigned i = created; i < toCreate; ++i) {
        if (i > 0) {
            // The drive pointers and the group come from the snapshot, so they are fetched again
            // after this refresh. By then drives that started unconfigured belong to the group
            // just made.
            rmPtr_->initialize();
            if (ldId != nullptr && afterLd != kNotGiven) {
                // Each further logical drive follows the one made before it.
                VirtualDisk* previous = nullptr;
                if (rmPtr_->getVd(ldId, &previous) == 0 && previous != nullptr) {
                    VdId* previousId = dynamic_cast<VdId*>(previous->getId());
                    if (previousId != nullptr) afterLd = previousId->getDisplayId();
                }
            }
            status = createUserPdList(ctrl, po);
            if (status != 0) {
                PRINT_MESSAGE(0x35073, displayId);
                result = status;
                break;
            }
            dg = nullptr;
            const int code = rmPtr_->getDgFromPds(userPdListListPtr_, &dg);
            if (code != 0) {
                releaseId(&ldId);
                return reportDgCode(code, displayId);
            }
        }
        bool allowed = false;
        status = rmPtr_->configAllowedOnDg(dg, &allowed);
        // Status 2 is a refusal that the force option overrides; with it, the value of allowed is
        // ignored.
        if (status == 2 && !po->forceLDCfg_) {
            PRINT_MESSAGE(0x36043, displayId);
            result = 3;
            break;
        }
        if (status == 26) {
            releaseId(&ldId);
            return 26;
        }
        if (status != 0 && status != 2) {
            PRINT_MESSAGE(0x35073, displayId);
            result = status;
            break;
        }
        if (!allowed && status == 0) {
            PRINT_MESSAGE(0x35078, displayId);
            result = 11;
            break;
        }
        // cfgOnFreeSpace starts by setting *ldId to null, so the previous id must be freed first
        // or it would leak.
        releaseId(&ldId);
        status = cfgOnFreeSpace(ctrl, po, dg, &ldId, static_cast<U8>(i), afterLd);
        if (creationFailed(status, displayId, &result)) {
            result = status;
            break;
        }
        // Index 0 reaches this point only on an existing group; on a new one the spares were set
        // before the loop.
        if (i == 0 && withSpares) {
            status = setHSP(ctrl, spares, ldId);
            if (status != 0) {
                PRINT_MESSAGE(0x3507b, displayId);
                result = status;
                break;
            }
        }
    }
    // A failure kept from an earlier creation suppresses the success message, even when the later
    // logical drives were made.
    if (result == 0) PRINT_MESSAGE(0x35074, displayId);
    releaseId(&ldId);
    return result;
}
