/*
 * Sends one firmware command that restores the defaults and reports how it went. The parsed object
 * is checked before anything is sent, and the command's status is both what selects the messages
 * and what the caller gets back.
 */
#include "AdpFacDefSetCp.h"

#include "AdpFacDefSetPo.h"
#include "Controller.h"
#include "CpOpening.h"
#include "CpController.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "VxUtil.h"

static CpRegistration<AdpFacDefSetCp> gAdpFacDefSetCpReg;

int AdpFacDefSetCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.parsedObject<AdpFacDefSetPo>("AdpFacDefSetPo *") == nullptr) return -1;
    const int displayId = opening.displayId();
    int status = fw::run<FwCmd::kCtrlFactoryDefaults>(fwController(cpController));
    if (status == 0) {
        PRINT_MESSAGE(0x31701, displayId);
        PRINT_MESSAGE(0x3611E);
    } else {
        PRINT_MESSAGE(0x31702, displayId);
    }
    return status;
}
