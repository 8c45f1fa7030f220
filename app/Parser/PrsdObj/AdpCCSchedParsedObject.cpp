/*
 * Builds the schedule request and clones it by plain copy, which suffices because the drive vector
 * copies its own elements.
 */
#include "AdpCCSchedParsedObject.h"

#include <cstring>

AdpCCSchedParsedObject::AdpCCSchedParsedObject(unsigned short tokenId, CCSchedSubOp subOp, CCSchedMode mode,
                                               unsigned execDelay, const std::tm* startTime,
                                               const std::vector<unsigned char>& ldList, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), subOp_(subOp), mode_(mode), execDelay_(execDelay), ldList_(ldList) {
    std::memset(&startTime_, 0, sizeof startTime_);
    // A null pointer or a tm_year of 0 leaves the struct zeroed.
    if (startTime != nullptr && startTime->tm_year != 0) startTime_ = *startTime;
}

ParsedObject* AdpCCSchedParsedObject::clone() const { return new AdpCCSchedParsedObject(*this); }
