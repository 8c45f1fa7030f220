// Parser of -AdpAutoRbld: one of -Enbl, -Dsbl, -Dsply and the adapters.
#ifndef ADPAUTORBLDPARSER_H
#define ADPAUTORBLDPARSER_H

#include "Parser.h"

class AdpAutoRbldParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ADPAUTORBLD};

    explicit AdpAutoRbldParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
    int handleAdpAutoRbldToken(ArrayList<Token*>* tokens, unsigned char index);

private:
    unsigned short action_;  // TOKEN_ENBL, TOKEN_DSBL, TOKEN_DSPLY; 0 for none
};

#endif
