/*
 * Hands out the start block and block count of the span record given to setCvSpan, or -1 without
 * one.
 */
#include "SpanDataTdx.h"

SpanDataTdx::~SpanDataTdx() {}

int SpanDataTdx::getStartBlock(U64* startBlock) {
    if (cvSpanPtr_ == nullptr || startBlock == nullptr) {
        return -1;
    }
    *startBlock = cvSpanPtr_->startBlock;
    return 0;
}

int SpanDataTdx::getNumberOfBlocks(U64* blocks) {
    if (cvSpanPtr_ == nullptr || blocks == nullptr) {
        return -1;
    }
    *blocks = cvSpanPtr_->numBlocks;
    return 0;
}
