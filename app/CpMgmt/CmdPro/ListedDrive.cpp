/*
 * Finds the model's drive for an enclosure and slot, and turns a drive into listing text. The find
 * overloads lead to look and add the message for an empty address. On the text side, show calls
 * describe, which calls readInfo first and appends the description blocks only when that gives 0.
 * A failed read leaves its message in the same text, and its status goes up to the caller. Nothing
 * is kept between calls.
 */
#include "ListedDrive.h"

#include "CommandProcessor.h"
#include "CpOpening.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedLd.h"
#include "PageWriter.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"

int ListedDrive::look(CommandProcessor& processor, CpController* cpController, RaidManager* rm,
                      unsigned short givenEnclId, unsigned char slot, unsigned short* enclId, PhysicalDevice** pd) {
    *pd = nullptr;
    *enclId = givenEnclId;
    const int resolved = processor.validateEnclId(cpController, enclId);
    if (resolved != 0) return resolved;
    // Built after validateEnclId, which gets the pointer and can replace a "?" enclosure by the
    // real id; the given id would miss the drive.
    EnclSlotId address(*enclId, slot);
    *pd = rm != nullptr ? rm->getPd(&address) : nullptr;
    if (*pd != nullptr || rm == nullptr) return 0;
    // A drive is only known to be absent from lists that were read.
    const int displayId = CpOpening(cpController, static_cast<ParsedObject*>(nullptr)).displayId();
    PdList* drives = nullptr;
    const int listed = rm->getPdList(&drives);
    // A call that succeeds but hands back no list counts as a failure too and becomes -1, because
    // 0 would tell the caller that the address is empty.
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

int ListedDrive::readInfo(int displayId, PhysicalDevice* pd, std::string* text) {
    if (pd == nullptr) return -1;
    const int status = pd->loadInfo();
    if (status == 0) return 0;
    U16 deviceId = 0xFFFF;
    U16 enclId = 0xFFFF;
    U8 slot = 0xFF;
    const int listed = pd->getListedId(&deviceId, &enclId, &slot);
    if (listed == 0) {
        APPEND_MESSAGE(*text, 0x378B0, displayId, getEnclIdStr(enclId), static_cast<int>(slot));
        return status;
    }
    // A member the drive list does not name and the firmware does not know
    // is missing from its array: an answer, not a failed read.
    bool missing = false;
    // Only the exact result 1 can lead to the missing-drive answer; another non-zero result falls
    // through to the device id message. Here *text stays untouched, and describe goes on to append
    // the three blocks.
    if (listed == 1 && status == static_cast<int>(TDX_STAT_DEVICE_NOT_FOUND) && pd->isPdMissing(&missing) == 0 &&
        missing) {
        return 0;
    }
    APPEND_MESSAGE(*text, 0x378B1, displayId, static_cast<int>(deviceId));
    return status;
}

int ListedDrive::describe(int displayId, PhysicalDevice* pd, std::string* text) {
    const int status = readInfo(displayId, pd, text);
    if (status != 0) return status;
    APPEND_MESSAGE(*text, 0x1, pd->toString().c_str());
    APPEND_MESSAGE(*text, 0x1, pd->toString1().c_str());
    APPEND_MESSAGE(*text, 0x1, pd->toString2().c_str());
    return 0;
}

int ListedDrive::show(int displayId, PhysicalDevice* pd) {
    std::string text;
    const int status = describe(displayId, pd, &text);
    // Printed whatever the status, since after a failed read the text holds the message that names
    // the drive.
    PageWriter::printWhole(text);
    return status;
}

bool ListedDrive::place(PhysicalDevice* pd, U16* enclId, U8* slot) {
    if (pd == nullptr) return false;
    U16 deviceId = 0xFFFF;
    if (pd->getListedId(&deviceId, enclId, slot) == 0) return true;
    // On false the outputs must not be used: the enclosure id may already be written when the slot
    // cannot be read.
    return pd->getEnclDeviceId(enclId) == 0 && pd->getSlotNumber(slot) == 0;
}
