#include "CpController.h"

#include "Adapter.h"
#include "AppVersionParser.h"
#include "CommandProcessor.h"
#include "Controller.h"
#include "CpFactory.h"
#include "CpHostLock.h"
#include "CpOpening.h"
#include "HostLock.h"
#include "ParsedObject.h"
#include "TokenIds.h"
#include "VxUtil.h"

namespace {
const int kOemHarbel = 2;
}  // namespace

CpController::CpController(Controller* controller, ParsedObject* parsedObject)
    : controllerPtr_(controller), parsedObjectPtr_(parsedObject), cpPtr_(nullptr) {}

CpController::~CpController() {
    delete cpPtr_;
    delete parsedObjectPtr_;
}

unsigned short CpController::getCpControllerType() { return cpControllerType_; }

Controller* CpController::getController() { return controllerPtr_; }

bool CpController::isDone() { return cpPtr_ == nullptr ? true : cpPtr_->isDone(); }

void CpController::releaseHostLock() {
    if (heldLock_ != nullptr) heldLock_->release();
}

bool CpController::runsOtherAdaptersAfterFailure() const {
    return cpPtr_ != nullptr && cpPtr_->runsOtherAdaptersAfterFailure();
}

int CpController::process() {
    if (parsedObjectPtr_ == nullptr) return -1;
    const int displayId = parsedObjectPtr_->getDisplayControllerId();
    const unsigned short tokenId = parsedObjectPtr_->getTokenId();

    if (cpPtr_ == nullptr) {
        CpFactory* factory = CpFactory::getInstance();
        cpPtr_ = factory != nullptr ? factory->create(this, parsedObjectPtr_) : nullptr;
    }

    // A command that changes the controller holds its host lock from before
    // the first read below (the snapshot every processor starts from) until
    // the processor is done, so that what it writes back was read under it.
    HostLock lock;
    if (controllerPtr_ != nullptr && cpPtr_ != nullptr && cpPtr_->needsHostLock(*parsedObjectPtr_)) {
        if (lockController(controllerPtr_, displayId, &lock) != 0) return -1;
    }
    // The processor may let go of it early (releaseHostLock) while it runs.
    heldLock_ = &lock;
    struct LockInUse {
        HostLock*& slot;
        ~LockInUse() { slot = nullptr; }
    } inUse{heldLock_};

    // -AdpFwFlash runs without the RAID model and its compatibility checks,
    // and so do the version and the help: they are the program's own texts,
    // which a controller that cannot be read does not keep back.
    if (controllerPtr_ != nullptr && tokenId != TOKEN_ADPFWFLASH && !AppVersionParser::servesToken(tokenId)) {
        CpOpening opening(controllerPtr_, displayId);
        int status = opening.open(CpOpening::kInitPassedOn);
        if (status != 0) return status;
        Adapter* adapter = opening.getAdapter();

        int oem = 0;
        isOEMHarbel = adapter->getOem(&oem) == 0 && oem == kOemHarbel;

        bool need = false;
        U16 fwLevel = 0;
        U16 appLevel = 0;
        status = adapter->doesAppNeedToBeUpdated(&need, &fwLevel, &appLevel);
        if (status != 0) {
            // The controller information is the check's only read.
            PRINT_MESSAGE(0x378A3, displayId);
            return status;
        }
        if (need) {
            PRINT_MESSAGE(0x36019, displayId, static_cast<int>(fwLevel), static_cast<int>(appLevel));
            return -1;
        }

        need = false;
        fwLevel = 0;
        appLevel = 0;
        // A failing backward check leaves need unset and the command runs.
        adapter->doesFwNeedToBeUpdated(&need, &fwLevel, &appLevel);
        if (need) {
            PRINT_MESSAGE(0x36018, displayId, static_cast<int>(fwLevel), static_cast<int>(appLevel));
            return -1;
        }
    }

    if (cpPtr_ == nullptr) {
        PRINT_MESSAGE(0x1, "Un-supported command\n");
        return -1;
    }
    return cpPtr_->process(this, parsedObjectPtr_);
}
