// Parser of -PhyErrorCounters: the command word and the adapter selection.
#ifndef PHYERRORCTPARSER_H
#define PHYERRORCTPARSER_H

#include "Parser.h"

class PhyErrorCtParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PHYERRORCOUNTERS};
    explicit PhyErrorCtParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
