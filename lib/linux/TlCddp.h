// Reads a controller's detection data through the controller-access
// library's controller-information command.
#ifndef TLCDDP_H
#define TLCDDP_H

#include "ControllerDetectorDataProvider.h"

class TlCddp : public ControllerDetectorDataProvider {
public:
    static TlCddp* getInstance();
    CddpData* getData(ControllerId* id) override;
    // Not offered through the library: 255, the record untouched.
    unsigned char getPciInfo(ControllerId* id, _CV_DRV_PCI_INFORMATION* out) override;
    ~TlCddp() override;

private:
    TlCddp() {}
};

#endif
