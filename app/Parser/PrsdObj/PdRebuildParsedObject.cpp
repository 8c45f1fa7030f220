/*
 * Adds nothing to the operation and drive list kept by the base: clone() runs the constructor
 * again on the base's values, and gives null when the object cannot be allocated.
 */
#include "PdRebuildParsedObject.h"

#include <new>

PdRebuildParsedObject::PdRebuildParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list,
                                             unsigned short operation, unsigned char displayCtrlId)
    : PdOperationParsedObject(tokenId, list, operation, displayCtrlId) {}

ParsedObject* PdRebuildParsedObject::clone() const {
    return new (std::nothrow) PdRebuildParsedObject(tokenId_, getPdList(), getOperation(), displayCtrlId_);
}
