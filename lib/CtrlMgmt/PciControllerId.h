// A controller described by its PCI location.
#ifndef PCICONTROLLERID_H
#define PCICONTROLLERID_H

#include "ControllerId.h"

// Bus, device and function decide the sort order through getPciBase(); the base address and the
// vendor and device ids play no part in it.
class PciControllerId : public ControllerId {
public:
    PciControllerId(unsigned int baseAddress, unsigned char bus, unsigned char device, unsigned char function,
                    unsigned short vendorId, unsigned short deviceId, unsigned char displayId);
    ~PciControllerId() override;

    unsigned int getBaseAddress() const { return baseAddress_; }
    unsigned short getVendorId() const { return vendorId_; }
    unsigned short getDeviceId() const { return deviceId_; }
    // (bus << 8) | (device << 3) | function
    unsigned short getPciBase() const;
    // -1 when a's PCI base is lower, otherwise 1.
    static int ctlrSortFunc(PciControllerId** a, PciControllerId** b);

private:
    unsigned int baseAddress_;
    // Forms the high byte of the PCI base, so it outweighs device and function when sorting.
    unsigned char busNumber_;
    // Only the low 5 bits (0 to 31) count.
    unsigned char deviceNumber_;
    // Only the low 3 bits (0 to 7) count.
    unsigned char functionNumber_;
    unsigned short vendorId_;
    unsigned short deviceId_;
};

#endif
