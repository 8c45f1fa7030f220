#ifndef RAIDELEMENTID_H
#define RAIDELEMENTID_H

#include "OstString.h"

// Abstract identifier of a RAID element (logical drive, drive, array).
class RaidElementId {
public:
    RaidElementId() {}
    virtual string toString() = 0;
    virtual ~RaidElementId() = 0;
};

#endif
