#include "CpPreamble.h"

#include <string>

#include "Adapter.h"
#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "RaidManager.h"
#include "VxFormat.h"
#include "VxUtil.h"

#ifdef BREVANT_LINUX
#include "TlCtrlId.h"
#endif

namespace {

// The host lock's name for a controller: the library's id where there is
// one (stable across runs), else the adapter number.
std::string lockName(Controller* controller) {
    ControllerId* id = controller->getControllerId();
#ifdef BREVANT_LINUX
    if (TlCtrlId* tl = dynamic_cast<TlCtrlId*>(id)) return "ctrl" + std::to_string(tl->getCtrlId());
#endif
    return "adp" + std::to_string(id != nullptr ? id->getDisplayId() : 0);
}

}  // namespace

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

int CpPreamble::open(Init init, Access access) {
    if (access == kChangesController && controller_ != nullptr) {
        std::string why;
        if (!lock_.acquire(lockName(controller_), HostLock::kDefaultWaitMs, &why)) {
            PRINT_MESSAGE(
                0x1, vxFormat("\nAdapter #%d is busy (%s); nothing was changed\n", displayId_, why.c_str()).c_str());
            VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                     string(vxFormat("Host lock not taken: %s", why.c_str()).c_str()));
            return -1;
        }
    }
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
