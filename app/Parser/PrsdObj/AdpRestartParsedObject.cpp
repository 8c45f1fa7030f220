/*
 * Hands the token id and adapter to the base class; clone duplicates the object.
 */
#include "AdpRestartParsedObject.h"

AdpRestartParsedObject::AdpRestartParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ParsedObject* AdpRestartParsedObject::clone() const { return new AdpRestartParsedObject(*this); }
