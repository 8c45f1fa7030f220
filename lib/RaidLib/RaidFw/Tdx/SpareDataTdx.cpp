/*
 * Answers two yes-or-no questions from flag bits in the spareType of the record given to
 * setCvSpare, returning -1 while none is set.
 */
#include "SpareDataTdx.h"

SpareDataTdx::~SpareDataTdx() {}

int SpareDataTdx::isEnclAffinity(bool* affinity) {
    if (cvSparePtr_ == nullptr || affinity == nullptr) {
        return -1;
    }
    *affinity = (cvSparePtr_->spareType & _CV_SPARE::kIsEnclAffinity) != 0;
    return 0;
}

int SpareDataTdx::isRevertible(bool* revertible) {
    if (cvSparePtr_ == nullptr || revertible == nullptr) {
        return -1;
    }
    *revertible = (cvSparePtr_->spareType & _CV_SPARE::kIsRevertible) != 0;
    return 0;
}
