/*
 * Starts, stops, suspends, resumes or reports a copyback from one drive to another. The number of
 * drives is checked first, then the live display branches off before the manager is opened. The
 * remaining operations open it, look up the first listed drive and act on that drive; only a start
 * looks up a second one, the destination. Suspend and resume also need the adapter's support,
 * asked for before any drive lookup, and share one path driven by the table of functions and
 * texts.
 */
#include "PdCopyBackCp.h"

#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "CpOpening.h"
#include "ListedDrive.h"
#include "TokenIds.h"
#include "PdOperationParsedObject.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "PdCopyBackParsedObject.h"
#include "PdOperationPause.h"
#include "PdProgressBar.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"
#include "_CV_PD_PROGRESS.h"

#include <vector>

#include "PdProgressDisplay.h"
#include "ProgressTerminal.h"

static CpRegistration<PdCopyBackCp> gPdCopyBackCpReg;

namespace {

// The copyback's suspend and resume, with the texts of their outcomes.
const PdOperationPause::Operation kCopyBackPause = {
    &PhysicalDevice::isCopyBackSuspendAllowed,
    &PhysicalDevice::isCopyBackResumeAllowed,
    &PhysicalDevice::suspendCopyBack,
    &PhysicalDevice::resumeCopyBack,
    {
        "Failed to get copyback suspend allowed. pdid = ",
        "PD Copy Back Suspend Operation is not allowed. PDID=",
        "Suspend Copy Back Operation Failed. PdId = ",
        "Suspend Copy Back Operation Successfull. PdId = ",
    },
    {
        "Failed to get copyback resume allowed. pdid = ",
        "PD Copy Back Resume Operation is not allowed. PDID=",
        "Resume Copy Back Operation Failed. PdId = ",
        "Resume Copy Back Operation Successfull. PdId = ",
    },
};

// The listed drive `entry` and its resolved enclosure id: 0 and the drive, the
// enclosure check's result, or -1 after 0x33005 when there is none.
int findDrive(CommandProcessor& cp, CpController* cpController, RaidManager* rm, int displayId, PdIdListObject* entry,
              PhysicalDevice** pd, unsigned short* resolved) {
    return ListedDrive::find(cp, cpController, rm, displayId, entry->getenclId(), entry->getslotId(), resolved, pd);
}

}  // namespace

bool PdCopyBackCp::changesController(const ParsedObject& po) {
    const PdOperationParsedObject* p = dynamic_cast<const PdOperationParsedObject*>(&po);
    // Only the two progress forms count as reading. An object of another type is treated as
    // changing the controller.
    return p == nullptr || (p->getOperation() != TOKEN_SHOWPROG && p->getOperation() != TOKEN_PROGDSPLY);
}

int PdCopyBackCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdCopyBackParsedObject* po = opening.parsedObject<PdCopyBackParsedObject>("PdCopyBackParsedObject *");
    if (po == nullptr) return -1;
    const unsigned short operation = po->getOperation();
    // A start needs exactly two drives, source then destination; the other operations need exactly
    // one. This check is what makes get(0), and get(1) in the start case, valid further down.
    if (po->getPdCount() != (operation == TOKEN_START ? 2 : 1)) {
        PRINT_MESSAGE(0x36057);
        return -1;
    }
    // Must come after the count check, since displayProgress takes entry 0 without testing the
    // list itself.
    if (operation == TOKEN_PROGDSPLY) {
        return displayProgress(cpController, po);
    }
    if (opening.open(CpOpening::kInitSkipped) != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    if (operation == TOKEN_SUSPEND || operation == TOKEN_RESUME) {
        // Starts as false, so support has to be reported by the adapter before the operation goes
        // on.
        bool supported = false;
        int status = adapter->isSuspendResumeBGOpsSupported(supported);
        if (status != 0) {
            return status;
        }
        if (!supported) {
            PRINT_MESSAGE(0x1, "FW Not Allowed Suspend-Resume on BG Operations.\n");
            return -1;
        }
    }
    ArrayList<PdIdListObject*>* list = po->getPdList();
    PhysicalDevice* pd = nullptr;
    unsigned short enclId = 0xFFFF;
    // Entry 0 is the copyback's source for a start, and the drive acted on or reported for the
    // other operations. enclId receives the resolved enclosure id that the progress message
    // prints.
    int status = findDrive(*this, cpController, rm, displayId, list->get(0), &pd, &enclId);
    if (status != 0) {
        return status;
    }
    // Used only by the suspend and resume branch, whose messages name the drive by device id.
    unsigned short deviceId = 0xFFFF;
    pd->getDeviceId(&deviceId);
    switch (operation) {
        case TOKEN_SHOWPROG: {
            _PD_PROGRESS record;
            // Cleared so that the active and pause bits tested below do not come from leftover
            // stack contents.
            std::memset(&record, 0, sizeof record);
            status = pd->getProgress(&record);
            if (status != 0) {
                // No message is printed here on this path; the caller gets just the status.
                return status;
            }
            const unsigned char slot = list->get(0)->getslotId();
            // Two bits give three answers: active clear means no copyback is running, active set
            // with pause clear shows percent and minutes, and both set reports the suspended
            // state. Each of them returns 0. The order matters, as the pause bit is looked at only
            // for an active copyback.
            if ((record.active & _CV_PD_PROGRESS::kCopyBack) == 0) {
                PRINT_MESSAGE(0x36048);
            } else if ((record.pause & _CV_PD_PROGRESS::kCopyBack) == 0) {
                // The copyback's progress and elapsed time are taken from the record's rbld part.
                PRINT_MESSAGE(0x36046, getEnclIdStr(enclId), slot, PdProgressBar::percent(record.rbld.progress),
                              PdProgressBar::minutes(record.rbld.elapsedSecs));
            } else {
                PRINT_MESSAGE(0x1, "PD-Copyback is in Suspend Stage\n");
            }
            return 0;
        }
        case TOKEN_START: {
            PhysicalDevice* destination = nullptr;
            unsigned short destinationEncl = 0xFFFF;
            // The destination is looked up before anything is sent, so a bad second entry leaves
            // the source drive untouched.
            status = findDrive(*this, cpController, rm, displayId, list->get(1), &destination, &destinationEncl);
            if (status != 0) {
                return status;
            }
            // Sizes that were not read cannot be compared: the copyback is
            // not started.
            unsigned short sourceBlock = 0;
            unsigned short destinationBlock = 0;
            status = pd->getBlockSize(&sourceBlock);
            // The destination is asked only after the source answered, so status holds the first
            // failure and is not overwritten by a later success.
            if (status == 0) {
                status = destination->getBlockSize(&destinationBlock);
            }
            if (status != 0) {
                PRINT_MESSAGE(0x36047);
                return status;
            }
            // A source with 512-byte blocks and a destination with 4096-byte blocks is refused
            // here with -1, before the start command is sent.
            if (sourceBlock != destinationBlock) {
                PRINT_MESSAGE(0x1, "Cannot perform CopyBack operation on drives with different Sector size");
                return -1;
            }
            // Called on the source with the destination as argument; swapping the two would
            // reverse the direction of the copy.
            status = pd->startCopyBack(destination);
            if (status != 0) {
                PRINT_MESSAGE(0x36047);
                return status;
            }
            PRINT_MESSAGE(0x36049);
            return 0;
        }
        case TOKEN_STOP:
            status = pd->abortCopyBack();
            if (status != 0) {
                // The same message number answers a progress request when no copyback is active,
                // so its text has to suit both uses.
                PRINT_MESSAGE(0x36048);
                return status;
            }
            PRINT_MESSAGE(0x36050);
            return 0;
        case TOKEN_SUSPEND:
        case TOKEN_RESUME:
            // The last argument is true for resume and false for suspend. Adapter support was
            // already confirmed above; the table's first two functions cover whether this drive
            // allows the operation at the moment.
            return PdOperationPause::run(kCopyBackPause, pd, deviceId, operation == TOKEN_RESUME);
        default:
            // Reached by an operation without a case of its own; the live display never gets here
            // because it returned earlier.
            PRINT_MESSAGE(0x36017, displayId, "copyback");
            return -1;
    }
}

// Nothing to show where the host has no live display.
int PdCopyBackCp::displayProgress(CpController* cpController, PdCopyBackParsedObject* po) {
    std::unique_ptr<ProgressTerminal> terminal = newLiveProgressTerminal();
    if (terminal == nullptr) return 0;
    std::vector<PdProgressDisplay::Address> drives;
    PdIdListObject* entry = po->getPdList()->get(0);
    // The count check in process guarantees this single entry. Its enclosure id is passed on as
    // listed, without the lookup that findDrive does for the other operations.
    drives.push_back(PdProgressDisplay::Address{entry->getenclId(), entry->getslotId()});
    return PdProgressDisplay::showDrives(PdProgressBar::kCopyBack, *this, cpController, po->getDisplayControllerId(),
                                         drives, *terminal);
}
