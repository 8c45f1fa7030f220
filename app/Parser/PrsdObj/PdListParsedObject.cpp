/*
 * Has no state beyond the base, so clone() needs just the token and display ids; it returns null
 * on failed allocation.
 */
#include "PdListParsedObject.h"

#include <new>

PdListParsedObject::PdListParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

PdListParsedObject::~PdListParsedObject() = default;

ParsedObject* PdListParsedObject::clone() const {
    return new (std::nothrow) PdListParsedObject(tokenId_, displayCtrlId_);
}
