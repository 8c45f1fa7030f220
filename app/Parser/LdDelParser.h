// Parser of -CfgLdDel and -CfgQuicktierDel: -L numbers or -LALL, an
// optional -Force (-CfgLdDel only; the grammar refuses it for the other),
// then the adapter selection.
#ifndef LDDELPARSER_H
#define LDDELPARSER_H

#include "LdObjectsParser.h"

class LdDelParser : public LdObjectsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CFGLDDEL, TOKEN_CFGQUICKTIERDEL};
    explicit LdDelParser(unsigned short tokenId);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    int handleForceToken(ArrayList<Token*>* tokens, unsigned char index);

    bool forceLdCfg_ = false;
};

#endif
