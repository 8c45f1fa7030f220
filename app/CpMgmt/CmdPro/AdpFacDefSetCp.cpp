#include "AdpFacDefSetCp.h"

#include "AdpFacDefSetPo.h"
#include "Controller.h"
#include "CpDisplayId.h"
#include "CpController.h"
#include "CpRegistration.h"
#include "FwCommands.h"
#include "TdxDcmd.h"
#include "VxUtil.h"

static CpRegistration<AdpFacDefSetCp> gAdpFacDefSetCpReg;

int AdpFacDefSetCp::process(CpController* cpController, ParsedObject* parsedObject) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    AdpFacDefSetPo* po = dynamic_cast<AdpFacDefSetPo*>(parsedObject);
    if (po == nullptr) {
        PRINT_MESSAGE(0x11, displayIdOf(cpController), "AdpFacDefSetPo *");
        return -1;
    }
    const int displayId = po->getDisplayControllerId();
    int status =
        controller != nullptr ? TdxDcmd::send(controller, FwCmd::kCtrlFactoryDefaults, 0, 0, 0, nullptr, 0) : -1;
    if (status == 0) {
        PRINT_MESSAGE(0x31701, displayId);
        PRINT_MESSAGE(0x3611E);
    } else {
        PRINT_MESSAGE(0x31702, displayId);
    }
    return status;
}
