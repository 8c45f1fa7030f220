#ifndef PHYSICALDEVICEID_H
#define PHYSICALDEVICEID_H

#include "RaidElementId.h"

// Abstract identifier of a physical drive.
class PhysicalDeviceId : public RaidElementId {
public:
    PhysicalDeviceId() {}
    virtual ~PhysicalDeviceId();
};

#endif
