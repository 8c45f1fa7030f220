// Parser of -getLdExpansionInfo: a logical-drive selection (-L numbers or
// -LALL) and the adapter selection.
#ifndef LDEXPANSIONINFOPARSER_H
#define LDEXPANSIONINFOPARSER_H

#include "LdObjectsParser.h"

class LdExpansionInfoParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_GETLDEXPANSIONINFO};

    explicit LdExpansionInfoParser(unsigned short tokenId);
    ~LdExpansionInfoParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
