/*
 * Adds the undo flag to the drive list, which the base class shares and counts.
 */
#include "PdPrpRmvParsedObject.h"

#include <new>

PdPrpRmvParsedObject::PdPrpRmvParsedObject(unsigned short tokenId, EnclSlotIdList* list, bool unDo,
                                           unsigned char displayCtrlId)
    : PdInfoParsedObject(tokenId, list, displayCtrlId), unDoPrpForRmv_(unDo) {}

// Uses the constructor, not a member copy, to keep the counter in step with the destructor;
// returns null when allocation fails.
ParsedObject* PdPrpRmvParsedObject::clone() const {
    return new (std::nothrow)
        PdPrpRmvParsedObject(tokenId_, getEnclSlotIdList(), unDoPrpForRmv_, getDisplayControllerId());
}
