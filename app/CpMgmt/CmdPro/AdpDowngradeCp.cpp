/*
 * Asks the adapter to downgrade and, if it accepts, tells the user to shut down, disconnect the
 * memory module and reboot. The status of the adapter call is returned unchanged.
 */
#include "AdpDowngradeCp.h"

#include "Adapter.h"
#include "AdpDowngradeParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "VxUtil.h"

static CpRegistration<AdpDowngradeCp> gAdpDowngradeCpReg;

// The controller falls back at its next start; the user is told what to do
// for that.
int AdpDowngradeCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    // The request carries nothing that is used here; only its type is checked, before the adapter
    // is opened.
    if (opening.parsedObject<AdpDowngradeParsedObject>("DowngradeParsedObject *") == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int status = opening.getAdapter()->downgrade();
    if (status != 0) {
        PRINT_MESSAGE(0x1, "Failed to downgrade the controller.\n");
    } else {
        PRINT_MESSAGE(0x1,
                      "Please shut down your system and ensure that the memory module is disconnected from the "
                      "controller and reboot the system.\n");
    }
    return status;
}
