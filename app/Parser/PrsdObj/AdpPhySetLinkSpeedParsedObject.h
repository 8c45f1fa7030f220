// Parsed -PhySetLinkSpeed: the PHY number, the speed code and the adapter.
#ifndef ADPPHYSETLINKSPEEDPARSEDOBJECT_H
#define ADPPHYSETLINKSPEEDPARSEDOBJECT_H

#include "ParsedObject.h"

// Pairs a PHY with the speed code wanted for it; both are fixed at construction and read through
// getters.
class AdpPhySetLinkSpeedParsedObject : public ParsedObject {
public:
    AdpPhySetLinkSpeedParsedObject(unsigned short tokenId, unsigned phyNo, unsigned phyLinkSpeed,
                                   unsigned char displayCtrlId);
    ~AdpPhySetLinkSpeedParsedObject() override;
    ParsedObject* clone() const override;

    unsigned getPhyNo() const { return phyNo_; }
    unsigned getPhyLinkSpeed() const { return phyLinkSpeed_; }

private:
    unsigned phyNo_;
    // A field added here must also be passed on in clone, which lists each one by hand.
    unsigned phyLinkSpeed_;
};

#endif
