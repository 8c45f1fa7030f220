#include "PdStateCp.h"

#include "EnclSlotId.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"

int PdStateCp::findListedDrive(CpController* cpController, RaidManager* rm, EnclSlotId* entry, unsigned short* enclId,
                               PhysicalDevice** pd) {
    *pd = nullptr;
    *enclId = entry->getEnclId();
    int status = validateEnclId(cpController, enclId);
    if (status != 0) {
        return status;
    }
    EnclSlotId address(*enclId, entry->getSlotNumber());
    *pd = rm != nullptr ? rm->getPd(&address) : nullptr;
    return *pd != nullptr ? 0 : kNotFound;
}
