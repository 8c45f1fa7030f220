/*
 * Finds the drives a command line lists and runs one step on each, in order, until one fails.
 * setListedState wraps a state change as such a step and gives it to forEachListedDrive, which
 * opens the manager and looks up each entry through findListedDrive. blockSizeOf stands outside
 * this walk and asks the RAID model by device id.
 */
#include "PdStateCp.h"

#include "CpOpening.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "PdOffLineParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"

int PdStateCp::findListedDrive(CpController* cpController, RaidManager* rm, EnclSlotId* entry, unsigned short* enclId,
                               PhysicalDevice** pd) {
    const int status =
        ListedDrive::look(*this, cpController, rm, entry->getEnclId(), entry->getSlotNumber(), enclId, pd);
    if (status != 0) {
        return status;
    }
    // A lookup can succeed and still leave the drive null. kNotFound keeps that case apart from a
    // failed lookup, whose status is returned above.
    return *pd != nullptr ? 0 : kNotFound;
}

int PdStateCp::blockSizeOf(RaidManager* rm, std::uint16_t deviceId, unsigned short* size) {
    PhysicalDevice* pd = rm != nullptr ? rm->getPd(static_cast<U16>(deviceId)) : nullptr;
    if (pd == nullptr || pd->getBlockSize(size) != 0) {
        return -1;
    }
    return 0;
}

int PdStateCp::forEachListedDrive(CpController* cpController, int displayId, EnclSlotIdList* list,
                                  const DriveStep& step, const MissingReport& missing) {
    CpOpening opening(cpController, displayId);
    if (opening.openManager() != 0) {
        return -1;
    }
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        unsigned short enclId = 0;
        PhysicalDevice* pd = nullptr;
        int status = findListedDrive(cpController, opening.getRaidManager(), entry, &enclId, &pd);
        const int slot = entry->getSlotNumber();
        if (status == kNotFound) {
            // An empty std::function tests false, which selects the default message. In both cases
            // the caller gets -1, not kNotFound.
            if (missing) {
                missing(enclId, slot);
            } else {
                PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(enclId), slot);
            }
            return -1;
        }
        if (status != 0) {
            return status;
        }
        status = step(pd, enclId, slot);
        // Nothing is rolled back: if the third of five drives fails, the first two keep their
        // change and the last two are not tried.
        if (status != 0) {
            return status;
        }
    }
    return 0;
}

int PdStateCp::setListedState(CpController* cpController, ParsedObject* parsedObject, unsigned char state,
                              unsigned int doneMessage) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdOffLineParsedObject* po = opening.parsedObject<PdOffLineParsedObject>("PdOffLineParsedObject *");
    if (po == nullptr) return -1;
    // The step captures locals by reference, which holds because the walk calls it only before
    // returning. The manager is opened inside the walk, not by the opening above.
    return forEachListedDrive(cpController, displayId, po->getEnclSlotIdList(),
                              [&](PhysicalDevice* pd, unsigned short enclId, int slot) {
                                  const int status = pd->setState(state);
                                  if (status != 0) {
                                      PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), slot);
                                      return status;
                                  }
                                  PRINT_MESSAGE(doneMessage, displayId, getEnclIdStr(enclId), slot);
                                  return 0;
                              });
}
