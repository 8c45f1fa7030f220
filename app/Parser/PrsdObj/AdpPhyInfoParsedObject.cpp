/*
 * Stores the PHY number unchecked and clones by passing the stored fields back through the
 * constructor.
 */
#include "AdpPhyInfoParsedObject.h"

#include <new>

AdpPhyInfoParsedObject::AdpPhyInfoParsedObject(unsigned short tokenId, unsigned phyNo, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), phyNo_(phyNo) {}

AdpPhyInfoParsedObject::~AdpPhyInfoParsedObject() = default;

ParsedObject* AdpPhyInfoParsedObject::clone() const {
    // Null when allocation fails.
    return new (std::nothrow) AdpPhyInfoParsedObject(tokenId_, phyNo_, displayCtrlId_);
}
