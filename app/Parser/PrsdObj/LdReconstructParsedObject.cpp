/*
 * Keeps a private deep copy of the drive list, made on construction and freed on destruction.
 * clone() runs the constructor again, so each object frees only its own list.
 */
#include "LdReconstructParsedObject.h"

#include <new>

#include "EnclSlotId.h"
#include "ParserUtil.h"

namespace {

// Null in gives null out, which getEnclSlotIdList() reports as no drive list.
EnclSlotIdList* copyList(const EnclSlotIdList* list) {
    if (list == nullptr) return nullptr;
    // The size passed is at least 4: a list of 2 drives asks for 4, a list of 9 asks for 9.
    EnclSlotIdList* copy = new (std::nothrow) EnclSlotIdList(list->getCount() > 4 ? list->getCount() : 4);
    if (copy == nullptr) return nullptr;
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        const EnclSlotId* es = list->get(static_cast<unsigned char>(i));
        // Null entries are skipped, so the copy can be shorter than the source and later drives
        // move to lower indexes.
        if (es != nullptr) copy->add(new EnclSlotId(*es));
    }
    return copy;
}

}  // namespace

LdReconstructParsedObject::LdReconstructParsedObject(unsigned short tokenId, const EnclSlotIdList* esIdList,
                                                     unsigned short operation, unsigned short addRem,
                                                     unsigned char ldNum, unsigned char raid, bool force,
                                                     unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      forceLD_(force),
      operation_(operation),
      addRem_(addRem),
      ldNum_(ldNum),
      raid_(raid),
      esIdListPtr_(copyList(esIdList)) {}

LdReconstructParsedObject::~LdReconstructParsedObject() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

// The copy constructor is deleted because a copied pointer would be freed twice; the constructor
// copies the list instead. Returns null when the object can't be allocated.
ParsedObject* LdReconstructParsedObject::clone() const {
    return new (std::nothrow)
        LdReconstructParsedObject(tokenId_, esIdListPtr_, operation_, addRem_, ldNum_, raid_, forceLD_, displayCtrlId_);
}
