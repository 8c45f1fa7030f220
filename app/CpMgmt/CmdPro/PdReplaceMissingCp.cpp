#include "PdReplaceMissingCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "PdCfgReader.h"
#include "PdReplaceMissingParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"
#include "_CV_PD_INFO.h"

static CpRegistration<PdReplaceMissingCp> gPdReplaceMissingCpReg;

int PdReplaceMissingCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdReplaceMissingParsedObject* po =
        opening.parsedObject<PdReplaceMissingParsedObject>("PdReplaceMissingParsedObject *");
    if (po == nullptr) return -1;
    if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    Controller* controller = cpController->getController();
    PdCfgReader cfg(controller);
    EnclSlotIdList* list = po->getEnclSlotIdList();
    EnclSlotId* entry = list != nullptr ? list->get(0) : nullptr;
    if (entry == nullptr) {
        return -1;
    }
    unsigned short enclId = 0;
    const std::uint8_t slot = entry->getSlotNumber();
    PhysicalDevice* pd = nullptr;
    int status = ListedDrive::look(*this, cpController, rm, entry->getEnclId(), slot, &enclId, &pd);
    if (status != 0) {
        return status;
    }
    if (pd == nullptr) {
        PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), slot);
        return -1;
    }
    // A drive the drive list places there whose record cannot be read is
    // there all the same: the read failed.
    U16 deviceId = 0;
    status = pd->getDeviceId(&deviceId);
    if (status != 0) {
        PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
        return status;
    }
    _CV_PD_INFO info;
    std::memset(&info, 0, sizeof info);
    status = fw::read<FwCmd::kPdGetInfo>(controller, info, {static_cast<std::uint32_t>(deviceId)});
    if (status != 0) {
        PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
        return status;
    }
    status = cfg.readConfigHeader();
    // With one array or none the first part holds all this command reads.
    if (status == 0 && cfg.headerArrayCount() > 1) {
        status = cfg.readConfigWhole();
    }
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "read configuration");
        return status;
    }
    const unsigned arrayNo = po->getArrayNo();
    const unsigned rowNo = po->getRowNo();
    if (arrayNo >= cfg.arrayCount()) {
        PRINT_MESSAGE(0x33505);
        return -1;
    }
    if (rowNo >= cfg.rowCount(arrayNo)) {
        PRINT_MESSAGE(0x33504, displayId);
        return -1;
    }
    if (cfg.rowDeviceId(arrayNo, rowNo) != PdCfgReader::kMissing) {
        PRINT_MESSAGE(0x33503, displayId, static_cast<int>(arrayNo), static_cast<int>(rowNo));
        return -1;
    }
    // The new drive's block size must be that of the array it joins: its
    // first present member. A size that cannot be read on either side
    // refuses the request.
    int member = -1;
    for (unsigned r = 0; r < cfg.rowCount(arrayNo) && member < 0; ++r) {
        if (cfg.rowDeviceId(arrayNo, r) != PdCfgReader::kMissing) {
            member = cfg.rowDeviceId(arrayNo, r);
        }
    }
    // Without a member there is no sector size to match, and no data the
    // new drive could be rebuilt from.
    if (member < 0) {
        PRINT_MESSAGE(0x3350A, displayId, static_cast<int>(arrayNo));
        return -1;
    }
    U16 newSize = 0;
    U16 memberSize = 0;
    if (blockSizeOf(rm, static_cast<std::uint16_t>(deviceId), &newSize) != 0 ||
        blockSizeOf(rm, static_cast<std::uint16_t>(member), &memberSize) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "get PD info");
        return -1;
    }
    if (newSize != memberSize) {
        PRINT_MESSAGE(0x1, "Cannot perform replace operation with drives having different Sector size . \n");
        return -1;
    }
    const std::uint32_t w1 = static_cast<std::uint32_t>(cfg.arrayRef(arrayNo)) | (rowNo << 16);
    status = fw::run<FwCmd::kPdReplaceMissing>(controller, {info.ref.ref(), w1});
    if (status == 0) {
        PRINT_MESSAGE(0x33506, displayId, static_cast<int>(arrayNo), static_cast<int>(rowNo));
    } else {
        PRINT_MESSAGE(0x33507, displayId, static_cast<int>(arrayNo), static_cast<int>(rowNo));
    }
    return status;
}
