/*
 * Shows or switches directPdMapping by reading the controller's defaults record, and for a change
 * by writing the same record back. Display ends after the read, while enable and disable first
 * check that the record arrived at full length.
 */
#include "PdMappingCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "PdMappingParsedObject.h"
#include "VxUtil.h"
#include "_CV_MFC_DEFAULTS.h"

static CpRegistration<PdMappingCp> gPdMappingCpReg;

bool PdMappingCp::changesController(const ParsedObject& po) {
    const PdMappingParsedObject* p = dynamic_cast<const PdMappingParsedObject*>(&po);
    // An object of another type counts as changing the controller, the cautious answer when the
    // sub-option cannot be read.
    return p == nullptr || p->getSubOpt() != TOKEN_DSPLY;
}

int PdMappingCp::process(CpController* cpController, ParsedObject* parsedObject) {
    _CV_MFC_DEFAULTS defaults;
    std::memset(&defaults, 0, sizeof defaults);
    CpOpening opening(cpController, parsedObject);
    PdMappingParsedObject* po = opening.parsedObject<PdMappingParsedObject>("PdMappingParsedObject *");
    if (po == nullptr) return -1;
    Controller* controller = opening.controller();
    const int displayId = opening.displayId();
    const unsigned short subOption = po->getSubOpt();
    // Unknown sub-options must stop here: further down, whatever is not TOKEN_ENBL is written as
    // 0, that is, as disabled.
    if (subOption != TOKEN_DSPLY && subOption != TOKEN_ENBL && subOption != TOKEN_DSBL) return -1;

    if (fw::read<FwCmd::kCtrlGetMfcDefaults>(controller, defaults) != 0) {
        PRINT_MESSAGE(0x30007, displayId);
        return -1;
    }
    if (subOption == TOKEN_DSPLY) {
        PRINT_MESSAGE(0x31704, displayId, defaults.directPdMapping != 0 ? "Enabled" : "Disabled");
        return 0;
    }
    // The record is written back whole: one that came back short would
    // zero every field past the cut.
    if (!defaults.reportsItsLength()) {
        PRINT_MESSAGE(0x30007, displayId);
        return -1;
    }
    defaults.directPdMapping = subOption == TOKEN_ENBL ? 1 : 0;
    if (fw::write<FwCmd::kCtrlSetMfcDefaults>(controller, defaults) != 0) {
        PRINT_MESSAGE(0x30008, displayId);
        return -1;
    }
    PRINT_MESSAGE(0x31703, displayId);
    PRINT_MESSAGE(0x31705);
    return 0;
}
