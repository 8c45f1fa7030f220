/*
 * Stores the controller and its id; without a controller the id stays null.
 */
#include "RmData.h"
#include "Controller.h"

RmData::RmData(Controller* controller) : controllerPtr_(controller), controllerIdPtr_(nullptr) {
    if (controller != nullptr) controllerIdPtr_ = controller->getControllerId();
}

RmData::~RmData() {}
