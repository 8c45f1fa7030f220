// A controller reached through its driver control node: the open handle.
#ifndef SOLARISCTRLID_H
#define SOLARISCTRLID_H

#include "ControllerId.h"

class SolarisCtrlId : public ControllerId {
public:
    // The index is not kept; the display id starts as 255.
    SolarisCtrlId(int handle, unsigned char index);
    ~SolarisCtrlId() override;

    int getDeviceHandle() const { return DeviceHdl_; }

private:
    int DeviceHdl_;
};

#endif
