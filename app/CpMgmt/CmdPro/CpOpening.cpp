#include "CpOpening.h"

#include "Adapter.h"
#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "ParsedObject.h"
#include "RaidManager.h"

namespace {

Controller* controllerOf(CpController* cpController) {
    return cpController != nullptr ? cpController->getController() : nullptr;
}

int displayIdOf(Controller* controller, ParsedObject* parsedObject) {
    if (controller != nullptr && controller->getControllerId() != nullptr) {
        return controller->getControllerId()->getDisplayId();
    }
    return parsedObject != nullptr ? parsedObject->getDisplayControllerId() : 0;
}

}  // namespace

CpOpening::CpOpening(CpController* cpController, ParsedObject* parsedObject)
    : controller_(controllerOf(cpController)),
      parsedObject_(parsedObject),
      displayId_(displayIdOf(controller_, parsedObject)),
      rm_(nullptr),
      adapter_(nullptr) {}

CpOpening::CpOpening(Controller* controller, int displayId)
    : controller_(controller), parsedObject_(nullptr), displayId_(displayId), rm_(nullptr), adapter_(nullptr) {}

CpOpening::CpOpening(CpController* cpController, int displayId) : CpOpening(controllerOf(cpController), displayId) {}

int CpOpening::openManager() {
    rm_ = controller_ != nullptr ? RaidManager::getInstance(controller_) : nullptr;
    if (rm_ == nullptr) {
        PRINT_MESSAGE(0x30021, displayId_);
        return -1;
    }
    return 0;
}

int CpOpening::open(Init init) {
    if (openManager() != 0) return -1;
    if (init != kInitSkipped) {
        const int status = rm_->initialize();
        if (status != 0 && init == kInitReported) {
            PRINT_MESSAGE(0x30022, displayId_);
            return -1;
        }
        if (status != 0 && init == kInitPassedOn) return status;
    }
    const int status = rm_->getAdapter(&adapter_);
    if (status != 0 || adapter_ == nullptr) {
        adapter_ = nullptr;
        PRINT_MESSAGE(0x30023, displayId_);
        return status != 0 ? status : -1;
    }
    return 0;
}
