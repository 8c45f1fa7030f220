/*
 * Adds type 5 after the protocol level's 2, since the base constructor runs first.
 */
#include "SasController.h"

#include "CtTypes.h"

unsigned short SasController::controllerType_ = SAS_CONTROLLER;

SasController::SasController(ControllerId* id) : Controller(id), ProtocolController(id) {
    addControllerType(controllerType_);
}

SasController::~SasController() {}

unsigned short SasController::getControllerType() { return controllerType_; }
