// Parser of -CreateSecurityKey and -VerifySecurityKey: the typed key, pass
// phrase and key id, or "useEKMS". It checks no lengths or combinations;
// the processor (LockKeyCp) does.
#ifndef CREATELOCKKEYPARSER_H
#define CREATELOCKKEYPARSER_H

#include "OstString.h"
#include "Parser.h"
#include "SecretText.h"

class CreateLockKeyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CREATESECURITYKEY, TOKEN_VERIFYSECURITYKEY};
    explicit CreateLockKeyParser(unsigned short tokenId);

    int handleTokenCreteKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenVerifyKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleSecurityKey(ArrayList<Token*>* tokens, unsigned char index);
    int handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index);
    int handleKeyID(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenUseEkms(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    SecretText securityKey_;
    SecretText passPhrase_;
    string keyID_;
    bool useEkms_;
};

#endif
