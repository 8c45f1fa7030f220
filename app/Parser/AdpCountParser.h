// Parser of -AdpCount: no arguments; one parsed object without an adapter
// (the dispatcher counts the controllers itself).
#ifndef ADPCOUNTPARSER_H
#define ADPCOUNTPARSER_H

#include "Parser.h"

class AdpCountParser : public Parser {
public:
    explicit AdpCountParser(unsigned short tokenId);
    ~AdpCountParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    static Parser* create(unsigned short tokenId);
    static ArrayList<unsigned short>* getSupportedTokenId();

    static const unsigned short kTokenAdpCount = 6;

protected:
    int handleAdpCountToken(ArrayList<Token*>* tokens, unsigned char index);
};

#endif
