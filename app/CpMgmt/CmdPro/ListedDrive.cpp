#include "ListedDrive.h"

#include "CommandProcessor.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "RaidManager.h"
#include "VxUtil.h"

int ListedDrive::find(CommandProcessor& processor, CpController* cpController, RaidManager* rm, int displayId,
                      const EnclSlotId& entry, unsigned short* enclId, PhysicalDevice** pd) {
    *enclId = entry.getEnclId();
    const unsigned char slot = entry.getSlotNumber();
    const int resolved = processor.validateEnclId(cpController, enclId);
    if (resolved != 0) return resolved;
    EnclSlotId address(*enclId, slot);
    *pd = rm->getPd(&address);
    if (*pd == nullptr) {
        PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(*enclId), slot);
        return -1;
    }
    return 0;
}
