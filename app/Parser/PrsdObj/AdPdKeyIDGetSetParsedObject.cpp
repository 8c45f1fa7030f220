/*
 * Holds a key id and a drive list that belongs to this object alone. The constructor copies the
 * caller's list, the destructor frees the copy, and clone() runs the constructor again, so no two
 * objects free the same entries.
 */
#include "AdPdKeyIDGetSetParsedObject.h"

#include <new>

#include "EnclSlotId.h"
#include "ParserUtil.h"

namespace {

// A copy of the list and of every entry; null for no list, or when memory
// runs out (nothing is left behind then).
EnclSlotIdList* copyList(const EnclSlotIdList* list) {
    if (list == nullptr) {
        return nullptr;
    }
    EnclSlotIdList* copy = new (std::nothrow) EnclSlotIdList(4);
    if (copy == nullptr) {
        return nullptr;
    }
    for (unsigned i = 0; i < list->getCount(); ++i) {
        const EnclSlotId* entry = list->get(static_cast<unsigned char>(i));
        EnclSlotId* one = entry != nullptr ? new (std::nothrow) EnclSlotId(*entry) : nullptr;
        // The result is a full copy or null, never a shortened list. An entry that was not added
        // is not yet in the copy, so it is deleted separately; a null entry in the source ends
        // here too.
        if (one == nullptr || raidListAdd(copy, one) != 0) {
            delete one;
            ParserUtil::freeEnclIdSlotIdList(copy);
            return nullptr;
        }
    }
    return copy;
}

}  // namespace

AdPdKeyIDGetSetParsedObject::AdPdKeyIDGetSetParsedObject(unsigned short tokenId, const EnclSlotIdList* list,
                                                         const string& keyID, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), esIdListPtr_(copyList(list)), keyID_(keyID) {}

AdPdKeyIDGetSetParsedObject::~AdPdKeyIDGetSetParsedObject() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

ParsedObject* AdPdKeyIDGetSetParsedObject::clone() const {
    // The copy constructor is deleted because a plain copy would share the list pointer.
    return new (std::nothrow) AdPdKeyIDGetSetParsedObject(tokenId_, esIdListPtr_, keyID_, displayCtrlId_);
}
