/*
 * Switches automatic rebuild on or off for one controller, or shows its setting. process() takes
 * the typed parsed object, opens the controller and then branches on the action. A change is made
 * between beginCtlrPropUpdate() and endCtlrPropUpdate(), and the success message waits for the
 * status of the latter; a display is a single read. Both paths share one state byte, in which 1
 * means disabled, and print it through stateText().
 */
#include "AdpAutoRbldCp.h"

#include "Adapter.h"
#include "AdpAutoRbldParsedObject.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "VxUtil.h"

static CpRegistration<AdpAutoRbldCp> gAdpAutoRbldCpReg;

namespace {
// The stored flag disables automatic rebuild.
const char* stateText(U8 disabled) { return disabled != 0 ? "Disabled" : "Enabled"; }
}  // namespace

bool AdpAutoRbldCp::changesController(const ParsedObject& po) {
    const AdpAutoRbldParsedObject* p = dynamic_cast<const AdpAutoRbldParsedObject*>(&po);
    // A parsed object of another type counts as a change, and so does an action other than
    // TOKEN_DSPLY; only a proven display is taken as read-only.
    return p == nullptr || p->getActionId() != TOKEN_DSPLY;
}

int AdpAutoRbldCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    AdpAutoRbldParsedObject* po = opening.parsedObject<AdpAutoRbldParsedObject>("AdpAutoRbldCp::process(): PoPtr...");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) {
        return -1;
    }
    Adapter* adapter = opening.getAdapter();
    U8 state = 0;
    switch (po->getActionId()) {
        case TOKEN_ENBL:
        case TOKEN_DSBL: {
            // The byte is a disable flag, so the action is inverted: TOKEN_DSBL stores 1, shown as
            // "Disabled", and TOKEN_ENBL stores 0, shown as "Enabled".
            state = po->getActionId() == TOKEN_DSBL ? 1 : 0;
            // The bracket opens before the change: it checks the properties
            // as read, and refuses them when they did not come back whole.
            int result = 0;
            if (adapter->beginCtlrPropUpdate() != 0) {
                PRINT_MESSAGE(0x30008, displayId);
                result = -1;
            } else if (adapter->setautoRbldState(&state) != 0) {
                PRINT_MESSAGE(0x30008, displayId);
                return -1;
            }
            // A write the controller refused ends with its status.
            const int written = adapter->endCtlrPropUpdate();
            if (written != 0) {
                PRINT_MESSAGE(0x30008, displayId);
                return written;
            }
            if (result == 0) {
                PRINT_MESSAGE(0x31400, displayId, stateText(state));
            }
            return result;
        }
        case TOKEN_DSPLY:
            if (adapter->getautoRbldState(&state) != 0) {
                PRINT_MESSAGE(0x30007, displayId);
                return -1;
            }
            PRINT_MESSAGE(0x31400, displayId, stateText(state));
            return 0;
        default:
            // Reached before a property is read or written, so an unknown action leaves the
            // setting as it was.
            PRINT_MESSAGE(0x13);
            return -1;
    }
}
