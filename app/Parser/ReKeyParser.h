// Parser of -ChangeSecurityKey: the new key, pass phrase and key id, the
// current key (-OldSecurityKey or -OldPassphrase, into one field), or
// "useEKMS". It checks no lengths or combinations; LockKeyCp does.
#ifndef REKEYPARSER_H
#define REKEYPARSER_H

#include "LockKeyOptionsParser.h"

class ReKeyParser : public LockKeyOptionsParser {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_CHANGESECURITYKEY};
    explicit ReKeyParser(unsigned short tokenId);

    int handleTokenReKey(ArrayList<Token*>* tokens, unsigned char index);
    int handleOldPassPhrase(ArrayList<Token*>* tokens, unsigned char index);

protected:
    ParsedObject* newParsedObject(unsigned char displayId) override;

private:
    SecretText oldSecurityKey_;
    bool oldPassphrase_;
};

#endif
