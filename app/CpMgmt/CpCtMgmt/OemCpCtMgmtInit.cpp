/*
 * Registers ZevSasHwrCpController through a short-lived local object; a static flag makes later
 * calls return at once.
 */
#include "OemCpCtMgmtInit.h"

#include "CpControllerRegistration.h"
#include "ZevSasHwrCpController.h"

void initOemCpCtMgmt() {
    static bool done = false;
    if (done) return;
    done = true;
    CpControllerRegistration<ZevSasHwrCpController> registration;
    (void)registration;
}
