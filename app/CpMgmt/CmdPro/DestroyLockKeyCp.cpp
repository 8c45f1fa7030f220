/*
 * Removes the controller's security key after a chain of checks, each of which ends the command
 * with -1 before the firmware is asked: parsed options, opening, the option form for this adapter,
 * security enabled, a key assigned and the force flag. Past them, the result of destroyLockKey
 * picks the message and becomes the command's status.
 */
#include "DestroyLockKeyCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "DestroyLockKeyParsedObject.h"
#include "SecurityChecks.h"
#include "TdxStat.h"
#include "VxUtil.h"

static CpRegistration<DestroyLockKeyCp> gDestroyLockKeyCpReg;

int DestroyLockKeyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    DestroyLockKeyParsedObject* po = opening.parsedObject<DestroyLockKeyParsedObject>("DestroyLockKeyParsedObject *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    Adapter* adapter = opening.getAdapter();
    const int displayId = opening.displayId();

    // Adapters of OEM 2 take -DeleteSecurityKey, the others
    // -DestroySecurityKey.
    if (po->deleteKey_ != SecurityChecks::isPassPhraseEdition(adapter)) {
        PRINT_MESSAGE(0x1, "Invalid input\n");
        return -1;
    }
    if (!SecurityChecks::securityEnabled(adapter, displayId)) return -1;
    // Starts as false because the call's status is not looked at: a read that leaves the flag
    // alone ends as no key assigned.
    bool assigned = false;
    adapter->isLockKeyAssigned(&assigned);
    if (!assigned) {
        PRINT_MESSAGE(0x3610C);
        return -1;
    }
    if (!po->forceDestroyKey_) {
        PRINT_MESSAGE(0x3610D);
        return -1;
    }
    const int rc = adapter->destroyLockKey();
    if (rc == 0) {
        PRINT_MESSAGE(0x3610F, displayId);
    } else if (rc == TDX_STAT_SECURE_LD_EXISTS) {
        PRINT_MESSAGE(0x36118);
    } else {
        PRINT_MESSAGE(0x3610E, displayId);
    }
    return rc;
}
