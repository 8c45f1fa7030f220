// Parser of -CfgClr: an optional -Force, then the adapter selection.
#ifndef CFGCLRPARSER_H
#define CFGCLRPARSER_H

#include "Parser.h"

class CfgClrParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGCLR};
    explicit CfgClrParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

    bool forceClrCfg_ = false;
};

#endif
