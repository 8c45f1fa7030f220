// Parser of -AdpPR: one sub-option right after the command word (mode,
// start, stop, suspend, resume, SSD setting, information), the delay or
// concurrency value, or the next start time as yyyymmdd and hour.
#ifndef ADPPRPARSER_H
#define ADPPRPARSER_H

#include <ctime>

#include "Parser.h"

class AdpPrParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPPR};

    explicit AdpPrParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleAdpPrToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    int takeValue(ArrayList<Token*>* tokens, unsigned at);
    int takeStartTime(ArrayList<Token*>* tokens, unsigned at);

    unsigned short action_;  // token id of the sub-option; 0 for none
    unsigned short option_;  // the delay or concurrency value; 255 for none
    std::tm startTime_;      // the next start time; all 0 for none
};

#endif
