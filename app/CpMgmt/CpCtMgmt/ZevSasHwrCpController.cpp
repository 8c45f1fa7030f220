/*
 * Joins the three wrapper levels around one CpController and supplies the creator used for
 * registration.
 */
#include "ZevSasHwrCpController.h"

ZevSasHwrCpController::ZevSasHwrCpController(Controller* controller, ParsedObject* parsedObject)
    : CpController(controller, parsedObject),
      ZevCpController(controller, parsedObject),
      SasCpController(controller, parsedObject),
      HwrCpController(controller, parsedObject) {}

ZevSasHwrCpController::~ZevSasHwrCpController() {}

// Required: without it the three inherited overrides would be ambiguous and the class would not
// compile.
unsigned short ZevSasHwrCpController::getCpControllerType() { return cpControllerType_; }

CpController* ZevSasHwrCpController::create(Controller* controller, ParsedObject* parsedObject) {
    return new ZevSasHwrCpController(controller, parsedObject);
}
