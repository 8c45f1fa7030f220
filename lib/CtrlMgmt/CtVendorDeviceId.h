// One supported PCI vendor/device id pair.
#ifndef CTVENDORDEVICEID_H
#define CTVENDORDEVICEID_H

// Fixed once constructed. ControllerMgmt deletes registered pairs one by one, so each must come
// from new and be registered only once.
class CtVendorDeviceId {
public:
    CtVendorDeviceId(unsigned int vendorId, unsigned int deviceId) : vendorId_(vendorId), deviceId_(deviceId) {}
    virtual ~CtVendorDeviceId();

    unsigned int getVendorId() const { return vendorId_; }
    unsigned int getDeviceId() const { return deviceId_; }

private:
    unsigned int vendorId_;
    unsigned int deviceId_;
};

#endif
