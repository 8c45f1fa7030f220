/*
 * Builds the ZevController registration first, then the ZevSasHwrController one, both as locals
 * destroyed in reverse order on return.
 */
#include "initOemCtrl.h"

#include "OemControllerRegistration.h"
#include "OemProtocolRaidBaseControllerRegistration.h"
#include "ZevSasHwrController.h"

void initOemCtrl() {
    OemControllerRegistration<ZevController, Controller> oem;
    OemProtocolRaidBaseControllerRegistration<ZevSasHwrController, ZevController> sas;
    (void)oem;
    (void)sas;
}
