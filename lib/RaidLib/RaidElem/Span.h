#ifndef SPAN_H
#define SPAN_H

#include "RaidElement.h"
#include "RaidTypes.h"
#include "SpanData.h"

class Array;

// One span of a logical drive: the stretch of one array it occupies.
class Span : public RaidElement {
public:
    static RaidElement* create(RaidElementData* data, Controller* controller);
    Span(SpanData* data, Controller* controller);
    virtual string toString();
    virtual ~Span();

    void assignArray(Array* array) { arrayPtr_ = array; }
    int getArray(Array** out);
    int getStartBlock(U64* startBlock);
    int getNumberOfBlocks(U64* blocks);

private:
    SpanData* spanDataPtr_;
    Array* arrayPtr_;
};

#endif
