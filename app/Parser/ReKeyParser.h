// Parser of -ChangeSecurityKey: the new key, pass phrase and key id, the
// current key (-OldSecurityKey or -OldPassphrase, into one field), or
// "useEKMS". It checks no lengths or combinations; LockKeyCp does.
#ifndef REKEYPARSER_H
#define REKEYPARSER_H

#include "OstString.h"
#include "Parser.h"
#include "SecretText.h"

class ReKeyParser : public Parser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CHANGESECURITYKEY};
    explicit ReKeyParser(unsigned short tokenId);

    int handleTokenReKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleSecurityKey(ArrayList<Token*>* tokens, unsigned char index);
    int handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index);
    int handleKeyID(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenUseEkms(ArrayList<Token*>* tokens, unsigned char index);
    int handleOldPassPhrase(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    SecretText securityKey_;
    SecretText passPhrase_;
    SecretText oldSecurityKey_;
    string keyID_;
    bool useEkms_;
    bool oldPassphrase_;
};

#endif
