/*
 * Names CpController as well as ProtocolCpController, because a virtual base is initialised by the
 * most derived class.
 */
#include "SasCpController.h"

SasCpController::SasCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject), ProtocolCpController(controller, parsedObject) {}
SasCpController::~SasCpController() {}
unsigned short SasCpController::getCpControllerType() { return cpControllerType_; }
