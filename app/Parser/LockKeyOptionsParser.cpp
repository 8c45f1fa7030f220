/*
 * Gathers the security-key options into fields for derived parsers to use. The constructor binds
 * each option word to a handler, and the value handlers give KeyOptionToken::takeValue() the field
 * to fill and return its result, so a nonzero result ends the token loop in Parser.
 */
#include "LockKeyOptionsParser.h"

#include "KeyOptionToken.h"
#include "ParserUtil.h"

LockKeyOptionsParser::LockKeyOptionsParser(unsigned short tokenId) : Parser(tokenId), useEkms_(false) {
    registerHandler(TOKEN_SECURITYKEY, &LockKeyOptionsParser::handleSecurityKey);
    registerHandler(TOKEN_PASSPHRASE, &LockKeyOptionsParser::handlePassPhrase);
    registerHandler(TOKEN_KEYID, &LockKeyOptionsParser::handleKeyID);
    registerHandler(TOKEN_USEEKMS, &LockKeyOptionsParser::handleTokenUseEkms);
}

int LockKeyOptionsParser::handleSecurityKey(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_SECURITYKEY, &securityKey_);
}

int LockKeyOptionsParser::handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_PASSPHRASE, &passPhrase_);
}

int LockKeyOptionsParser::handleKeyID(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_KEYID, &keyID_);
}

// This option has no value: its presence sets useEkms_, which otherwise stays false.
int LockKeyOptionsParser::handleTokenUseEkms(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_USEEKMS)) return -1;
    useEkms_ = true;
    return 0;
}
