/*
 * Stores type ids in the order added, in an array whose size is fixed at construction.
 */
#include "ControllerTypeList.h"

#include "CtTypes.h"

// Capacity 0 still allocates one element, but add() ignores it because listSize_ is 0.
ControllerTypeList::ControllerTypeList(unsigned short capacity)
    : listSize_(capacity), currentListCount_(0), list_(new unsigned short[capacity ? capacity : 1]()) {}

ControllerTypeList::~ControllerTypeList() { delete[] list_; }

void ControllerTypeList::add(unsigned short type) {
    if (currentListCount_ >= listSize_) return;
    list_[currentListCount_++] = type;
}

unsigned short ControllerTypeList::getControllerType(unsigned short index) const {
    return index < currentListCount_ ? list_[index] : INVALID_CONTROLLER_TYPE;
}
