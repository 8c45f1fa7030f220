#include "CpDisplayId.h"

#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"

int displayIdOf(CpController* cpController) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    ControllerId* controllerId = controller != nullptr ? controller->getControllerId() : nullptr;
    return controllerId != nullptr ? controllerId->getDisplayId() : 0;
}
