// Parser of -AdpGetTime and -AdpSetTime yyyymmdd hh:mm:ss (date and time in
// either order; the front end hands the time over as three numbers).
#ifndef ADPTIMEPARSER_H
#define ADPTIMEPARSER_H

#include "Parser.h"
#include "_CV_TIME_STAMP.h"

class AdpTimeParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETTIME, TOKEN_ADPGETTIME};

    explicit AdpTimeParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleTokenSetGetTime(ArrayList<Token*>* tokens, unsigned char index);

private:
    // The value of the number token at index (marked processed): 0, or -1
    // when there is no number there.
    static int takeNumber(ArrayList<Token*>* tokens, unsigned index, unsigned* value);

    _CV_TIME_STAMP time_;
};

#endif
