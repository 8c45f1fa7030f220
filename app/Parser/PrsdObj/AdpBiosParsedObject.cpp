/*
 * Stores the action id unchanged and copies it along with the base in clone().
 */
#include "AdpBiosParsedObject.h"

AdpBiosParsedObject::AdpBiosParsedObject(unsigned short tokenId, unsigned short action, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), action_(action) {}

ParsedObject* AdpBiosParsedObject::clone() const { return new AdpBiosParsedObject(*this); }
