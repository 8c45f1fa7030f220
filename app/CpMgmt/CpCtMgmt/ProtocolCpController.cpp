/*
 * Adds its own type number to CpController; the most derived class initialises that virtual base.
 */
#include "ProtocolCpController.h"

ProtocolCpController::ProtocolCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject) {}
ProtocolCpController::~ProtocolCpController() {}
unsigned short ProtocolCpController::getCpControllerType() { return cpControllerType_; }
