/*
 * Turns controller ids into typed controllers and keeps the static registry of supported PCI ids.
 * commonDetect() reads an id's detection data, lets the detect chain choose a type id, has the
 * factory build that class and attaches the data provider. A failed step gives null.
 */
#include "ControllerMgmt.h"

#include "CddpData.h"
#include "ControllerDetectorDataProvider.h"
#include "ControllerFactory.h"
#include "CtTypes.h"
#include "DataProvider.h"
#include "initOemCtrl.h"

ArrayList<CtVendorDeviceId*>* ControllerMgmt::vdIdListPtr_ = nullptr;

ControllerMgmt::ControllerMgmt() {
    static bool initialized = false;
    if (!initialized) {
        // Set before the call, so a manager constructed inside initOemCtrl() does not start it
        // again.
        initialized = true;
        initOemCtrl();
    }
}

ControllerMgmt::~ControllerMgmt() { deregisterVdIdList(); }

void ControllerMgmt::registerVdIdList(ArrayList<CtVendorDeviceId*>* list) {
    if (!vdIdListPtr_) vdIdListPtr_ = new ArrayList<CtVendorDeviceId*>(4);
    if (!list) return;
    for (unsigned char i = 0; i < list->getCount(); ++i) vdIdListPtr_->add(list->get(i));
}

void ControllerMgmt::deregisterVdIdList() {
    if (!vdIdListPtr_) return;
    for (unsigned char i = 0; i < vdIdListPtr_->getCount(); ++i) delete vdIdListPtr_->get(i);
    delete vdIdListPtr_;
    // Cleared so that a second call does nothing and a later registration starts a new registry.
    vdIdListPtr_ = nullptr;
}

ControllerList* ControllerMgmt::commonDetectAllControllers(ControllerIdList* ids) {
    if (!ids || ids->getCount() == 0) return nullptr;
    ControllerList* list = new ControllerList(ids->getCount());
    for (unsigned char i = 0; i < ids->getCount(); ++i) {
        Controller* c = detect(ids->get(i));
        // An id without a controller is skipped, so positions here can differ from those in ids.
        if (c) list->add(c);
    }
    return list;
}

Controller* ControllerMgmt::commonDetect(ControllerId* id, ControllerDetectorDataProvider* cddp,
                                         DataProvider* provider) {
    if (!cddp) return nullptr;
    CddpData* data = cddp->getData(id);
    if (!data) return nullptr;
    unsigned short type = Controller::detect(data);
    // Only the type id is needed from here on, so the record is freed before the returns below.
    delete data;
    if (type == INVALID_CONTROLLER_TYPE) return nullptr;
    ControllerFactory* factory = ControllerFactory::getInstance();
    if (!factory) return nullptr;
    Controller* c = factory->create(type, id);
    if (!c) return nullptr;
    c->addDataProvider(provider);
    return c;
}
