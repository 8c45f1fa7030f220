/*
 * Supplies the OEM level of type 4, with its name, first adapter number and a step in the detect
 * chain. Its detect-method list is separate from Controller's, so a function registered here is
 * asked only through this class's detect().
 */
#include "ZevController.h"

#include "ControllerDetectMethodList.h"
#include "CtTypes.h"

unsigned short ZevController::controllerType_ = ZEV_CONTROLLER;
ControllerDetectMethodList* ZevController::detectMethodListPtr_ = nullptr;

ZevController::ZevController(ControllerId* id) : Controller(id), OemController(id) {
    addControllerType(controllerType_);
}

ZevController::~ZevController() {}

unsigned short ZevController::getControllerType() { return controllerType_; }

unsigned char ZevController::getStartDisplayId() const { return 0; }

string ZevController::getOemName() const { return string("Zev"); }

void ZevController::registerDetectMethod(const ControllerDetectMethod& method) {
    ControllerDetectMethodList::addToClassList(detectMethodListPtr_, method);
}

unsigned short ZevController::detect(CddpData* data) {
    // With nothing registered the answer is 4 without a look at data.
    if (!detectMethodListPtr_ || detectMethodListPtr_->getCount() == 0) return ZEV_CONTROLLER;
    return detectMethodListPtr_->detect(data);
}
