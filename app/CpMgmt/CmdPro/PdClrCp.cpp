/*
 * Starts, stops or reports the clearing of listed drives. After the manager is opened, the live
 * display takes the whole list at once, while the other actions go through it drive by drive: find
 * the drive, act on it, print the outcome. The first failure ends the run with its status, so
 * drives earlier in the list keep what was already done to them. A null or empty list does nothing
 * and gives 0.
 */
#include "PdClrCp.h"

#include <cstring>

#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "PdClrParsedObject.h"
#include "PdProgressBar.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"
#include "_CV_PD_PROGRESS.h"

#include <vector>

#include "PdProgressDisplay.h"
#include "ProgressTerminal.h"

static CpRegistration<PdClrCp> gPdClrCpReg;

bool PdClrCp::changesController(const ParsedObject& po) {
    const PdClrParsedObject* p = dynamic_cast<const PdClrParsedObject*>(&po);
    // An object of another type counts as changing the controller, so an unknown request is
    // treated as the stricter case.
    return p == nullptr || (p->getAction() != PdClrParsedObject::kShowProgress &&
                            p->getAction() != PdClrParsedObject::kProgressDisplay);
}

int PdClrCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdClrParsedObject* po = opening.parsedObject<PdClrParsedObject>("PdClrParsedObject *");
    if (po == nullptr) return -1;
    if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    EnclSlotIdList* list = po->getEnclSlotIdList();
    // Handled before the loop because the display shows the listed drives together and looks up
    // none of them here.
    if (po->getAction() == PdClrParsedObject::kProgressDisplay) {
        return displayProgress(cpController, list, displayId);
    }
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        const unsigned char slot = entry->getSlotNumber();
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        // Fills in both the drive and its resolved enclosure id; the messages below print that id,
        // not the one held in the list entry.
        int status = ListedDrive::find(*this, cpController, rm, displayId, *entry, &enclId, &pd);
        if (status != 0) {
            return status;
        }
        switch (po->getAction()) {
            case PdClrParsedObject::kShowProgress: {
                _PD_PROGRESS record;
                // Cleared first so that the active bits tested below are never leftover stack
                // contents.
                std::memset(&record, 0, sizeof record);
                status = pd->getProgress(&record);
                if (status != 0) {
                    PRINT_MESSAGE(0x36017, displayId, "to get progress on PD");
                    return status;
                }
                // The progress and elapsed time are used only when the active word has the clear
                // bit; otherwise the message names just the drive.
                if ((record.active & _CV_PD_PROGRESS::kClear) != 0) {
                    PRINT_MESSAGE(0x33201, getEnclIdStr(enclId), slot, PdProgressBar::percent(record.clear.progress),
                                  PdProgressBar::minutes(record.clear.elapsedSecs));
                } else {
                    PRINT_MESSAGE(0x33200, getEnclIdStr(enclId), slot);
                }
                // Leaves the switch, not the loop, so the next listed drive follows.
                break;
            }
            case PdClrParsedObject::kStart:
                status = pd->startClear();
                if (status != 0) {
                    PRINT_MESSAGE(0x33203, getEnclIdStr(enclId), slot);
                    return status;
                }
                PRINT_MESSAGE(0x33202, getEnclIdStr(enclId), slot);
                break;
            case PdClrParsedObject::kStop:
                status = pd->abortClear();
                if (status != 0) {
                    PRINT_MESSAGE(0x33205, getEnclIdStr(enclId), slot);
                    return status;
                }
                PRINT_MESSAGE(0x33204, getEnclIdStr(enclId), slot);
                break;
            default:
                // An unknown action is noticed only after the first drive was found; with an empty
                // list it goes unnoticed and the result is 0.
                return -1;
        }
    }
    return 0;
}

// Nothing to show where the host has no live display.
int PdClrCp::displayProgress(CpController* cpController, EnclSlotIdList* list, int displayId) {
    std::unique_ptr<ProgressTerminal> terminal = newLiveProgressTerminal();
    if (terminal == nullptr) return 0;
    std::vector<PdProgressDisplay::Address> drives;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        // The enclosure id goes in as listed, not resolved through ListedDrive::find as in
        // process.
        drives.push_back(PdProgressDisplay::Address{entry->getEnclId(), entry->getSlotNumber()});
    }
    // The terminal is passed by reference and stays owned here, so it outlives the whole display.
    return PdProgressDisplay::showDrives(PdProgressBar::kClear, *this, cpController, displayId, drives, *terminal);
}
