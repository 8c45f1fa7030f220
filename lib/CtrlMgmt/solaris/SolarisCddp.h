// Reads a controller's detection data with the controller-information DCMD.
#ifndef SOLARISCDDP_H
#define SOLARISCDDP_H

#include "ControllerDetectorDataProvider.h"

class SolarisCddp : public ControllerDetectorDataProvider {
public:
    static SolarisCddp* getInstance();
    CddpData* getData(ControllerId* id) override;
    unsigned char getPciInfo(ControllerId* id, _CV_DRV_PCI_INFORMATION* out) override;
    ~SolarisCddp() override;

private:
    SolarisCddp() {}
};

#endif
