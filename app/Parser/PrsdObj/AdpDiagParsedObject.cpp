/*
 * Stores the duration as passed, without a range check; clone copies it unchanged.
 */
#include "AdpDiagParsedObject.h"

AdpDiagParsedObject::AdpDiagParsedObject(unsigned short tokenId, unsigned int duration, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), duration_(duration) {}

ParsedObject* AdpDiagParsedObject::clone() const { return new AdpDiagParsedObject(*this); }
