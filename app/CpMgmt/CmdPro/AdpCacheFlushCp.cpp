/*
 * Sends one cache flush to the opened adapter and reports how it went. The adapter is used only
 * after the opening has succeeded; if that fails, no flush is sent.
 */
#include "AdpCacheFlushCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "VxUtil.h"

static CpRegistration<AdpCacheFlushCp> gAdpCacheFlushCpReg;

// Every firmware failure is reported as -1.
int AdpCacheFlushCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    const int displayId = opening.displayId();
    if (opening.getAdapter()->flushCache() != 0) {
        PRINT_MESSAGE(0x31201, displayId);
        return -1;
    }
    PRINT_MESSAGE(0x31200, displayId);
    return 0;
}
