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

#include "CpPreamble.h"
#include "ParsedObject.h"
CpOpening::CpOpening(CpController* cp, ParsedObject* po) : CpOpening(cp) {
    po_ = po;
    cp_ = cp;
    if (controller_ == nullptr && po != nullptr) displayId_ = po->getDisplayControllerId();
}
CpOpening::~CpOpening() { delete pre_; }
int CpOpening::open(Init init) {
    pre_ = new CpPreamble(cp_, displayId_);
    return pre_->open(static_cast<CpPreamble::Init>(init));
}
RaidManager* CpOpening::getRaidManager() const { return pre_ ? pre_->getRaidManager() : nullptr; }
Adapter* CpOpening::getAdapter() const { return pre_ ? pre_->getAdapter() : nullptr; }
