#include "PdOfLnCp.h"

#include "CpPreamble.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "PdOffLineParsedObject.h"
#include "PhysicalDevice.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

static CpRegistration<PdOfLnCp> gPdOfLnCpReg;

int PdOfLnCp::process(CpController* cpController, ParsedObject* parsedObject) {
    const int displayId = parsedObject != nullptr ? parsedObject->getDisplayControllerId() : 0;
    PdOffLineParsedObject* po = dynamic_cast<PdOffLineParsedObject*>(parsedObject);
    if (po == nullptr) {
        PRINT_MESSAGE(0x11, displayId, "PdOffLineParsedObject *");
        return -1;
    }
    CpPreamble preamble(cpController, displayId);
    if (preamble.openManager() != 0) {
        return -1;
    }
    EnclSlotIdList* list = po->getEnclSlotIdList();
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        int status = findListedDrive(cpController, preamble.getRaidManager(), entry, &enclId, &pd);
        if (status == kNotFound) {
            PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), entry->getSlotNumber());
            return -1;
        }
        if (status != 0) {
            return status;
        }
        status = pd->setState(kPdOffline);
        if (status != 0) {
            PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), entry->getSlotNumber());
            return status;
        }
        PRINT_MESSAGE(0x33401, displayId, getEnclIdStr(enclId), entry->getSlotNumber());
    }
    return 0;
}
