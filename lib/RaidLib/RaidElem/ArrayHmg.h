#ifndef ARRAYHMG_H
#define ARRAYHMG_H

#include "Array.h"

class ArraySpaceInfo;

// A homogeneous array: every drive contributes the same stretch to each
// logical drive.
class ArrayHmg : public Array {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    ArrayHmg(ArrayData* data, Controller* controller) : Array(data, controller) {}
    virtual ~ArrayHmg();
    virtual bool ishomogeneous() { return true; }
    virtual int isArrayRebuildAble(bool* rebuildable);
    // Data capacity a per-drive segment gives across the whole array, by the
    // RAID level of the array's first logical drive.
    int getFullSpaceInElement(ArraySpaceInfo* segment, U64* blocks);
};

#endif
