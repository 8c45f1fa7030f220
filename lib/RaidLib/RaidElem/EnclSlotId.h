#ifndef ENCLSLOTID_H
#define ENCLSLOTID_H

#include "RaidTypes.h"

// A drive address as the user writes it: enclosure device id and slot.
// Enclosure id 0xFFFF addresses a drive that is in no enclosure; 0xCCCC
// stands for "?" and is replaced by the controller's only enclosure.
class EnclSlotId {
public:
    static constexpr U16 NO_ENCLOSURE = 0xFFFF;
    static constexpr U16 ANY_ENCLOSURE = 0xCCCC;

    EnclSlotId(U16 enclId, U8 slotNumber) : enclId_(enclId), slotNumber_(slotNumber) {}
    EnclSlotId(const EnclSlotId& other) = default;
    EnclSlotId& operator=(const EnclSlotId& other) = default;
    virtual ~EnclSlotId();

    U16 getEnclId() const { return enclId_; }
    U8 getSlotNumber() const { return slotNumber_; }

private:
    U16 enclId_;
    U8 slotNumber_;
};

#endif
