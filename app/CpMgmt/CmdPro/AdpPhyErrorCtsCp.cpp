/*
 * Prints four link error counters per SAS PHY, taken from configuration pages of the adapter.
 * process() opens the adapter, finds out which request form it takes, reads the number of PHYs and
 * walks them by index from 0. Failures after the opening return the adapter's status at once, and
 * counters printed before that stay on the screen.
 */
#include "AdpPhyErrorCtsCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "ParsedObject.h"
#include "VxUtil.h"
#include "_CV_SAS_CONFIG_PAGE.h"

static CpRegistration<AdpPhyErrorCtsCp> gAdpPhyErrorCtsCpReg;

int AdpPhyErrorCtsCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    if (opening.open(CpOpening::kInitReported) != 0) {
        return -1;
    }
    Adapter* adapter = opening.getAdapter();
    // Controllers of the second generation take the page requests in the
    // CMI2 form; without an answer the first form is used.
    bool gen2 = false;
    // The status is not looked at, as the starting value false already selects the first form.
    adapter->isGen2Card(&gen2);
    U32 count = 0;
    int status = adapter->getPhyCount(&count);
    if (status != 0) {
        PRINT_MESSAGE(0x36035, displayId);
        return status;
    }
    PRINT_MESSAGE(0x12, displayId);
    PRINT_MESSAGE(0xA);
    for (U32 p = 0; p < count; ++p) {
        bool disabled = false;
        status = adapter->isPhyDisable(static_cast<int>(p), &disabled);
        if (status != 0) {
            PRINT_MESSAGE(0x36035, displayId);
            return status;
        }
        if (disabled) {
            PRINT_MESSAGE(0x36040, p);
            return 0;
        }
        _CMI2_CONFIG_PAGE_SAS_PHY_1 page{};
        // Both request forms fill the same page structure, so the printing below does not depend
        // on the generation.
        status = gen2 ? adapter->getConfigPageInfoCMI2(p, &page) : adapter->getConfigPageInfo(p, &page);
        if (status != 0) {
            PRINT_MESSAGE(0x36035, displayId);
            return status;
        }
        PRINT_MESSAGE(0x36034, p);
        PRINT_MESSAGE(0x36030, page.InvalidDwordCount);
        PRINT_MESSAGE(0x36031, page.RunningDisparityErrorCount);
        PRINT_MESSAGE(0x36032, page.LossDwordSynchCount);
        PRINT_MESSAGE(0x36033, page.PhyResetProblemCount);
        PRINT_MESSAGE(0x2);
    }
    return 0;
}
