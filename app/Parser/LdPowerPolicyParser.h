// Parser of -LDSetPowerPolicy: one power-saving level keyword (-Default,
// -Automatic, -Maximum, -MaximumWithoutCaching or -None), the
// logical-drive selection and the adapter selection.
#ifndef LDPOWERPOLICYPARSER_H
#define LDPOWERPOLICYPARSER_H

#include "LdObjectsParser.h"

class LdPowerPolicyParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDSETPOWERPOLICY};

    explicit LdPowerPolicyParser(unsigned short tokenId);
    ~LdPowerPolicyParser() override;

    // Null as well when no logical drive was selected.
    ParsedObjectList* parse(ArrayList<Token*>* tokens) override;

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    // The level keyword: -1 for a second one.
    int handleLdPowerPolicyToken(ArrayList<Token*>* tokens, unsigned char index);

    unsigned short psLevel_;  // token id of the level; 0 before one is seen
};

#endif
