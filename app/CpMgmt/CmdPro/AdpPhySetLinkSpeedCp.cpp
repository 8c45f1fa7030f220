/*
 * Sets the link speed limit of one PHY after three checks: the speed code is a known one, the PHY
 * is in the controller's connection list, and for code 8 the controller reports 12 Gb/s support.
 * The checks run before the one command that changes anything, so a refused request leaves the
 * setting as it was. The PHY list is read and checked by the static methods of the PHY information
 * command.
 */
#include "AdpPhySetLinkSpeedCp.h"

#include <cstring>
#include <memory>
#include <new>

#include "AdpPhyInfoCp.h"
#include "AdpPhySetLinkSpeedParsedObject.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"

static CpRegistration<AdpPhySetLinkSpeedCp> gAdpPhySetLinkSpeedCpReg;

namespace {

constexpr unsigned kSpeed12G = 8;

}  // namespace

AdpPhySetLinkSpeedCp::AdpPhySetLinkSpeedCp() { std::memset(&cvPhy_, 0, sizeof cvPhy_); }

bool AdpPhySetLinkSpeedCp::validSpeed(unsigned code) {
    return code == 0 || code == 1 || code == 2 || code == 4 || code == kSpeed12G;
}

int AdpPhySetLinkSpeedCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    AdpPhySetLinkSpeedParsedObject* po =
        opening.parsedObject<AdpPhySetLinkSpeedParsedObject>("AdpPhySetLinkSpeedParsedObject *");
    if (po == nullptr) return -1;
    const unsigned phy = po->getPhyNo();
    const unsigned speed = po->getPhyLinkSpeed();
    // Needs no firmware call, so a bad code is refused before the controller is asked anything.
    if (!validSpeed(speed)) {
        PRINT_MESSAGE(0x1, "Phy-Link-Speed can have only 5 values(0,1,2,4 and 8).\n");
        return -1;
    }
    Controller* controller = opening.controller();
    // The PHY must be one the controller has.
    int status = AdpPhyInfoCp::readPhyList(controller, &cvPhy_);
    if (status != 0) {
        PRINT_MESSAGE(0x3600D, displayId);
        return status;
    }
    if (!AdpPhyInfoCp::checkPhy(cvPhy_, phy)) {
        return -1;
    }
    // The nothrow form returns null when memory runs out, which is what the test below relies on.
    std::unique_ptr<_CV_CTRL_INFO> info(new (std::nothrow) _CV_CTRL_INFO());
    if (!info) {
        PRINT_MESSAGE(0x14, "Controller information");
        return -1;
    }
    status = fw::read<FwCmd::kCtrlGetInfo>(controller, *info);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "Controller information");
        return status;
    }
    // The other codes are not tied to a capability bit here.
    if (speed == kSpeed12G && !((info->deviceInterface >> _CV_CTRL_INFO::SAS_12G) & 1u)) {
        PRINT_MESSAGE(0x1, " Requested Phy-Link-Speed is not supported on this controller\n");
        return -1;
    }
    // One word carries both values, the PHY in the low byte and the speed above it: PHY 3 with
    // code 8 is sent as 0x803.
    status = fw::run<FwCmd::kSasSetPhyLinkSpeed>(controller, {phy | (speed << 8)});
    if (status != 0) {
        PRINT_MESSAGE(0x3600D, displayId);
    }
    return status;
}
