/*
 * Fixes the adapter to kNoAdapter, since the constructor takes no adapter; clone keeps it.
 */
#include "AdpCountParsedObject.h"

AdpCountParsedObject::AdpCountParsedObject(unsigned short tokenId) : ParsedObject(tokenId, kNoAdapter) {}

AdpCountParsedObject::~AdpCountParsedObject() {}

ParsedObject* AdpCountParsedObject::clone() const { return new AdpCountParsedObject(*this); }
