// Parsed -PhyInfo: the PHY number and the adapter.
#ifndef ADPPHYINFOPARSEDOBJECT_H
#define ADPPHYINFOPARSEDOBJECT_H

#include "ParsedObject.h"

// Immutable after construction apart from what the base allows: the PHY number has a getter and no
// setter.
class AdpPhyInfoParsedObject : public ParsedObject {
public:
    AdpPhyInfoParsedObject(unsigned short tokenId, unsigned phyNo, unsigned char displayCtrlId);
    ~AdpPhyInfoParsedObject() override;
    ParsedObject* clone() const override;

    unsigned getPhyNo() const { return phyNo_; }

private:
    // Must be passed on by clone.
    unsigned phyNo_;
};

#endif
