/*
 * Joins two sources to find the boot device: the data object supplies the recorded id, and the
 * RaidManager of the same controller supplies the drive list searched for it. The remaining
 * operations go straight to the data object.
 */
#include "Adapter.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"

RaidElement* Adapter::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    // The downcast is unchecked, so data must really point to an AdapterData.
    return new Adapter(static_cast<AdapterData*>(data), controller);
}

Adapter::Adapter(AdapterData* data, Controller* controller) : RaidElement(data, controller), adpDataPtr_(data) {}

Adapter::~Adapter() {}

string Adapter::toString() { return adpDataPtr_->toString(); }

int Adapter::getBootVd(VirtualDisk** out) {
    VdId* bootId = nullptr;
    int rc = adpDataPtr_->getBootVdId(&bootId);
    if (rc != 0) {
        // The id belongs to this method once fetched, so each exit path deletes it, even after a
        // failed read; deleting null is harmless.
        delete bootId;
        return rc;
    }
    if (bootId == nullptr) return 0;

    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    VdList* list = nullptr;
    if (rm == nullptr || rm->getVdList(&list) != 0) {
        delete bootId;
        return -1;
    }
    rc = 0;
    // A configuration without logical drives may have no list at all.
    for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
        VirtualDisk* vd = list->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        // A drive without a usable VdId ends the search with -1, even if a later entry would have
        // matched.
        if (id == nullptr) {
            rc = -1;
            break;
        }
        if (*id == *bootId) {
            if (out != nullptr) *out = vd;
            break;
        }
    }
    delete bootId;
    return rc;
}

int Adapter::getBootPd(PhysicalDevice** out) {
    U16 bootDevId = 0xFF;
    int rc = adpDataPtr_->getBootPdDevId(&bootDevId);
    if (rc != 0) return rc;
    // 0xFF means no boot drive is recorded, so the list is not fetched.
    if (bootDevId == 0xFF) return 0;

    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    PdList* list = nullptr;
    if (rm == nullptr || rm->getPdList(&list) != 0) return -1;
    for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
        PhysicalDevice* pd = list->get(static_cast<unsigned char>(i));
        if (pd == nullptr) continue;
        // Resetting to 0xFF for each drive keeps an id that getDeviceId leaves unwritten from
        // matching, since bootDevId cannot be 0xFF here.
        U16 devId = 0xFF;
        pd->getDeviceId(&devId);
        if (devId == bootDevId) {
            if (out != nullptr) *out = pd;
            break;
        }
    }
    return 0;
}

// Each operation of the list calls the data operation of the same name.
#define BREVANT_ADAPTER_FORWARD(name, result, params, args) \
    result Adapter::name params { return adpDataPtr_->name args; }
BREVANT_ADAPTER_OPS(BREVANT_ADAPTER_FORWARD)
#undef BREVANT_ADAPTER_FORWARD

int Adapter::isSSDQuicktierEnabled(bool* enabled) { return adpDataPtr_->isSSDQuicktierEnabled(enabled); }
