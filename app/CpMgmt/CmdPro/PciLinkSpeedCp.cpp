/*
 * Changes the host link speed of one controller after checking the request against information
 * read just before. The reply must arrive, hold data and give a non-zero maximum before the
 * requested speed is compared with it. The set command goes out only for a speed that is within
 * the maximum and differs from the current one.
 */
#include "PciLinkSpeedCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "PciLinkSpeedParsedObject.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"

static CpRegistration<PciLinkSpeedCp> gPciLinkSpeedCpReg;

int PciLinkSpeedCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    PciLinkSpeedParsedObject* po = opening.parsedObject<PciLinkSpeedParsedObject>("PciLinkSpeedParsedObject *");
    if (po == nullptr) return -1;
    Controller* controller = opening.controller();
    const int displayId = opening.displayId();
    _CV_CTRL_INFO info;
    // Zeroed so that fields a reply leaves unfilled read as 0 in the checks below, not as leftover
    // stack contents.
    std::memset(&info, 0, sizeof info);
    // Each refusal and each failure says what stood in the way.
    int status = fw::read<FwCmd::kCtrlGetInfo>(controller, info);
    if (status != 0) {
        PRINT_MESSAGE(0x378A3, displayId);
        return status;
    }
    // A reply without its data: its zero maximum speed is no controller's.
    if (!info.looksSent()) {
        PRINT_MESSAGE(0x30007, displayId);
        return -1;
    }
    const unsigned speed = po->getPciLinkSpeed();
    if (info.maxPciLinkSpeed == 0) {
        PRINT_MESSAGE(0x31720, displayId);
        return -1;
    }
    // With a maximum of 3 and a current speed of 2, a request for 4 returns 1, a request for 2
    // returns 0 with nothing sent, and 3 goes to the firmware.
    if (speed > info.maxPciLinkSpeed) {
        PRINT_MESSAGE(0x31721, displayId, static_cast<int>(speed), static_cast<int>(info.maxPciLinkSpeed));
        return 1;
    }
    if (speed == info.pciLinkSpeed) {
        PRINT_MESSAGE(0x31722, displayId, static_cast<int>(speed));
        return 0;
    }
    status = fw::run<FwCmd::kCtrlSetPciLinkSpeed>(controller, {speed});
    // The reset case has its own message, but its status is still returned as it is, so the caller
    // sees 89 and not 0.
    if (status == kResetRequired) {
        PRINT_MESSAGE(0x3611E);
    } else if (status != 0) {
        PRINT_MESSAGE(0x31723, displayId, static_cast<int>(speed));
    }
    return status;
}
