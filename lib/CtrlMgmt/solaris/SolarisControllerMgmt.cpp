/*
 * Joins the Solaris parts to the common controller management. explore() hands the registry of
 * supported ids to the explorer, and the detect methods pass the resulting ids to the shared
 * detection code.
 */
#include "SolarisControllerMgmt.h"

#include "SolarisCddp.h"
#include "SolarisControllerExplorer.h"
#include "SolarisTdxDataProvider.h"

SolarisControllerMgmt* SolarisControllerMgmt::getInstance() {
    static SolarisControllerMgmt instance;
    return &instance;
}

// The type is ignored. The Linux binding defines this same function, so a program can link only
// one of the two.
ControllerMgmt* ControllerMgmt::getInstance(unsigned char) { return SolarisControllerMgmt::getInstance(); }

SolarisControllerMgmt::~SolarisControllerMgmt() {}

ControllerIdList* SolarisControllerMgmt::explore() {
    ArrayList<CtVendorDeviceId*>* registry = ControllerMgmt::getVdIdList();
    if (!registry) return nullptr;
    SolarisControllerExplorer* explorer = SolarisControllerExplorer::getInstance();
    if (!explorer) return nullptr;
    return explorer->explore(registry);
}

ControllerList* SolarisControllerMgmt::detectAllControllers(ControllerIdList* ids) {
    return commonDetectAllControllers(ids);
}

Controller* SolarisControllerMgmt::detect(ControllerId* id) {
    // The common code gets both sources here: one for detection data, one for executing commands.
    return commonDetect(id, SolarisCddp::getInstance(), SolarisTdxDataProvider::getInstance());
}
