/*
 * Holds the boot drive request: its own copy of the drive list, the get or set word and a logical
 * drive number. The number is not a constructor argument; it starts as kNoLd and is set through
 * setLdNumber().
 */
#include "AdpBootDriveParsedObject.h"

#include <new>

#include "EnclSlotId.h"

namespace {

// A copy of the list and its entries; null for no list or when memory runs
// out.
EnclSlotIdList* copyList(const EnclSlotIdList* list) {
    if (list == nullptr) return nullptr;
    // The new list is sized to the source, but with at least 1, so an empty list still gives an
    // empty copy and not null.
    EnclSlotIdList* copy = new (std::nothrow) EnclSlotIdList(list->getCount() > 0 ? list->getCount() : 1);
    if (copy == nullptr) return nullptr;
    for (unsigned i = 0; i < list->getCount(); ++i) {
        const EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        EnclSlotId* dup = entry != nullptr ? new (std::nothrow) EnclSlotId(*entry) : nullptr;
        // A null entry or a failed allocation drops the whole copy, so a partial list is never
        // returned.
        if (dup == nullptr) {
            ParserUtil::freeEnclIdSlotIdList(copy);
            return nullptr;
        }
        copy->add(dup);
    }
    return copy;
}

}  // namespace

AdpBootDriveParsedObject::AdpBootDriveParsedObject(unsigned short tokenId, const EnclSlotIdList* drives,
                                                   unsigned short getSet, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), getSet_(getSet), ldNum_(kNoLd), esIdListPtr_(copyList(drives)) {}

AdpBootDriveParsedObject::~AdpBootDriveParsedObject() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

ParsedObject* AdpBootDriveParsedObject::clone() const {
    AdpBootDriveParsedObject* copy =
        new (std::nothrow) AdpBootDriveParsedObject(tokenId_, esIdListPtr_, getSet_, displayCtrlId_);
    // The constructor has reset the number to kNoLd, so the clone would lose it without this step.
    if (copy != nullptr) copy->setLdNumber(ldNum_);
    return copy;
}
