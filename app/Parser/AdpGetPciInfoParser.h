// Parser of -AdpGetPciInfo: the command word and an adapter selection.
// Registered in the Linux build only.
#ifndef ADPGETPCIINFOPARSER_H
#define ADPGETPCIINFOPARSER_H

#include "Parser.h"

class AdpGetPciInfoParser : public Parser {
public:
    explicit AdpGetPciInfoParser(unsigned short tokenId);
    ~AdpGetPciInfoParser() override;

    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

    static Parser* create(unsigned short tokenId);
    static ArrayList<unsigned short>* getSupportedTokenId();

protected:
    int handleAdpGetPciInfoToken(ArrayList<Token*>* tokens, unsigned char index);
};

#endif
