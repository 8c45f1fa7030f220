#ifndef ARRAYID_H
#define ARRAYID_H

#include "RaidElementId.h"

// Abstract identifier of an array.
class ArrayId : public RaidElementId {
public:
    ArrayId() {}
    virtual ~ArrayId();
};

#endif
