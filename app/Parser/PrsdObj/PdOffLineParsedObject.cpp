/*
 * Adds one flag to the counted drive list of the base.
 */
#include "PdOffLineParsedObject.h"

#include <new>

PdOffLineParsedObject::PdOffLineParsedObject(unsigned short tokenId, EnclSlotIdList* list, bool forceGood,
                                             unsigned char displayCtrlId)
    : PdInfoParsedObject(tokenId, list, displayCtrlId), forceGood_(forceGood) {}

// Built through the constructor so that the base counts the clone as another user of the list.
ParsedObject* PdOffLineParsedObject::clone() const {
    return new (std::nothrow)
        PdOffLineParsedObject(tokenId_, getEnclSlotIdList(), forceGood_, getDisplayControllerId());
}
