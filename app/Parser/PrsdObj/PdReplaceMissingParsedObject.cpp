/*
 * Adds an array number and a row to the drive list kept by the base. clone() hands on the pointer
 * from getEnclSlotIdList(), and gives null when the object cannot be allocated.
 */
#include "PdReplaceMissingParsedObject.h"

#include <new>

PdReplaceMissingParsedObject::PdReplaceMissingParsedObject(unsigned short tokenId, EnclSlotIdList* list,
                                                           unsigned char arrayNo, unsigned char rowNo,
                                                           unsigned char displayCtrlId)
    : PdInfoParsedObject(tokenId, list, displayCtrlId), arrNo_(arrayNo), rowNo_(rowNo) {}

ParsedObject* PdReplaceMissingParsedObject::clone() const {
    return new (std::nothrow)
        PdReplaceMissingParsedObject(tokenId_, getEnclSlotIdList(), arrNo_, rowNo_, getDisplayControllerId());
}
