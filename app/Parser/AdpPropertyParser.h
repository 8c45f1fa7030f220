// Parser of -AdpSetProp and -AdpGetProp: one property keyword, the value a
// set gives it (checked against the property's range before anything is
// sent), and the adapter selection.
#ifndef ADPPROPERTYPARSER_H
#define ADPPROPERTYPARSER_H

#include <cstdint>

#include "Parser.h"

class AdpPropertyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPSETPROP, TOKEN_ADPGETPROP};

    explicit AdpPropertyParser(unsigned short tokenId);

protected:
    // Built with the constructor that the values given call for.
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleAdpPropertyToken(ArrayList<Token*>* tokens, unsigned char index);
    int handlePercentToken(ArrayList<Token*>* tokens, unsigned char index);
    // The value of a set is written "-val" ("{RebuildRate -val}", "{PerfMode
    // -val -MaxFlushLines -val ...}"): the number after the property keyword
    // and the numbers of the performance tuners.
    bool dashBelongsToValue(ArrayList<Token*>* tokens, unsigned at) const override;

private:
    // The value forms after the keyword of a set.
    int handlePolicyWord(Token* word);
    int handleSchedule(ArrayList<Token*>* tokens, unsigned index);
    int handlePerfModeOptions(ArrayList<Token*>* tokens, unsigned index);

    std::uint16_t itemIndex_;
    std::uint32_t Value_;
    std::uint8_t Value1_;
    std::uint32_t Value2_;
    std::uint8_t Value3_;
};

#endif
