/*
 * Adds type 2 to the shared type list, after the 0 that the Controller constructor put there.
 */
#include "ProtocolController.h"

#include "CtTypes.h"

unsigned short ProtocolController::controllerType_ = PROTOCOL_CONTROLLER;

ProtocolController::ProtocolController(ControllerId* id) : Controller(id) { addControllerType(controllerType_); }

ProtocolController::~ProtocolController() {}

unsigned short ProtocolController::getControllerType() { return controllerType_; }
