#include "ListedDrive.h"

#include "CommandProcessor.h"
#include "CpOpening.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedLd.h"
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
    if (*pd != nullptr || rm == nullptr) return 0;
    // A drive is only known to be absent from lists that were read.
    const int displayId = CpOpening(cpController, static_cast<ParsedObject*>(nullptr)).displayId();
    PdList* drives = nullptr;
    const int listed = rm->getPdList(&drives);
    if (listed != 0 || drives == nullptr) {
        PRINT_MESSAGE(0x378A1, displayId);
        return listed != 0 ? listed : -1;
    }
    return ListedLd::readConfiguration(rm, displayId);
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
