// What the parsers of the security-key commands share: the new key
// (-SecurityKey), the pass phrase (-Passphrase), the key id (-KeyID) and
// "useEKMS". The keys are kept as SecretText.
#ifndef LOCKKEYOPTIONSPARSER_H
#define LOCKKEYOPTIONSPARSER_H

#include "OstString.h"
#include "Parser.h"
#include "SecretText.h"

class LockKeyOptionsParser : public Parser {
public:
    int handleSecurityKey(ArrayList<Token*>* tokens, unsigned char index);
    int handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index);
    int handleKeyID(ArrayList<Token*>* tokens, unsigned char index);
    int handleTokenUseEkms(ArrayList<Token*>* tokens, unsigned char index);

protected:
    explicit LockKeyOptionsParser(unsigned short tokenId);

    SecretText securityKey_;
    SecretText passPhrase_;
    string keyID_;
    bool useEkms_;
};

#endif
