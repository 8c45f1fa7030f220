#include "CreateLockKeyParser.h"

#include <new>

#include "KeyOptionToken.h"
#include "LockKeyParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<CreateLockKeyParser> gCreateLockKeyParserRegDummy;

CreateLockKeyParser::CreateLockKeyParser(unsigned short tokenId) : Parser(tokenId), useEkms_(false) {
    registerHandler(TOKEN_CREATESECURITYKEY, &CreateLockKeyParser::handleTokenCreteKey);
    registerHandler(TOKEN_VERIFYSECURITYKEY, &CreateLockKeyParser::handleTokenVerifyKey);
    registerHandler(TOKEN_SECURITYKEY, &CreateLockKeyParser::handleSecurityKey);
    registerHandler(TOKEN_PASSPHRASE, &CreateLockKeyParser::handlePassPhrase);
    registerHandler(TOKEN_KEYID, &CreateLockKeyParser::handleKeyID);
    registerHandler(TOKEN_USEEKMS, &CreateLockKeyParser::handleTokenUseEkms);
}

int CreateLockKeyParser::handleTokenCreteKey(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_CREATESECURITYKEY)) return -1;
    tokenId_ = TOKEN_CREATESECURITYKEY;
    return 0;
}

int CreateLockKeyParser::handleTokenVerifyKey(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_VERIFYSECURITYKEY)) return -1;
    tokenId_ = TOKEN_VERIFYSECURITYKEY;
    return 0;
}

int CreateLockKeyParser::handleSecurityKey(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_SECURITYKEY, &securityKey_);
}

int CreateLockKeyParser::handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_PASSPHRASE, &passPhrase_);
}

int CreateLockKeyParser::handleKeyID(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_KEYID, &keyID_);
}

int CreateLockKeyParser::handleTokenUseEkms(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_USEEKMS)) return -1;
    useEkms_ = true;
    return 0;
}

ParsedObject* CreateLockKeyParser::newParsedObject(unsigned char displayId) {
    // Create and verify carry no current key: a single blank.
    return new (std::nothrow) LockKeyParsedObject(tokenId_, securityKey_, passPhrase_, keyID_, useEkms_, displayId,
                                                  string(" "), false);
}
