#include "PdPrpForRmvCp.h"

#include "CpPreamble.h"
#include "CpRegistration.h"
#include "EnclSlotId.h"
#include "PdPrpRmvParsedObject.h"
#include "PhysicalDevice.h"
#include "VxUtil.h"

static CpRegistration<PdPrpForRmvCp> gPdPrpForRmvCpReg;

int PdPrpForRmvCp::process(CpController* cpController, ParsedObject* parsedObject) {
    const int displayId = parsedObject != nullptr ? parsedObject->getDisplayControllerId() : 0;
    PdPrpRmvParsedObject* po = dynamic_cast<PdPrpRmvParsedObject*>(parsedObject);
    if (po == nullptr) {
        PRINT_MESSAGE(0x11, displayId, "PdPrpRmvParsedObject *");
        return -1;
    }
    CpPreamble preamble(cpController, displayId);
    if (preamble.openManager() != 0) {
        return -1;
    }
    const char* prefix = po->getUnDo() ? "Undo " : "";
    EnclSlotIdList* list = po->getEnclSlotIdList();
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        int status = findListedDrive(cpController, preamble.getRaidManager(), entry, &enclId, &pd);
        if (status == kNotFound) {
            PRINT_MESSAGE(0x36017, displayId, "prepare for removal");
            return -1;
        }
        if (status != 0) {
            return status;
        }
        status = po->getUnDo() ? pd->undoPrepareForRemoval() : pd->prepareForRemoval();
        if (status != 0) {
            PRINT_MESSAGE(0x33600, displayId, prefix);
            return status;
        }
        PRINT_MESSAGE(0x33601, prefix);
    }
    return 0;
}
