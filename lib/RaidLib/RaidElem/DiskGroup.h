#ifndef DISKGROUP_H
#define DISKGROUP_H

#include "RaidElement.h"
#include "RaidLists.h"

// The set of arrays one logical drive spans (list owned, arrays not).
class DiskGroup : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    DiskGroup(RaidElementData* data, Controller* controller);
    virtual string toString();
    virtual ~DiskGroup();

    int assignArray(Array* array);
    int getArrayList(ReArrayList** out);
    int isDiskGrpForeign(bool* foreign);

private:
    ReArrayList* arrayListPtr_;
};

#endif
