// Data of one span: the span record inside a logical-drive record of the
// configuration buffer (not owned).
#ifndef SPANDATATDX_H
#define SPANDATATDX_H

#include "SpanData.h"
#include "_CV_SPAN.h"

class SpanDataTdx : public SpanData {
public:
    SpanDataTdx(Controller* controller, RaidElementId* id) : SpanData(controller, id), cvSpanPtr_(nullptr) {}
    ~SpanDataTdx() override;

    void setCvSpan(_CV_SPAN* record) { cvSpanPtr_ = record; }

    string toString() override { return string(""); }
    int getStartBlock(U64* startBlock) override;
    int getNumberOfBlocks(U64* blocks) override;

private:
    _CV_SPAN* cvSpanPtr_;
};

#endif
