// Parser of -LDInfo and -DiscardPreservedCache: a logical-drive selection
// (-L numbers or -LALL), an optional -force and the adapter selection.
#ifndef LDINFOPARSER_H
#define LDINFOPARSER_H

#include "LdObjectsParser.h"

class LdInfoParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDINFO, TOKEN_DISCARDPRESERVEDCACHE};

    explicit LdInfoParser(unsigned short tokenId);
    ~LdInfoParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleTokenForce(ArrayList<Token*>* tokens, unsigned char index);

    bool forceOption_;
};

#endif
