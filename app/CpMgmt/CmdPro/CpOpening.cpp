#include "CpOpening.h"

#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"

CpOpening::CpOpening(CpController* cpController)
    : controller_(cpController != nullptr ? cpController->getController() : nullptr), displayId_(0) {
    if (controller_ != nullptr && controller_->getControllerId() != nullptr) {
        displayId_ = controller_->getControllerId()->getDisplayId();
    }
}
