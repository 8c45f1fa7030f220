/*
 * Groups arrays as spans and tells whether any of them is foreign. assignArray builds up the list
 * that the queries read, and the group frees that list but not its arrays.
 */
#include "DiskGroup.h"
#include "Array.h"

#include <cstdio>

RaidElement* DiskGroup::create(RaidElementData* data, Controller* controller) {
    return new DiskGroup(data, controller);
}

DiskGroup::DiskGroup(RaidElementData* data, Controller* controller)
    : RaidElement(data, controller), arrayListPtr_(nullptr) {}

DiskGroup::~DiskGroup() {
    delete arrayListPtr_;
    arrayListPtr_ = nullptr;
}

int DiskGroup::assignArray(Array* array) { return raidListAppend(arrayListPtr_, array); }

int DiskGroup::getArrayList(ReArrayList** out) {
    if (arrayListPtr_ == nullptr) return -1;
    if (out != nullptr) *out = arrayListPtr_;
    return 0;
}

int DiskGroup::isDiskGrpForeign(bool* foreign) {
    ReArrayList* arrays = nullptr;
    int rc = getArrayList(&arrays);
    if (rc != 0) return rc;
    for (unsigned int i = 0; i < arrays->getCount(); ++i) {
        Array* array = arrays->get(static_cast<unsigned char>(i));
        if (array == nullptr) return -1;
        bool arrForeign = false;
        // This variant reports a missing array as not foreign, so one missing span does not end
        // the check with an error.
        rc = array->isPresentArrForeign(&arrForeign);
        if (rc != 0) return rc;
        // The first foreign array decides, so a failure in a later one goes unnoticed.
        if (arrForeign) {
            if (foreign != nullptr) *foreign = true;
            return 0;
        }
    }
    if (foreign != nullptr) *foreign = false;
    return 0;
}

string DiskGroup::toString() {
    // Without a list the text is empty rather than a count of 0.
    if (arrayListPtr_ == nullptr) return string("");
    char buf[64];
    std::snprintf(buf, sizeof buf, "Number of Spans: %d\n", static_cast<int>(arrayListPtr_->getCount()));
    return string(buf);
}
