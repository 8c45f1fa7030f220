// Identifier of a drive on the firmware interface, as its drive-list entry
// gives it: enclosure index, slot, device id and enclosure device id. A drive
// known only by its device id (an array member the drive list does not
// name) has no listed address.
#ifndef PDIDTDX_H
#define PDIDTDX_H

#include "PhysicalDeviceId.h"
#include "RaidTypes.h"

class PdIdTdx : public PhysicalDeviceId {
public:
    PdIdTdx(U8 enclIndex, U8 slotNumber, U16 deviceId, U16 enclDeviceId, bool listed = true)
        : enclIndex_(enclIndex),
          slotNumber_(slotNumber),
          deviceId_(deviceId),
          enclDeviceId_(enclDeviceId),
          listed_(listed) {}
    ~PdIdTdx() override;

    string toString() override;
    U16 getDeviceId() const { return deviceId_; }
    U16 getEnclDeviceId() const { return enclDeviceId_; }
    U8 getEnclIndex() const { return enclIndex_; }
    U8 getSlotNumber() const { return slotNumber_; }
    // Whether a drive-list entry gave the enclosure and slot.
    bool isListed() const { return listed_; }

private:
    U8 enclIndex_;
    U8 slotNumber_;
    U16 deviceId_;
    U16 enclDeviceId_;
    bool listed_;
};

#endif
