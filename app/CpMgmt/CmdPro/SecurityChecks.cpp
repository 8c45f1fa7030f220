/*
 * Reduces two adapter queries to yes or no; only the security check prints, and only when its
 * answer is no.
 */
#include "SecurityChecks.h"

#include "Adapter.h"
#include "VxUtil.h"

bool SecurityChecks::isPassPhraseEdition(Adapter* adapter) {
    int oem = 0;
    return adapter->getOem(&oem) == 0 && oem == kPassPhraseOem;
}

bool SecurityChecks::securityEnabled(Adapter* adapter, int displayId) {
    bool enabled = false;
    adapter->isSecurityEnabled(&enabled);
    if (!enabled) PRINT_MESSAGE(0x36101, displayId);
    return enabled;
}
