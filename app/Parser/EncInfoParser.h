// Parser of -EncInfo and -EncStatus: the command word and the adapter
// selection.
#ifndef ENCINFOPARSER_H
#define ENCINFOPARSER_H

#include "Parser.h"

class EncInfoParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_ENCINFO, TOKEN_ENCSTATUS};
    explicit EncInfoParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
