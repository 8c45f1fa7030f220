// Parser of -LdExpansion: -pN, then optionally -dontExpandArray, then the
// logical-drive selection and the adapter selection.
#ifndef LDEXPANSIONPARSER_H
#define LDEXPANSIONPARSER_H

#include "LdObjectsParser.h"

class LdExpansionParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDEXPANSION};

    explicit LdExpansionParser(unsigned short tokenId);
    ~LdExpansionParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // The command word, -pN and an optional -dontExpandArray right after it.
    int handleTokenLdExp(ArrayList<Token*>* tokens, unsigned char index);

    unsigned char percentage_;
    bool dontExpandArray_;
};

#endif
