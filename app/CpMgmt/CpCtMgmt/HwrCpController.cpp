/*
 * Passes both arguments up; the CpController initialiser counts only when this class is the most
 * derived.
 */
#include "HwrCpController.h"

HwrCpController::HwrCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject), RAIDCpController(controller, parsedObject) {}
HwrCpController::~HwrCpController() {}
unsigned short HwrCpController::getCpControllerType() { return cpControllerType_; }
