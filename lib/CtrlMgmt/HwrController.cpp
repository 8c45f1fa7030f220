/*
 * Adds type 11 after the RAID level's 10, since the base constructor runs first.
 */
#include "HwrController.h"

#include "CtTypes.h"

unsigned short HwrController::controllerType_ = HWR_CONTROLLER;

HwrController::HwrController(ControllerId* id) : Controller(id), RaidBaseController(id) {
    addControllerType(controllerType_);
}

HwrController::~HwrController() {}

unsigned short HwrController::getControllerType() { return controllerType_; }
