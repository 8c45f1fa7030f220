// Checks a command's token list against the parser's master list. The
// grammar has already validated the line, so every list is accepted.
#ifndef TOKENVALIDATOR_H
#define TOKENVALIDATOR_H

#include "ArrayList.h"

class Token;

class TokenValidator {
public:
    static bool validateTokenList(ArrayList<Token*>* tokens, ArrayList<Token*>* masterTokens);
};

#endif
