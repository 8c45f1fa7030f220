/*
 * Sets only the base class fields; clone gives back a separate heap copy of them.
 */
#include "AdpShutDownParsedObject.h"

AdpShutDownParsedObject::AdpShutDownParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

AdpShutDownParsedObject::~AdpShutDownParsedObject() {}

ParsedObject* AdpShutDownParsedObject::clone() const { return new AdpShutDownParsedObject(*this); }
