// Detection data of one controller: the four PCI ids from the start of its
// controller information record.
#ifndef CDDPDATA_H
#define CDDPDATA_H

class CddpData {
public:
    CddpData(unsigned short deviceId, unsigned short subSystemDeviceId, unsigned short vendorId,
             unsigned short subSystemVendorId)
        : deviceId_(deviceId),
          subSystemDeviceId_(subSystemDeviceId),
          vendorId_(vendorId),
          subSystemVendorId_(subSystemVendorId) {}
    virtual ~CddpData();

    // Built from the first eight bytes of the controller information record:
    // vendor id (0), device id (2), subsystem vendor id (4), subsystem device
    // id (6), little-endian.
    static CddpData* fromCtrlInfo(const unsigned char* info);

    unsigned short getDeviceId() const { return deviceId_; }
    unsigned short getSubSystemDeviceId() const { return subSystemDeviceId_; }
    unsigned short getVendorId() const { return vendorId_; }
    unsigned short getSubSystemVendorId() const { return subSystemVendorId_; }

private:
    unsigned short deviceId_;
    unsigned short subSystemDeviceId_;
    unsigned short vendorId_;
    unsigned short subSystemVendorId_;
};

#endif
