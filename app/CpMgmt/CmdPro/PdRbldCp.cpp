/*
 * Carries out the rebuild command on the drives a command line lists: start, stop, suspend,
 * resume, a single progress report or a live display. process() sends the live display off to
 * displayProgress before opening the manager. For the rest it opens the manager, asks the adapter
 * whether suspend and resume are supported when one of them is wanted, then walks the list. Each
 * drive is looked up, acted on, and its status noted in one FirstFailure that gives the command
 * its result. Suspend and resume take their calls and texts from kRebuildPause, while start and
 * stop share reportStartStop.
 */
#include "PdRbldCp.h"

#include <cstdio>
#include <cstring>

#include "Adapter.h"
#include "CpOpening.h"
#include "FirstFailure.h"
#include "ListedDrive.h"
#include "TokenIds.h"
#include "PdOperationParsedObject.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "PdOperationPause.h"
#include "PdProgressBar.h"
#include "PdRebuildParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "_CV_PD_PROGRESS.h"

#include "PdProgressDisplay.h"
#include "ProgressTerminal.h"

#include <vector>

// Not named again in this file: it is here for the effect of constructing it, so it must not be
// dropped as unused.
static CpRegistration<PdRbldCp> gPdRbldCpReg;

namespace {

// The rebuild's suspend and resume, with the texts of their outcomes.
const PdOperationPause::Operation kRebuildPause = {
    &PhysicalDevice::isRebuildSuspendAllowed,
    &PhysicalDevice::isRebuildResumeAllowed,
    &PhysicalDevice::suspendRebuild,
    &PhysicalDevice::resumeRebuild,
    {
        "Failed to Get PD Rebuild Suspend Allowed Operation PDID=",
        "PD Rebuild Suspend Operation is not allowed. PDID=",
        "PD Rebuild Suspend Operation is Failed. PDID=",
        "PD Rebuild Suspend Operation is Successfull. PDID=",
    },
    {
        "Failed to Get PD Rebuild Resume Allowed Operation PDID=",
        "PD Rebuild Resume Operation is not allowed. PDID=",
        "PD Rebuild Resume Operation is Failed. PDID=",
        "PD Rebuild Resume Operation is Successfull. PDID=",
    },
};

// The report of a start or stop by the firmware's answer: "Started" and
// "Stopped" only when it succeeded.
void reportStartStop(int displayId, bool start, int status, unsigned short enclId, unsigned char slot) {
    const char* encl = getEnclIdStr(enclId);
    switch (status) {
        case 0:
            PRINT_MESSAGE(start ? 0x33302 : 0x33304, encl, slot);
            break;
        case TDX_STAT_DEVICE_NOT_FOUND:
            PRINT_MESSAGE(0x33005, displayId, encl, slot);
            break;
        case TDX_STAT_INVALID_SEQUENCE_NUMBER:
            PRINT_MESSAGE(0x33004);
            break;
        case TDX_STAT_WRONG_STATE:
            PRINT_MESSAGE(start ? 0x33303 : 0x33305, encl, slot);
            break;
        default:
            // A start prints the same message here as for a wrong state. A stop falls back to the
            // general 0x36017 text, which names no enclosure or slot.
            if (start) {
                PRINT_MESSAGE(0x33303, encl, slot);
            } else {
                PRINT_MESSAGE(0x36017, displayId, "rebuild");
            }
            break;
    }
}

}  // namespace

// Gives false for the two progress operations alone. A parsed object of another type makes the
// cast null and counts as a change, the cautious answer.
bool PdRbldCp::changesController(const ParsedObject& po) {
    const PdOperationParsedObject* p = dynamic_cast<const PdOperationParsedObject*>(&po);
    return p == nullptr || (p->getOperation() != TOKEN_SHOWPROG && p->getOperation() != TOKEN_PROGDSPLY);
}

int PdRbldCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdRebuildParsedObject* po = opening.parsedObject<PdRebuildParsedObject>("PdRebuildParsedObject *");
    if (po == nullptr) return -1;
    const unsigned short operation = po->getOperation();
    // Handled before openManager() because displayProgress needs no RaidManager: it works from the
    // processor, the controller and the listed addresses.
    if (operation == TOKEN_PROGDSPLY) {
        return displayProgress(cpController, po);
    }
    if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = nullptr;
    int status = rm->getAdapter(&adapter);
    if (status != 0 || adapter == nullptr) {
        PRINT_MESSAGE(0x1, "Fail To Get Adapter.");
        // A zero status with a null adapter must not pass for success, so it becomes -1.
        return status != 0 ? status : -1;
    }
    // Asked once for the adapter and ahead of the walk, so an unsupported request ends before a
    // drive is looked up. Start, stop and progress skip the question.
    if (operation == TOKEN_SUSPEND || operation == TOKEN_RESUME) {
        bool supported = false;
        status = adapter->isSuspendResumeBGOpsSupported(supported);
        if (status != 0) {
            PRINT_MESSAGE(0x1, "Fail To Get Adapter allowed  Operations.");
            return status;
        }
        if (!supported) {
            // Nothing was suspended or resumed: a failure, not a success.
            PRINT_MESSAGE(0x1, "FW not Supported BG Suspend Resume Operations.");
            return -1;
        }
    }
    ArrayList<PdIdListObject*>* list = po->getPdList();
    // Every drive is tried; a drive that failed fails the command even when
    // a later one succeeds. A drive that is not there ends the walk.
    FirstFailure failures;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        PdIdListObject* entry = list->get(static_cast<unsigned char>(i));
        const unsigned char slot = entry->getslotId();
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        // Fills enclId, which the messages below print in place of the id held by the list entry.
        status = ListedDrive::find(*this, cpController, rm, displayId, entry->getenclId(), slot, &enclId, &pd);
        if (status != 0) return failures.stopAt(status);
        // Only the suspend and resume case uses this id.
        unsigned short deviceId = 0xFFFF;
        pd->getDeviceId(&deviceId);
        switch (operation) {
            case TOKEN_SHOWPROG: {
                _PD_PROGRESS record;
                // Cleared so that the active and pause bits read as unset unless getProgress sets
                // them.
                std::memset(&record, 0, sizeof record);
                status = pd->getProgress(&record);
                if (status != 0) {
                    PRINT_MESSAGE(0x36017, displayId, "to get progress on PD");
                    // Leaves the switch, not the loop: the status is noted below and the next
                    // drive is still asked.
                    break;
                }
                // The active bit is tested first, so the pause bit counts only for a drive with a
                // rebuild under way. Active alone prints percent and minutes, active with pause
                // prints the suspended text.
                if ((record.active & _CV_PD_PROGRESS::kRbld) == 0) {
                    PRINT_MESSAGE(0x33300, getEnclIdStr(enclId), slot);
                } else if ((record.pause & _CV_PD_PROGRESS::kRbld) == 0) {
                    PRINT_MESSAGE(0x33301, getEnclIdStr(enclId), slot, PdProgressBar::percent(record.rbld.progress),
                                  PdProgressBar::minutes(record.rbld.elapsedSecs));
                } else {
                    PRINT_MESSAGE(0x1, "PD-Rebuild is in Suspend Stage\n");
                }
                break;
            }
            case TOKEN_SUSPEND:
            case TOKEN_RESUME:
                // The last argument picks the half of kRebuildPause to use: true for resume, false
                // for suspend.
                status = PdOperationPause::run(kRebuildPause, pd, deviceId, operation == TOKEN_RESUME);
                break;
            case TOKEN_START:
            case TOKEN_STOP:
                status = operation == TOKEN_START ? pd->startRebuild() : pd->abortRebuild();
                reportStartStop(displayId, operation == TOKEN_START, status, enclId, slot);
                break;
            // An operation without a case ends the command at the first drive found, before
            // anything is done to it.
            default:
                PRINT_MESSAGE(0x36017, displayId, "rebuild");
                return -1;
        }
        failures.note(status);
    }
    return failures.result();
}

// Nothing to show where the host has no live display.
int PdRbldCp::displayProgress(CpController* cpController, PdRebuildParsedObject* po) {
    // Owned here and lent to showDrives by reference, so it lives until the display has ended.
    std::unique_ptr<ProgressTerminal> terminal = newLiveProgressTerminal();
    if (terminal == nullptr) return 0;
    std::vector<PdProgressDisplay::Address> drives;
    ArrayList<PdIdListObject*>* list = po->getPdList();
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        PdIdListObject* entry = list->get(static_cast<unsigned char>(i));
        drives.push_back(PdProgressDisplay::Address{entry->getenclId(), entry->getslotId()});
    }
    return PdProgressDisplay::showDrives(PdProgressBar::kRebuild, *this, cpController, po->getDisplayControllerId(),
                                         drives, *terminal);
}
