/*
 * Hands both arguments to the virtual base, which a further derived class initialises itself.
 */
#include "RAIDCpController.h"

RAIDCpController::RAIDCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject) {}
RAIDCpController::~RAIDCpController() {}
unsigned short RAIDCpController::getCpControllerType() { return cpControllerType_; }
