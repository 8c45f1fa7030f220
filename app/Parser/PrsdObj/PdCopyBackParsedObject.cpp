/*
 * Adds only clone() to the base, which does the list handling. Handing getPdList() to the
 * constructor is enough for a deep copy, because the base constructor duplicates each entry.
 */
#include "PdCopyBackParsedObject.h"

#include <new>

PdCopyBackParsedObject::PdCopyBackParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list,
                                               unsigned short operation, unsigned char displayCtrlId)
    : PdOperationParsedObject(tokenId, list, operation, displayCtrlId) {}

ParsedObject* PdCopyBackParsedObject::clone() const {
    return new (std::nothrow) PdCopyBackParsedObject(tokenId_, getPdList(), getOperation(), displayCtrlId_);
}
