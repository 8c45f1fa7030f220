/*
 * Shares one drive list between objects by counting them: the constructor adds one, the destructor
 * takes one off and frees the list at zero.
 */
#include "PdClrParsedObject.h"

#include <new>

PdClrParsedObject::PdClrParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char action,
                                     unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), pdClearAction_(action), esIdListPtr_(list) {
    ++instanceCnt_;
}

PdClrParsedObject::~PdClrParsedObject() {
    if (--instanceCnt_ == 0) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

// Goes through the counting constructor; the default copy constructor would leave the clone
// uncounted and the list would be freed too early.
ParsedObject* PdClrParsedObject::clone() const {
    return new (std::nothrow) PdClrParsedObject(tokenId_, esIdListPtr_, pdClearAction_, displayCtrlId_);
}
