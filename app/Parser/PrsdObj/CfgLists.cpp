/*
 * Copies and frees the nested lists of the creation commands. A copy is all or nothing: each new
 * entry is added at once, and when an allocation or an add fails, what was built so far is freed
 * and null returned. The overloads for lists of lists call those for a single list, span by span.
 */
#include "CfgLists.h"

#include <memory>
#include <new>

namespace CfgLists {

namespace {

unsigned char at(unsigned i) { return static_cast<unsigned char>(i); }

// An empty list asks for a capacity of 4 rather than 0; a list of 3 asks for 3.
unsigned char capacityFor(unsigned count) { return static_cast<unsigned char>(count > 0 ? count : 4); }

}  // namespace

CfgPdList* copy(const CfgPdList* list) {
    if (list == nullptr) return nullptr;
    std::unique_ptr<CfgPdList> out(new (std::nothrow) CfgPdList(capacityFor(list->getCount())));
    if (out == nullptr) return nullptr;
    for (unsigned i = 0; i < list->getCount(); ++i) {
        const PdIdListObject* from = list->get(at(i));
        PdIdListObject* drive = new (std::nothrow) PdIdListObject(from->getenclId(), from->getslotId());
        if (drive == nullptr || out->add(drive) != 0) {
            delete drive;
            // The unique_ptr would delete only the list, not its entries, so it gives up the list
            // to free(), which deletes both.
            free(out.release());
            return nullptr;
        }
    }
    return out.release();
}

CfgPdListList* copy(const CfgPdListList* lists) {
    if (lists == nullptr) return nullptr;
    std::unique_ptr<CfgPdListList> out(new (std::nothrow) CfgPdListList(capacityFor(lists->getCount())));
    if (out == nullptr) return nullptr;
    for (unsigned i = 0; i < lists->getCount(); ++i) {
        CfgPdList* list = copy(lists->get(at(i)));
        // A null span also ends here, since copying it gives null, and makes the whole copy fail.
        if (list == nullptr || out->add(list) != 0) {
            free(list);
            free(out.release());
            return nullptr;
        }
    }
    return out.release();
}

CfgSizeList* copy(const CfgSizeList* sizes) {
    if (sizes == nullptr) return nullptr;
    std::unique_ptr<CfgSizeList> out(new (std::nothrow) CfgSizeList(4));
    if (out == nullptr) return nullptr;
    for (unsigned i = 0; i < sizes->getCount(); ++i) {
        U64* size = new (std::nothrow) U64(*sizes->get(at(i)));
        if (size == nullptr || out->add(size) != 0) {
            delete size;
            free(out.release());
            return nullptr;
        }
    }
    return out.release();
}

void clear(CfgPdList& list) {
    for (unsigned i = 0; i < list.getCount(); ++i) delete list.get(at(i));
    // Replaces the list so that the pointers just deleted can't be reached or deleted again.
    list = CfgPdList(4);
}

void clear(CfgSizeList& sizes) {
    for (unsigned i = 0; i < sizes.getCount(); ++i) delete sizes.get(at(i));
    sizes = CfgSizeList(4);
}

void free(CfgPdList* list) {
    if (list == nullptr) return;
    clear(*list);
    delete list;
}

void free(CfgPdListList* lists) {
    if (lists == nullptr) return;
    for (unsigned i = 0; i < lists->getCount(); ++i) free(lists->get(at(i)));
    delete lists;
}

void free(CfgSizeList* sizes) {
    if (sizes == nullptr) return;
    clear(*sizes);
    delete sizes;
}

}  // namespace CfgLists
