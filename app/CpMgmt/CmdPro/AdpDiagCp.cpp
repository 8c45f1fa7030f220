/*
 * Runs the controller's self-diagnostic for the requested time and returns the status of the
 * adapter call. The request is checked first, then the adapter is opened, then the start is
 * announced and the call made.
 */
#include "AdpDiagCp.h"

#include "Adapter.h"
#include "AdpDiagParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "VxUtil.h"

static CpRegistration<AdpDiagCp> gAdpDiagCpReg;

namespace {
// Longer diagnostics can make the driver give up on the controller.
constexpr unsigned int kMaxSeconds = 180;
}  // namespace

int AdpDiagCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpDiagParsedObject* po = opening.parsedObject<AdpDiagParsedObject>("AdpDiagParsedObject");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();
    const unsigned int seconds = po->getDuration();
    // Checked before the adapter is opened, so a refused duration never reaches the controller:
    // 180 is accepted, 181 is not.
    if (seconds > kMaxSeconds) {
        PRINT_MESSAGE(0x31605, displayId);
        PRINT_MESSAGE(0x31604, displayId);
        return -1;
    }
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    PRINT_MESSAGE(0x31601, displayId, static_cast<long>(seconds));
    const int status = opening.getAdapter()->startDiag(seconds);
    if (status == 0) {
        PRINT_MESSAGE(0x31602, displayId);
    } else {
        PRINT_MESSAGE(0x31603, displayId);
    }
    return status;
}
