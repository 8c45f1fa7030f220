/*
 * Adds no fields to the base, so clone() passes the token id and adapter number to the constructor
 * again.
 */
#include "EncInfoParsedObject.h"

#include <new>

EncInfoParsedObject::EncInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

EncInfoParsedObject::~EncInfoParsedObject() = default;

ParsedObject* EncInfoParsedObject::clone() const {
    return new (std::nothrow) EncInfoParsedObject(tokenId_, displayCtrlId_);
}
