// Reads a controller's detection data (and PCI information) for discovery.
// The platform binding supplies the instance.
#ifndef CONTROLLERDETECTORDATAPROVIDER_H
#define CONTROLLERDETECTORDATAPROVIDER_H

#include "CddpData.h"
#include "_CV_DRV_PCI_INFORMATION.h"

class ControllerId;

class ControllerDetectorDataProvider {
public:
    // A new record (the caller deletes it), or null when the controller did
    // not answer.
    virtual CddpData* getData(ControllerId* id) = 0;
    // 0 and the record filled, or a non-zero status.
    virtual unsigned char getPciInfo(ControllerId* id, _CV_DRV_PCI_INFORMATION* out) = 0;
    virtual ~ControllerDetectorDataProvider();

    static ControllerDetectorDataProvider* getInstance();
};

#endif
