/*
 * Stores the PHY number and speed code as given, without checking either, and clones through the
 * constructor.
 */
#include "AdpPhySetLinkSpeedParsedObject.h"

#include <new>

AdpPhySetLinkSpeedParsedObject::AdpPhySetLinkSpeedParsedObject(unsigned short tokenId, unsigned phyNo,
                                                               unsigned phyLinkSpeed, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), phyNo_(phyNo), phyLinkSpeed_(phyLinkSpeed) {}

AdpPhySetLinkSpeedParsedObject::~AdpPhySetLinkSpeedParsedObject() = default;

ParsedObject* AdpPhySetLinkSpeedParsedObject::clone() const {
    // Both numbers are unsigned, so the compiler cannot catch a swapped order here.
    return new (std::nothrow) AdpPhySetLinkSpeedParsedObject(tokenId_, phyNo_, phyLinkSpeed_, displayCtrlId_);
}
