/*
 * Adds no data to the base, so the two ids are all that clone() passes on; null when allocation
 * fails.
 */
#include "PhyErrCtParsedObject.h"

#include <new>

PhyErrCtParsedObject::PhyErrCtParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

PhyErrCtParsedObject::~PhyErrCtParsedObject() = default;

ParsedObject* PhyErrCtParsedObject::clone() const {
    return new (std::nothrow) PhyErrCtParsedObject(tokenId_, displayCtrlId_);
}
