#include "PdInfoCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "FirstFailure.h"
#include "ListedDrive.h"
#include "PdInfoParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<PdInfoCp> gPdInfoCpReg;

int PdInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdInfoParsedObject* po = opening.parsedObject<PdInfoParsedObject>("PdInfoParsedObject *");
    if (po == nullptr) return -1;
    // The dispatcher has refreshed the manager already.
    if (opening.openManager() != 0) {
        return -1;
    }
    RaidManager* rm = opening.getRaidManager();
    EnclSlotIdList* list = po->getEnclSlotIdList();
    // A drive that is not there, or whose information cannot be read, is
    // reported in its place; the others are shown all the same.
    FirstFailure failures;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        if (entry == nullptr) {
            continue;
        }
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        int status =
            ListedDrive::look(*this, cpController, rm, entry->getEnclId(), entry->getSlotNumber(), &enclId, &pd);
        if (status != 0) {
            return failures.stopAt(status);
        }
        if (pd != nullptr) {
            failures.note(ListedDrive::show(displayId, pd));
        } else {
            PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), entry->getSlotNumber());
        }
    }
    return failures.result();
}
