// Parser of -AdpAEC, the advanced event capture: -start [-NumEvents n],
// -stop, -disable, -captureMode -full|-continuous, -get [-f name], -show,
// -filter mask -group n, -clear mask -group n, and the adapter selection.
#ifndef ADAECPARSER_H
#define ADAECPARSER_H

#include <cstdint>

#include "Parser.h"

class AdAECParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPAEC};

    explicit AdAECParser(unsigned short tokenId);
    ~AdAECParser() override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

    // The action and the values that follow it.
    int handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    // A number token at `at` from 0 to `high` and its value, into Value;
    // false when there is none or it is refused (with its message).
    bool takeValue(ArrayList<Token*>* tokens, unsigned at, unsigned long long high);

    unsigned char subOption_ = 0;
    std::uint32_t numEvents_ = 0;
    unsigned char captureMode_ = 0;
    std::uint32_t fltrVal_ = 0;
    unsigned char grpVal_ = 0;
    bool fileOption_ = false;  // -f follows -get
    unsigned long long Value = 0;
};

#endif
