/*
 * Carries only the base's two values; clone() rebuilds the object from them and returns null when
 * memory runs out.
 */
#include "ObjNumberParsedObject.h"

#include <new>

ObjNumberParsedObject::ObjNumberParsedObject(unsigned short tokenId, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId) {}

ObjNumberParsedObject::~ObjNumberParsedObject() = default;

ParsedObject* ObjNumberParsedObject::clone() const {
    return new (std::nothrow) ObjNumberParsedObject(tokenId_, displayCtrlId_);
}
