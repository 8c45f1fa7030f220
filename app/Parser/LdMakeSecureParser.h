// Parser of -LDMakeSecure: the logical-drive selection (-L numbers or
// -LALL) and the adapter selection.
#ifndef LDMAKESECUREPARSER_H
#define LDMAKESECUREPARSER_H

#include "LdObjectsParser.h"

class LdMakeSecureParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDMAKESECURE};

    explicit LdMakeSecureParser(unsigned short tokenId);

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
