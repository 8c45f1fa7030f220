/*
 * Carries the force flag next to the base fields and clones by calling its constructor again.
 */
#include "AdpCfgClrParsedObject.h"

#include <new>

AdpCfgClrParsedObject::AdpCfgClrParsedObject(unsigned short tokenId, bool forceClrCfg, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), forceClrCfg_(forceClrCfg) {}

AdpCfgClrParsedObject::~AdpCfgClrParsedObject() = default;

ParsedObject* AdpCfgClrParsedObject::clone() const {
    // Yields null when allocation fails.
    return new (std::nothrow) AdpCfgClrParsedObject(tokenId_, forceClrCfg_, displayCtrlId_);
}
