// Parsed -AdpGetTime / -AdpSetTime: the command and, for the set command,
// the date and time to set.
#ifndef ADPTIMEPARSEDOBJECT_H
#define ADPTIMEPARSEDOBJECT_H

#include "ParsedObject.h"
#include "_CV_TIME_STAMP.h"

class AdpTimeParsedObject : public ParsedObject {
public:
    // Copies year, month, day, hour, minute and second of the time stamp.
    AdpTimeParsedObject(unsigned short tokenId, const _CV_TIME_STAMP* dateTime, unsigned char adapterId);
    ParsedObject* clone() const override;

    // 1 and nothing written when no date was given; else 0 and year to second
    // copied out (the caller's reserved byte is left alone).
    int getDateTime(_CV_TIME_STAMP* out) const;

private:
    _CV_TIME_STAMP dateTime_;
};

#endif
