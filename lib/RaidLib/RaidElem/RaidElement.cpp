/*
 * Ties the data object's lifetime to its facade, which deletes it.
 */
#include "RaidElement.h"
#include "RaidElementData.h"

RaidElement::~RaidElement() {
    delete dataPtr_;
    dataPtr_ = nullptr;
}

RaidElementId* RaidElement::getId() { return dataPtr_ != nullptr ? dataPtr_->getId() : nullptr; }
