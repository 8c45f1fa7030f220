// Parser of -CfgDsply and -CfgQuicktierDsply: the adapter selection only.
#ifndef CFGDSPLYPARSER_H
#define CFGDSPLYPARSER_H

#include "Parser.h"

class CfgDsplyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGDSPLY, TOKEN_CFGQUICKTIERDSPLY};
    explicit CfgDsplyParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
