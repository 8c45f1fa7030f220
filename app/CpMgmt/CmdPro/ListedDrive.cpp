#include "ListedDrive.h"

#include "CommandProcessor.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "RaidManager.h"
#include "VxUtil.h"

int ListedDrive::look(CommandProcessor& processor, CpController* cpController, RaidManager* rm,
                      unsigned short givenEnclId, unsigned char slot, unsigned short* enclId, PhysicalDevice** pd) {
    *pd = nullptr;
    *enclId = givenEnclId;
    const int resolved = processor.validateEnclId(cpController, enclId);
    if (resolved != 0) return resolved;
    EnclSlotId address(*enclId, slot);
    *pd = rm != nullptr ? rm->getPd(&address) : nullptr;
    return 0;
}

int ListedDrive::find(CommandProcessor& processor, CpController* cpController, RaidManager* rm, int displayId,
                      unsigned short givenEnclId, unsigned char slot, unsigned short* enclId, PhysicalDevice** pd) {
    const int resolved = look(processor, cpController, rm, givenEnclId, slot, enclId, pd);
    if (resolved != 0) return resolved;
    if (*pd == nullptr) {
        PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(*enclId), slot);
        return -1;
    }
    return 0;
}

int ListedDrive::find(CommandProcessor& processor, CpController* cpController, RaidManager* rm, int displayId,
                      const EnclSlotId& entry, unsigned short* enclId, PhysicalDevice** pd) {
    return find(processor, cpController, rm, displayId, entry.getEnclId(), entry.getSlotNumber(), enclId, pd);
}
