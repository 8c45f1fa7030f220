/*
 * Shows, sets or clears the boot drive of a controller, which may be a logical drive or a physical
 * one. Once the controller is opened, a request to show is answered first; other requests go to
 * the logical path when no enclosure and slot list was given, and to the physical path when one
 * was. Both change paths find the drive, then wrap the change between the begin and end calls of a
 * BIOS data update. Each prints one message for the outcome.
 */
#include "AdpBootDriveCp.h"

#include "Adapter.h"
#include "AdpBootDriveParsedObject.h"
#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "ListedDrive.h"
#include "ListedLd.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TokenIds.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<AdpBootDriveCp> gAdpBootDriveCpReg;

namespace {

// Firmware state of a drive exposed to the host as it is (JBOD).
const unsigned short kJbodState = 0x40;

}  // namespace

// A request of an unexpected type is counted as a change; only a confirmed get is not.
bool AdpBootDriveCp::changesController(const ParsedObject& po) {
    const AdpBootDriveParsedObject* p = dynamic_cast<const AdpBootDriveParsedObject*>(&po);
    return p == nullptr || p->getSet() != TOKEN_GET;
}

int AdpBootDriveCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const AdpBootDriveParsedObject* po = opening.parsedObject<AdpBootDriveParsedObject>("AdpBootDriveParsedObject *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();
    // The manager and adapter are fetched only after the opening has succeeded, and all three
    // paths depend on them.
    if (opening.open(CpOpening::kInitReported) != 0) return -1;
    RaidManager* manager = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    if (po->getSet() == TOKEN_GET) return showBootDrive(adapter, displayId);
    // Anything that is neither get nor unset is handled as set.
    bool unset = po->getSet() == TOKEN_UNSET;
    if (po->getEnclSlotIdList() == nullptr) return changeBootLd(manager, adapter, *po, unset, displayId);
    return changeBootPd(cpController, manager, adapter, *po, unset, displayId);
}

// Both queries must succeed before anything is shown. A logical boot drive takes precedence over a
// physical one, and having neither is a normal answer that returns 0.
int AdpBootDriveCp::showBootDrive(Adapter* adapter, int displayId) {
    VirtualDisk* vd = nullptr;
    if (adapter->getBootVd(&vd) != 0) {
        PRINT_MESSAGE(0x31502, displayId);
        return -1;
    }
    PhysicalDevice* pd = nullptr;
    if (adapter->getBootPd(&pd) != 0) {
        PRINT_MESSAGE(0x31506, displayId);
        return -1;
    }
    if (vd != nullptr) {
        // The display and target numbers need the derived id type; if the cast fails, both are
        // shown as 0.
        VdId* id = dynamic_cast<VdId*>(vd->getId());
        int shown = id != nullptr ? id->getDisplayId() : 0;
        int target = id != nullptr ? id->getTargetId() : 0;
        PRINT_MESSAGE(0x31501, displayId, shown, target);
        return 0;
    }
    if (pd != nullptr) {
        U16 encl = 0;
        U8 slot = 0;
        pd->getEnclDeviceId(&encl);
        pd->getSlotNumber(&slot);
        PRINT_MESSAGE(0x33609, displayId, static_cast<int>(encl), static_cast<int>(slot));
        return 0;
    }
    PRINT_MESSAGE(0x31505, displayId);
    return 0;
}

int AdpBootDriveCp::changeBootLd(RaidManager* manager, Adapter* adapter, const AdpBootDriveParsedObject& po, bool unset,
                                 int displayId) {
    U8 count = 0;
    // Only the status matters: if the logical drives cannot be counted, the run stops here.
    if (manager->getVdCount(&count) != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return -1;
    }
    const U8 number = po.getLdNumber();
    bool present = false;
    // Two outcomes are kept apart: a nonzero status is returned as it is, while a lookup that
    // worked but found no such drive gives -1.
    const int read = ListedLd::find(manager, displayId, number, &present);
    if (read != 0) return read;
    if (!present) return -1;
    VdIdTdx id(number, number, 0xFFFF);
    VirtualDisk* vd = nullptr;
    if (manager->getVd(&id, &vd) != 0 || vd == nullptr) {
        PRINT_MESSAGE(0x32005, displayId, static_cast<int>(number));
        return -1;
    }
    // Each step runs only if the one before returned 0, so the end call is reached only after a
    // successful change. A failure at any of the three gives the same message.
    int status = adapter->beginBIOSDataUpdate();
    if (status == 0) status = unset ? adapter->unsetBootVd(vd) : adapter->setBootVd(vd);
    if (status == 0) status = adapter->endBIOSDataUpdate();
    if (status != 0) {
        PRINT_MESSAGE(unset ? 0x31509 : 0x31504, displayId);
        return -1;
    }
    VdId* vdId = dynamic_cast<VdId*>(vd->getId());
    // Falls back to the number the user gave when the id is not of the expected type.
    int target = vdId != nullptr ? vdId->getTargetId() : number;
    PRINT_MESSAGE(unset ? 0x31508 : 0x31503, static_cast<int>(number), target, displayId);
    return 0;
}

int AdpBootDriveCp::changeBootPd(CpController* cpController, RaidManager* manager, Adapter* adapter,
                                 const AdpBootDriveParsedObject& po, bool unset, int displayId) {
    // Only the first entry of the list is used; an empty first entry ends the run with -1.
    const EnclSlotId* given = po.getEnclSlotIdList()->get(0);
    if (given == nullptr) return -1;
    const int poDisplayId = po.getDisplayControllerId();
    unsigned short encl = 0;
    PhysicalDevice* pd = nullptr;
    // Fills in the enclosure id as well as the drive. That resolved id, not the one given, is used
    // in the address and message below.
    int status = ListedDrive::find(*this, cpController, manager, poDisplayId, *given, &encl, &pd);
    if (status != 0) return status;
    EnclSlotId address(encl, given->getSlotNumber());
    U16 state = 0;
    // Only a drive in the JBOD state can be a physical boot drive. A state that cannot be read is
    // refused the same way.
    if (pd->getFwState(&state) != 0 || state != kJbodState) {
        PRINT_MESSAGE(0x31507, poDisplayId, getEnclIdStr(encl), static_cast<int>(address.getSlotNumber()));
        return -1;
    }
    status = adapter->beginBIOSDataUpdate();
    // The names match the logical path, but the argument is a physical device, so its type selects
    // the overload.
    if (status == 0) status = unset ? adapter->unsetBootVd(pd) : adapter->setBootVd(pd);
    if (status == 0) status = adapter->endBIOSDataUpdate();
    if (status != 0) {
        PRINT_MESSAGE(unset ? 0x33616 : 0x33607, displayId);
        return -1;
    }
    PRINT_MESSAGE(unset ? 0x33617 : 0x33608, displayId);
    return 0;
}
