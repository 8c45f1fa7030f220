// Lists the controllers the platform can reach.
#ifndef CONTROLLEREXPLORER_H
#define CONTROLLEREXPLORER_H

#include "ArrayList.h"
#include "ControllerId.h"
#include "CtVendorDeviceId.h"

class ControllerExplorer {
public:
    // A new list of new ids (display id 255 each), or null.
    virtual ControllerIdList* explore(ArrayList<CtVendorDeviceId*>* supported) = 0;
    virtual ~ControllerExplorer();
};

#endif
