/*
 * Sets drives online, marks them missing or starts and stops their locate signal, and lists the
 * missing positions of the configuration. process splits on the suboption: kGetMissing goes to
 * pdGetMissing, which works from the configuration alone, and the rest go through
 * forEachListedDrive with a callback that picks the action for each drive. The callback returns a
 * nonzero status when the action failed.
 */
#include "PdOnLnCp.h"

#include <vector>

#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "FwCommands.h"
#include "PdCfgReader.h"
#include "PdOnLineParsedObject.h"
#include "PhysicalDevice.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

static CpRegistration<PdOnLnCp> gPdOnLnCpReg;

namespace {

// One missing drive position of the configuration.
struct _PD_INCFG {
    unsigned arrayNo;
    unsigned rowNo;
    unsigned long long size;  // the array's size in 512-byte blocks
};

}  // namespace

bool PdOnLnCp::changesController(const ParsedObject& po) {
    const PdOnLineParsedObject* p = dynamic_cast<const PdOnLineParsedObject*>(&po);
    // An object of another type counts as changing the controller.
    return p == nullptr || p->getSuboption() != PdOnLineParsedObject::kGetMissing;
}

int PdOnLnCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdOnLineParsedObject* po = opening.parsedObject<PdOnLineParsedObject>("PdOnLineParsedObject *");
    if (po == nullptr) return -1;
    // Handled before the drive list is touched, since this form reports on the adapter as a whole.
    if (po->getSuboption() == PdOnLineParsedObject::kGetMissing) {
        return pdGetMissing(cpController);
    }
    return forEachListedDrive(
        cpController, displayId, po->getEnclSlotIdList(), [&](PhysicalDevice* pd, unsigned short enclId, int slot) {
            int status = 0;
            switch (po->getSuboption()) {
                case PdOnLineParsedObject::kLocate: {
                    // Only kLocateStop stops; any other locate sub-option, including none given,
                    // starts.
                    const bool stop = po->getPdLocateSubOption() == PdOnLineParsedObject::kLocateStop;
                    status = stop ? pd->stopLocate() : pd->startLocate(0);
                    if (status != 0) {
                        PRINT_MESSAGE(0x33406, displayId, getEnclIdStr(enclId), slot);
                        return status;
                    }
                    PRINT_MESSAGE(stop ? 0x33408 : 0x33407, displayId, getEnclIdStr(enclId), slot);
                    break;
                }
                case PdOnLineParsedObject::kMarkMissing:
                    status = pd->markMissing();
                    if (status != 0) {
                        PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), slot);
                        return status;
                    }
                    PRINT_MESSAGE(0x33403, getEnclIdStr(enclId), slot);
                    break;
                // Setting online is the default: any suboption not named above, nor taken out
                // before the loop, ends here.
                default:
                    status = pd->setState(kPdOnline);
                    if (status != 0) {
                        PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), slot);
                        return status;
                    }
                    PRINT_MESSAGE(0x33400, getEnclIdStr(enclId), slot);
                    break;
            }
            return 0;
        });
}

int PdOnLnCp::pdGetMissing(CpController* cpController) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    if (controller == nullptr) {
        return -1;
    }
    // Without a controller id the messages show adapter 0.
    const int adapter = controller->getControllerId() != nullptr ? controller->getControllerId()->getDisplayId() : 0;
    PdCfgReader reader(controller);
    // Missing drives are only known from a configuration that was read.
    // They are rows of its arrays, whatever its count of logical drives
    // says: none found is said.
    int status = reader.readConfigHeader();
    if (status == 0) {
        status = reader.readConfigWhole();
    }
    if (status != 0) {
        PRINT_MESSAGE(0x378A0, adapter);
        return status;
    }
    // The positions are collected before anything is printed, because the choice between the
    // "none" message and the table heading depends on whether there are any.
    std::vector<_PD_INCFG> missing;
    for (unsigned a = 0; a < reader.arrayCount(); ++a) {
        for (unsigned r = 0; r < reader.rowCount(a); ++r) {
            if (reader.rowDeviceId(a, r) == PdCfgReader::kMissing) {
                missing.push_back(_PD_INCFG{a, r, reader.arraySize(a)});
            }
        }
    }
    if (missing.empty()) {
        PRINT_MESSAGE(0x33500, adapter);
        return 0;
    }
    PRINT_MESSAGE(0x33501, adapter);
    for (std::size_t n = 0; n < missing.size(); ++n) {
        // A megabyte is 2048 blocks of 512 bytes, so the shift by 11 divides by 2048 and drops the
        // rest: 1953525168 blocks give 953869.
        const unsigned long mb = static_cast<unsigned long>(static_cast<std::uint32_t>(missing[n].size >> 11));
        // The first column is a running number from 0 over all arrays; the array and row numbers
        // follow it.
        PRINT_MESSAGE(0x33502, static_cast<int>(n), missing[n].arrayNo, missing[n].rowNo, mb);
    }
    return 0;
}
