/*
 * Passes both arguments to the base and adds no state, so clone() can rely on the default copy
 * constructor.
 */
#include "LdPdInfoParsedObject.h"

LdPdInfoParsedObject::LdPdInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

LdPdInfoParsedObject::~LdPdInfoParsedObject() {}

ParsedObject* LdPdInfoParsedObject::clone() const { return new LdPdInfoParsedObject(*this); }
