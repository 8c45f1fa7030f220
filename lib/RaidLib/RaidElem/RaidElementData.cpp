/*
 * Holds the state data objects share: the element's identifier is deleted with them, the
 * controller's is only borrowed.
 */
#include "RaidElementData.h"
#include "RaidElementId.h"
#include "Controller.h"

RaidElementData::RaidElementData(Controller* controller, RaidElementId* id)
    : controllerPtr_(controller), controllerIdPtr_(nullptr), idPtr_(id) {
    if (controller != nullptr) controllerIdPtr_ = controller->getControllerId();
}

RaidElementData::~RaidElementData() {
    delete idPtr_;
    idPtr_ = nullptr;
}
