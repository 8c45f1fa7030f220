/*
 * Forwards the token id and adapter to the base class; clone makes a heap copy.
 */
#include "AdpDowngradeParsedObject.h"

AdpDowngradeParsedObject::AdpDowngradeParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ParsedObject* AdpDowngradeParsedObject::clone() const { return new AdpDowngradeParsedObject(*this); }
