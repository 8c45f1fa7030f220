#include "AdpRestartCp.h"

#include <cstring>

#include "Adapter.h"
#include "AdpRestartParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "VxUtil.h"

static CpRegistration<AdpRestartCp> gAdpRestartCpReg;

// The controller information is read afresh: only a controller that says it
// can restart on command is sent the restart. Nothing is printed when the
// restart is sent, whether the firmware takes it or not.
int AdpRestartCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpRestartParsedObject* po = opening.parsedObject<AdpRestartParsedObject>("AdpRestartParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = po->getDisplayControllerId();
    const int status = fw::read<FwCmd::kCtrlGetInfo>(fwController(cpController), cvCtrlInfo_);
    if (status != 0) {
        std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    if ((cvCtrlInfo_.adapterOperations2 & (1u << _CV_CTRL_INFO::supportResetNow)) != 0) {
        return opening.getAdapter()->adpRestart(true);
    }
    PRINT_MESSAGE(0x1, "Adapter Restart is not supported\n");
    return -1;
}
