// Parser of -PDList (and of the preserved-cache list, whose command line has
// the same shape): the command word and the adapter selection only.
#ifndef PDLISTPARSER_H
#define PDLISTPARSER_H

#include "Parser.h"

class PdListParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_PDLIST, TOKEN_GETPRESERVEDCACHELIST};
    explicit PdListParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
