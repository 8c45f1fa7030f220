#include "CpPreamble.h"

#include "Adapter.h"
#include "CpController.h"
#include "RaidManager.h"
#include "VxUtil.h"

CpPreamble::CpPreamble(CpController* cpController, int displayId)
    : CpPreamble(cpController != nullptr ? cpController->getController() : nullptr, displayId) {}

CpPreamble::CpPreamble(Controller* controller, int displayId)
    : controller_(controller), displayId_(displayId), rm_(nullptr), adapter_(nullptr) {}

int CpPreamble::openManager() {
    rm_ = controller_ != nullptr ? RaidManager::getInstance(controller_) : nullptr;
    if (rm_ == nullptr) {
        PRINT_MESSAGE(0x30021, displayId_);
        return -1;
    }
    return 0;
}

int CpPreamble::open(Init init) {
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
