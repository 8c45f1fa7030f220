/*
 * Holds an optional date and time, with year 0xFFFF marking that none was given, and copies it out
 * on request.
 */
#include "AdpTimeParsedObject.h"

#include <cstring>

AdpTimeParsedObject::AdpTimeParsedObject(unsigned short tokenId, const _CV_TIME_STAMP* dateTime,
                                         unsigned char adapterId)
    : ParsedObject(tokenId, adapterId) {
    std::memset(&dateTime_, 0, sizeof dateTime_);
    if (dateTime == nullptr) {
        dateTime_.year = 0xFFFF;
        return;
    }
    // Copied field by field, so whatever else the struct holds stays zero from the memset.
    dateTime_.year = dateTime->year;
    dateTime_.month = dateTime->month;
    dateTime_.day = dateTime->day;
    dateTime_.hour = dateTime->hour;
    dateTime_.minute = dateTime->minute;
    dateTime_.second = dateTime->second;
}

ParsedObject* AdpTimeParsedObject::clone() const { return new AdpTimeParsedObject(*this); }

int AdpTimeParsedObject::getDateTime(_CV_TIME_STAMP* out) const {
    // Tests before writing, so a failed call leaves the caller's struct untouched.
    if (dateTime_.year == 0xFFFF || out == nullptr) return 1;
    out->year = dateTime_.year;
    out->month = dateTime_.month;
    out->day = dateTime_.day;
    out->hour = dateTime_.hour;
    out->minute = dateTime_.minute;
    out->second = dateTime_.second;
    return 0;
}
