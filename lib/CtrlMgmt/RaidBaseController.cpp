/*
 * Adds type 10 to the shared type list, after the 0 that the Controller constructor put there.
 */
#include "RaidBaseController.h"

#include "CtTypes.h"

unsigned short RaidBaseController::controllerType_ = RAID_CONTROLLER;

RaidBaseController::RaidBaseController(ControllerId* id) : Controller(id) { addControllerType(controllerType_); }

RaidBaseController::~RaidBaseController() {}

unsigned short RaidBaseController::getControllerType() { return controllerType_; }
