/*
 * Shuts down the adapter of a controller: process() takes the parsed object, opens the controller
 * through CpOpening, and only then calls the adapter and prints the outcome with the display
 * number.
 */
#include "AdpShutDownCp.h"

#include "Adapter.h"
#include "AdpShutDownParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "VxUtil.h"

static CpRegistration<AdpShutDownCp> gAdpShutDownCpReg;

int AdpShutDownCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpShutDownParsedObject* po = opening.parsedObject<AdpShutDownParsedObject>("AdpShutDownParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = po->getDisplayControllerId();
    const int status = opening.getAdapter()->adpShutDown(true);
    if (status != 0) {
        // The status of a refused shutdown goes back to the caller unchanged.
        PRINT_MESSAGE(0x31F04, displayId);
        return status;
    }
    PRINT_MESSAGE(0x31F03, displayId);
    return 0;
}
