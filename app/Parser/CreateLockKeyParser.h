// Parser of -CreateSecurityKey and -VerifySecurityKey: the typed key, pass
// phrase and key id, or "useEKMS". It checks no lengths or combinations;
// the processor (LockKeyCp) does.
#ifndef CREATELOCKKEYPARSER_H
#define CREATELOCKKEYPARSER_H

#include "LockKeyOptionsParser.h"

class CreateLockKeyParser : public LockKeyOptionsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CREATESECURITYKEY, TOKEN_VERIFYSECURITYKEY};
    explicit CreateLockKeyParser(unsigned short tokenId);

    int handleTokenCreteKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenVerifyKey(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;
};

#endif
