/*
 * Both flags are plain values set once by the constructor, so clone() is a memberwise copy, or
 * null when memory runs out.
 */
#include "DestroyLockKeyParsedObject.h"

#include <new>

DestroyLockKeyParsedObject::DestroyLockKeyParsedObject(unsigned short tokenId, bool forceDestroyKey, bool deleteKey,
                                                       unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), forceDestroyKey_(forceDestroyKey), deleteKey_(deleteKey) {}

ParsedObject* DestroyLockKeyParsedObject::clone() const { return new (std::nothrow) DestroyLockKeyParsedObject(*this); }
