/*
 * Carries four numbers, set by the constructor without checks and read back through the getters.
 */
#ifndef BREVANT_PDIDLISTOBJECT_H
#define BREVANT_PDIDLISTOBJECT_H

// One drive of a drive list written on the command line.
class PdIdListObject {
public:
    // Left out, deviceId and pdRefId read back as 0xFFFFFFFF, so an enclosure and a slot are
    // enough to build an entry.
    PdIdListObject(unsigned short enclId, unsigned char slotId, unsigned int deviceId = 0xFFFFFFFFu,
                   unsigned int pdRefId = 0xFFFFFFFFu)
        : enclDeviceId_(enclId), slotId_(slotId), deviceId_(deviceId), pdRefId_(pdRefId) {}
    // Virtual, so a derived entry can be deleted through a PdIdListObject pointer.
    virtual ~PdIdListObject() = default;

    unsigned short getenclId() const { return enclDeviceId_; }
    unsigned char getslotId() const { return slotId_; }
    unsigned int getdeviceId() const { return deviceId_; }
    unsigned int getpdRefId() const { return pdRefId_; }

private:
    unsigned short enclDeviceId_;
    unsigned char slotId_;
    unsigned int deviceId_;
    unsigned int pdRefId_;
};

#endif
