// The value options of the security-key commands (-SecurityKey,
// -Passphrase, -OldSecurityKey, -OldPassphrase, -KeyID): the option word,
// then the text that follows it.
#ifndef KEYOPTIONTOKEN_H
#define KEYOPTIONTOKEN_H

#include "ArrayList.h"
#include "OstString.h"

class Token;

class KeyOptionToken {
public:
    // The option `optionId` at `index` and the text token after it, both
    // marked processed: 0 with the text in *value (its earlier content
    // wiped first: a key given twice leaves no copy of the first). -1 when
    // the token at `index` is not that option or no text follows it; a
    // text token without a value is reported (message 0x11 naming
    // "tokenValueStr"). A key or pass phrase that starts with "=" is
    // refused with message 0x36122 (the option was typed "-SecurityKey=K").
    static int takeValue(ArrayList<Token*>* tokens, unsigned char index, unsigned short optionId, string* value);
};

#endif
