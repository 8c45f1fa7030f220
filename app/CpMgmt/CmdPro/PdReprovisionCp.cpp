#include "PdReprovisionCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "ListedDrive.h"
#include "PdReprovisionParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<PdReprovisionCp> gPdReprovisionCpReg;

bool PdReprovisionCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_PDREPROVISION; }

int PdReprovisionCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    PdReprovisionParsedObject* po = opening.parsedObject<PdReprovisionParsedObject>("PdReprovisionParsedObject *");
    if (po == nullptr) return -1;
    if (po->getActionId() == TOKEN_PDREPROVISION) {
        PRINT_MESSAGE(0x3611A);
        return -1;
    }
    // The dispatcher's snapshot is the one used: no initialisation here.
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    const int displayId = opening.displayId();

    // A drive that may not be erased is reported and the list goes on, but
    // the run does not end as if every listed drive were blank.
    bool allErased = true;
    for (const EnclSlotId& entry : po->getEnclSlotIdList()) {
        unsigned short enclId = 0;
        const unsigned char slot = entry.getSlotNumber();
        PhysicalDevice* pd = nullptr;
        const int found = ListedDrive::find(*this, cpController, rm, displayId, entry, &enclId, &pd);
        if (found != 0) return found;
        // What the drive's record says decides; a record that cannot be
        // read is a failure, never "not allowed".
        bool reprovision = false;
        int rc = pd->isReprovisionAllowed(&reprovision);
        if (rc != 0) {
            PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
            return rc;
        }
        if (reprovision) {
            if (!po->forceReProvision_) {
                PRINT_MESSAGE(0x3610D);
                return -1;
            }
            rc = pd->pdReprovision();
        } else {
            // A drive locked by another controller's key can be taken back
            // only on an adapter with drive security.
            bool foreign = false;
            bool security = false;
            bool locked = false;
            rc = pd->isLockedByForeignKey(&foreign);
            if (rc == 0) rc = pd->isLocked(&locked);
            if (rc != 0) {
                PRINT_MESSAGE(0x33006, displayId, getEnclIdStr(enclId), slot);
                return rc;
            }
            adapter->isSecurityEnabled(&security);
            if (!(foreign && security && locked)) {
                PRINT_MESSAGE(0x36110, displayId, getEnclIdStr(enclId), slot);
                allErased = false;
                continue;
            }
            if (!po->forceReProvision_) {
                PRINT_MESSAGE(0x3610D);
                return -1;
            }
            rc = pd->RecoverLocked();
        }
        if (rc != 0) {
            PRINT_MESSAGE(0x36112, displayId, getEnclIdStr(enclId), slot);
            return -1;
        }
        PRINT_MESSAGE(0x36111, displayId, getEnclIdStr(enclId), slot);
    }
    return allErased ? 0 : -1;
}
