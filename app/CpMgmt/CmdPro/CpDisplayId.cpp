#include "CpDisplayId.h"

#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"

int cpDisplayId(CpController* cpController) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    if (controller == nullptr || controller->getControllerId() == nullptr) return 0xFF;
    return controller->getControllerId()->getDisplayId();
}
