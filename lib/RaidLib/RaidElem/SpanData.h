#ifndef SPANDATA_H
#define SPANDATA_H

#include "RaidElementData.h"
#include "RaidTypes.h"

// Abstract data interface of one span (start block and block count of the
// stretch of an array that a logical drive occupies).
class SpanData : public RaidElementData {
public:
    SpanData(Controller* controller, RaidElementId* id) : RaidElementData(controller, id) {}
    virtual string toString() = 0;
    virtual ~SpanData() = 0;
    virtual int getStartBlock(U64* startBlock) = 0;
    virtual int getNumberOfBlocks(U64* blocks) = 0;
};

#endif
