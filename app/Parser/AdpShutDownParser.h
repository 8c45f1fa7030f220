// Parser of -AdpShutDown: only the adapter selection.
#ifndef ADPSHUTDOWNPARSER_H
#define ADPSHUTDOWNPARSER_H

#include "Parser.h"

class AdpShutDownParser : public Parser {
public:
    explicit AdpShutDownParser(unsigned short tokenId);
    ~AdpShutDownParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    static Parser* create(unsigned short tokenId);
    static ArrayList<unsigned short>* getSupportedTokenId();

    static const unsigned short kTokenAdpShutDown = 67;
};

#endif
