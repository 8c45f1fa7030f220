#ifndef RAIDLISTS_H
#define RAIDLISTS_H

#include "ArrayList.h"
#include "RaidTypes.h"

class PhysicalDevice;
class VirtualDisk;
class DiskGroup;
class Array;
class Span;
class Spare;
class ArrayId;
class EnclSlotId;
class ArraySpaceInfo;

// Element lists of the RAID model. A list never owns the elements it points
// to; each owner says who deletes them.
typedef ArrayList<PhysicalDevice*> PdList;
typedef ArrayList<PdList*> PdListList;
typedef ArrayList<VirtualDisk*> VdList;
typedef ArrayList<DiskGroup*> DgList;
typedef ArrayList<Array*> ReArrayList;
typedef ArrayList<Spare*> SpareList;
typedef ArrayList<Span*> SpanList;
typedef ArrayList<ArrayId*> ArrayIdList;
typedef ArrayList<EnclSlotId*> EnclSlotIdList;
typedef ArrayList<ArraySpaceInfo*> ArraySpaceInfoList;
typedef ArrayList<U8> RaidLevelList;
typedef ArrayList<U8> StrpSzList;
typedef ArrayList<U8> WrPolicyList;
typedef ArrayList<U8> RdPolicyList;
typedef ArrayList<U8> CachePolicyList;

// Largest number of elements a list can hold (its count is 8-bit).
const unsigned int RAID_LIST_MAX = 255;

// Appends to a list unless it is full; returns 0, or -1 when the list is
// null or already holds RAID_LIST_MAX elements.
template <class T>
inline int raidListAdd(ArrayList<T>* list, T item) {
    if (list == nullptr || list->getCount() >= RAID_LIST_MAX) return -1;
    list->add(item);
    return 0;
}

// Appends to a list, making the list first when there is none; 0, or -1
// when the list cannot be made or does not take the element.
template <class T>
inline int raidListAppend(ArrayList<T>*& list, T item) {
    if (list == nullptr) {
        list = new ArrayList<T>(4);
        if (list == nullptr) return -1;
    }
    return list->add(item) == 0 ? 0 : -1;
}

// Deletes every element of a list (which may be null), then the list; the
// pointer is left null.
template <class T>
inline void raidListDeleteAll(ArrayList<T*>*& list) {
    if (list == nullptr) return;
    for (unsigned int i = 0; i < list->getCount(); ++i) delete list->get(static_cast<unsigned char>(i));
    delete list;
    list = nullptr;
}

#endif
