// Parser of -LDBBMClr: the logical-drive selection (-L numbers or
// -LALL) and the adapter selection.
#ifndef LDBBMCLEARPARSER_H
#define LDBBMCLEARPARSER_H

#include "LdObjectsParser.h"

class LdBBMClearParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDBBMCLR};

    explicit LdBBMClearParser(unsigned short tokenId);
    ~LdBBMClearParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
