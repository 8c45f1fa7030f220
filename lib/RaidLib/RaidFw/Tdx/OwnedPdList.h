// A list of drive objects made for one operation (getPdList hands them to
// the caller), released with the list when the operation ends.
#ifndef OWNEDPDLIST_H
#define OWNEDPDLIST_H

#include "RaidLists.h"

class OwnedPdList {
public:
    OwnedPdList() = default;
    ~OwnedPdList();
    OwnedPdList(const OwnedPdList&) = delete;
    OwnedPdList& operator=(const OwnedPdList&) = delete;

    // Where getPdList writes the list.
    PdList** out() { return &list_; }
    PdList* get() const { return list_; }
    // The drive object with that device id, or null.
    PhysicalDevice* find(U16 deviceId) const;

private:
    PdList* list_ = nullptr;
};

#endif
