// Parser of -AdpBbuCmd: one sub-option (the last one given wins; none is
// the all-information form), with "-f <file>" for -SetBbuProperties,
// "OFFSET <hex> NUMBYTES <n>" right behind -GetGGEEPData, and -Dsbl, -Info
// or "-STARTTIME <day> <hour>" right behind -ScheduleLearn.
#ifndef ADPBBUPARSER_H
#define ADPBBUPARSER_H

#include <cstdint>

#include "OstString.h"
#include "Parser.h"
#include "_CV_TIME_STAMP.h"

class AdpBbuParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPBBUCMD};

    explicit AdpBbuParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleSuperSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleOffsetToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleNumbytesToken(ArrayList<Token*>* tokens, unsigned char index);
    int handleFileToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    string fileName_;
    std::uint8_t suboption_;
    std::uint8_t superSubOption_;
    _CV_TIME_STAMP scheduleTime_;
    std::uint8_t dayOfTheWeek_;
    std::uint32_t Offset_;
    std::uint32_t NumBytes_;
};

#endif
