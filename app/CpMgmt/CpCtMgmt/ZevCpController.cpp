/*
 * Initialises CpController directly besides OemCpController, since a virtual base is not built
 * through the intermediate class.
 */
#include "ZevCpController.h"

ZevCpController::ZevCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject), OemCpController(controller, parsedObject) {}
ZevCpController::~ZevCpController() {}
unsigned short ZevCpController::getCpControllerType() { return cpControllerType_; }
