/*
 * Adds type 1 to the shared type list, after the 0 from Controller.
 */
#include "OemController.h"

#include "CtTypes.h"

unsigned short OemController::controllerType_ = OEM_CONTROLLER;

OemController::OemController(ControllerId* id) : Controller(id) { addControllerType(controllerType_); }

OemController::~OemController() {}

unsigned short OemController::getControllerType() { return controllerType_; }
