// Controller management through the driver's device nodes.
#ifndef SOLARISCONTROLLERMGMT_H
#define SOLARISCONTROLLERMGMT_H

#include "ControllerMgmt.h"

// Adds no state of its own; the handles found by explore() live in SolarisControllerExplorer, so
// they outlast the id lists built from them.
class SolarisControllerMgmt : public ControllerMgmt {
public:
    static SolarisControllerMgmt* getInstance();
    ControllerIdList* explore() override;
    ControllerList* detectAllControllers(ControllerIdList* ids) override;
    Controller* detect(ControllerId* id) override;
    ~SolarisControllerMgmt() override;

private:
    SolarisControllerMgmt() {}
};

#endif
