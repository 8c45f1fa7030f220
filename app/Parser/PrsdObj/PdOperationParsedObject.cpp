/*
 * Builds and frees a private list of drive entries, so no instance counting is needed here.
 */
#include "PdOperationParsedObject.h"

#include <new>

PdOperationParsedObject::PdOperationParsedObject(unsigned short tokenId, const ArrayList<PdIdListObject*>* list,
                                                 unsigned short operation, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId),
      pdList_(new (std::nothrow) ArrayList<PdIdListObject*>(4)),
      operation_(operation) {
    // A null source leaves the list empty. Entries in the source must not be null, as they are
    // read unchecked.
    for (unsigned i = 0; pdList_ != nullptr && list != nullptr && i < list->getCount(); ++i) {
        const PdIdListObject* from = list->get(static_cast<unsigned char>(i));
        PdIdListObject* entry = new (std::nothrow) PdIdListObject(from->getenclId(), from->getslotId());
        // An entry that add() refuses with a nonzero result has no owner and is deleted here;
        // deleting null after a failed allocation does nothing.
        if (entry == nullptr || pdList_->add(entry) != 0) {
            delete entry;
        }
    }
}

// The entries go first, because they are reached through the list.
PdOperationParsedObject::~PdOperationParsedObject() {
    for (unsigned i = 0; pdList_ != nullptr && i < pdList_->getCount(); ++i) {
        delete pdList_->get(static_cast<unsigned char>(i));
    }
    delete pdList_;
}
