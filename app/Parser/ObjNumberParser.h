// Parser of -LDGetNum and -PDGetNum: the count commands, whose result is
// the count.
#ifndef OBJNUMBERPARSER_H
#define OBJNUMBERPARSER_H

#include "Parser.h"

class ObjNumberParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDGETNUM, TOKEN_PDGETNUM};
    explicit ObjNumberParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
