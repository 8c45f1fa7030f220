/*
 * Runs commands for one controller, keeps its identity and starts type detection. A command enters
 * execute(), is stamped with the controller's id and goes to the first data provider that supports
 * its kind. The type list fills while the constructors run, beginning with this class's own id.
 * The detect-method list is static and made by the first registration, so registration has to come
 * before detect(), which otherwise answers 255.
 */
#include "Controller.h"

#include <cstring>

#include "ControllerDetectMethodList.h"
#include "ControllerDetectorDataProvider.h"
#include "CtTypes.h"
#include "DataProvider.h"
#include "DpParams.h"

unsigned short Controller::controllerType_ = GENERIC_CONTROLLER;
ControllerDetectMethodList* Controller::detectMethodListPtr_ = nullptr;
unsigned char Controller::displayIdOffset = 0;

Controller::Controller(ControllerId* id)
    : typeList_(MAX_NUMBER_OF_CONTROLLER_TYPES), controllerIdPtr_(id), dpListPtr_(new DPList(4)), pciInfo_() {
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    // The name means this class's static here, even though derived classes declare their own, so
    // id 0 is listed first.
    addControllerType(controllerType_);
}

Controller::~Controller() { delete dpListPtr_; }

unsigned short Controller::getControllerType() { return controllerType_; }

ControllerTypeList* Controller::getControllerTypeList() { return &typeList_; }

ControllerId* Controller::getControllerId() { return controllerIdPtr_; }

void Controller::deleteSelf() { delete this; }

void Controller::addControllerType(unsigned short type) { typeList_.add(type); }

void Controller::addDataProvider(DataProvider* provider) { dpListPtr_->add(provider); }

int Controller::execute(DpParams* params) {
    if (!params) return -1;
    int kind = params->getPrmType();
    params->setControllerId(getControllerId());
    for (unsigned char i = 0; i < dpListPtr_->getCount(); ++i) {
        DataProvider* p = dpListPtr_->get(i);
        // Only one provider runs: its result is returned even if it reports a failure, and later
        // providers are not tried.
        if (p && p->isSupported(kind)) return p->execute(params);
    }
    return -1;
}

unsigned char Controller::getPciInfo(_CV_DRV_PCI_INFORMATION* out) {
    ControllerDetectorDataProvider* p = ControllerDetectorDataProvider::getInstance();
    if (!p) return 255;
    unsigned char st = p->getPciInfo(controllerIdPtr_, &pciInfo_);
    if (st == 0 && out) std::memcpy(out, &pciInfo_, sizeof pciInfo_);
    return st;
}

void Controller::registerDetectMethod(const ControllerDetectMethod& method) {
    ControllerDetectMethodList::addToClassList(detectMethodListPtr_, method);
}

void Controller::deregisterDetectMethod() {}

unsigned short Controller::detect(CddpData* data) {
    if (!detectMethodListPtr_) return INVALID_CONTROLLER_TYPE;
    return detectMethodListPtr_->detect(data);
}
