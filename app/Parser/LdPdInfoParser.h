// Parser of -LdPdInfo: the command word and the adapter selection.
#ifndef LDPDINFOPARSER_H
#define LDPDINFOPARSER_H

#include "Parser.h"

class LdPdInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDPDINFO};

    explicit LdPdInfoParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
