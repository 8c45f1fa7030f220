/*
 * The token id and adapter number are the whole state, so clone() builds an equal object from
 * them, or returns null without memory.
 */
#include "FreeSpaceInfoParsedObject.h"

#include <new>

FreeSpaceInfoParsedObject::FreeSpaceInfoParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

FreeSpaceInfoParsedObject::~FreeSpaceInfoParsedObject() = default;

ParsedObject* FreeSpaceInfoParsedObject::clone() const {
    return new (std::nothrow) FreeSpaceInfoParsedObject(tokenId_, displayCtrlId_);
}
