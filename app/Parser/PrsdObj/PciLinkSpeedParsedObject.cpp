/*
 * Keeps the speed code unchanged and unchecked next to the base values; clone() uses the implicit
 * copy constructor.
 */
#include "PciLinkSpeedParsedObject.h"

PciLinkSpeedParsedObject::PciLinkSpeedParsedObject(unsigned short tokenId, unsigned char linkSpeed,
                                                   unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), PciLinkSpeed_(linkSpeed) {}

ParsedObject* PciLinkSpeedParsedObject::clone() const { return new PciLinkSpeedParsedObject(*this); }
