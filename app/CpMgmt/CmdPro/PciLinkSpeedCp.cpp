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
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(controller, info);
    if (status != 0) return status;
    // A reply without its data: its zero maximum speed is no controller's.
    if (!info.looksSent()) {
        PRINT_MESSAGE(0x30007, opening.displayId());
        return -1;
    }
    const unsigned speed = po->getPciLinkSpeed();
    if (info.maxPciLinkSpeed == 0) return -1;
    if (speed > info.maxPciLinkSpeed) return 1;
    if (speed == info.pciLinkSpeed) return 0;
    status = fw::run<FwCmd::kCtrlSetPciLinkSpeed>(controller, {speed});
    if (status == kResetRequired) PRINT_MESSAGE(0x3611E);
    return status;
}
