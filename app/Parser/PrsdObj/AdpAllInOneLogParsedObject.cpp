/*
 * Carries the token id and adapter in its base class; clone() returns a new copy.
 */
#include "AdpAllInOneLogParsedObject.h"

AdpAllInOneLogParsedObject::AdpAllInOneLogParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

AdpAllInOneLogParsedObject::~AdpAllInOneLogParsedObject() {}

ParsedObject* AdpAllInOneLogParsedObject::clone() const { return new AdpAllInOneLogParsedObject(*this); }
