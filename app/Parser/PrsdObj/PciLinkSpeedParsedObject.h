// Parsed -PciSetLinkSpeed: the command and the requested PCI Express link
// speed code.
#ifndef PCILINKSPEEDPARSEDOBJECT_H
#define PCILINKSPEEDPARSEDOBJECT_H

#include "ParsedObject.h"

class PciLinkSpeedParsedObject : public ParsedObject {
public:
    PciLinkSpeedParsedObject(unsigned short tokenId, unsigned char linkSpeed, unsigned char displayCtrlId);
    ParsedObject* clone() const override;

    unsigned char getPciLinkSpeed() const { return PciLinkSpeed_; }

private:
    unsigned char PciLinkSpeed_;
};

#endif
