/*
 * Passes both arguments to CpController, whose initialiser is skipped when a further derived class
 * is built.
 */
#include "OemCpController.h"

OemCpController::OemCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject) {}
OemCpController::~OemCpController() {}
unsigned short OemCpController::getCpControllerType() { return cpControllerType_; }
