/*
 * Sets the questions a spare's data source must answer; Spare forwards both here and takes 0 as a
 * valid answer.
 */
#ifndef SPAREDATA_H
#define SPAREDATA_H

#include "RaidElementData.h"

// Abstract data interface of one hot spare.
class SpareData : public RaidElementData {
public:
    SpareData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~SpareData() = 0;
    virtual int isEnclAffinity(bool* affinity) = 0;
    virtual int isRevertible(bool* revertible) = 0;
};

#endif
