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
inline int raidListAdd(ArrayList<T>* list, T item)
{
    if (list == nullptr || list->getCount() >= RAID_LIST_MAX)
        return -1;
    list->add(item);
    return 0;
}

#endif
