/*
 * Stores the two sub-option codes as given, without checking that they fit together.
 */
#include "PdOnLineParsedObject.h"

#include <new>

PdOnLineParsedObject::PdOnLineParsedObject(unsigned short tokenId, EnclSlotIdList* list, unsigned char suboption,
                                           unsigned char locateSubOption, unsigned char displayCtrlId)
    : PdInfoParsedObject(tokenId, list, displayCtrlId), suboption_(suboption), pdLocateSubOption_(locateSubOption) {}

// The clone points to the same drive list, and the base constructor called here counts it.
ParsedObject* PdOnLineParsedObject::clone() const {
    return new (std::nothrow)
        PdOnLineParsedObject(tokenId_, getEnclSlotIdList(), suboption_, pdLocateSubOption_, getDisplayControllerId());
}
