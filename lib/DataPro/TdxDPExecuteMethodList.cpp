/*
 * Stores methods in a fixed array, in order of registration. Entries are never removed, so
 * replacing a method takes up another slot.
 */
#include "TdxDPExecuteMethodList.h"

TdxDPExecuteMethodList::TdxDPExecuteMethodList() : list_(), executeMethodCount_(0) {}

TdxDPExecuteMethodList::~TdxDPExecuteMethodList() {}

void TdxDPExecuteMethodList::add(std::uint16_t id, const TdxDPExecuteMethod& method) {
    if (executeMethodCount_ >= kMaxMethods) return;
    list_[executeMethodCount_].methodId = id;
    list_[executeMethodCount_].method = method;
    ++executeMethodCount_;
}

TdxDPExecuteMethod TdxDPExecuteMethodList::findExecuteMethod(std::uint16_t id) const {
    // i stays one above the index, so the unsigned counter stops at 0 instead of wrapping.
    for (unsigned i = executeMethodCount_; i > 0; --i)
        if (list_[i - 1].methodId == id) return list_[i - 1].method;
    return defaultExecuteMethod_;
}
