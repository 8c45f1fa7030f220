/*
 * Keeps the action, its option value and an optional start time, all held by value so that a plain
 * copy is independent.
 */
#include "AdpPrParsedObject.h"

#include <cstring>

AdpPrParsedObject::AdpPrParsedObject(unsigned short tokenId, unsigned short action, unsigned short option,
                                     const std::tm* startTime, unsigned char displayCtrlId)
    : ParsedObject(tokenId, displayCtrlId), action_(action), option_(option) {
    std::memset(&startTime_, 0, sizeof startTime_);
    // Otherwise the zeroed struct stays.
    if (startTime != nullptr && startTime->tm_year != 0) startTime_ = *startTime;
}

ParsedObject* AdpPrParsedObject::clone() const { return new AdpPrParsedObject(*this); }
