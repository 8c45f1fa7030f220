/*
 * Ties a logical drive's stretch of blocks to the array it lies on. Block numbers come from the
 * data object, while the array link stays null until assignArray() sets it, and getArray() answers
 * -1 until then.
 */
#include "Span.h"

RaidElement* Span::create(RaidElementData* data, Controller* controller) {
    if (data == nullptr) return nullptr;
    return new Span(static_cast<SpanData*>(data), controller);
}

Span::Span(SpanData* data, Controller* controller)
    : RaidElement(data, controller), spanDataPtr_(data), arrayPtr_(nullptr) {}

Span::~Span() {}

string Span::toString() { return string(""); }

int Span::getArray(Array** out) {
    if (arrayPtr_ == nullptr) return -1;
    if (out != nullptr) *out = arrayPtr_;
    return 0;
}

int Span::getStartBlock(U64* startBlock) {
    if (spanDataPtr_ == nullptr) return -1;
    return spanDataPtr_->getStartBlock(startBlock);
}

int Span::getNumberOfBlocks(U64* blocks) {
    if (spanDataPtr_ == nullptr) return -1;
    return spanDataPtr_->getNumberOfBlocks(blocks);
}
