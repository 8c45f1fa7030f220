/*
 * Adds no data to ParsedObject, so the default copy suffices for clone().
 */
#include "AdpAllInfoParsedObject.h"

AdpAllInfoParsedObject::AdpAllInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ParsedObject* AdpAllInfoParsedObject::clone() const { return new AdpAllInfoParsedObject(*this); }
