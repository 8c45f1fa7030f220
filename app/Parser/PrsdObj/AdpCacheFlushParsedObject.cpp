/*
 * Passes both arguments to the base class and clones through the implicit copy constructor.
 */
#include "AdpCacheFlushParsedObject.h"

AdpCacheFlushParsedObject::AdpCacheFlushParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ParsedObject* AdpCacheFlushParsedObject::clone() const { return new AdpCacheFlushParsedObject(*this); }
