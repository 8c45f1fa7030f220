/*
 * Implements the counted sharing of the drive list that the subclasses inherit.
 */
#include "PdInfoParsedObject.h"

#include <new>

#include "ParserUtil.h"

PdInfoParsedObject::PdInfoParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), esIdListPtr_(list) {
    ++instanceCnt_;
}

PdInfoParsedObject::~PdInfoParsedObject() {
    if (--instanceCnt_ == 0) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

// Must use the counting constructor, since the destructor always takes one off the counter.
ParsedObject* PdInfoParsedObject::clone() const {
    return new (std::nothrow) PdInfoParsedObject(tokenId_, esIdListPtr_, displayCtrlId_);
}
