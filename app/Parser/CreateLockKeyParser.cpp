/*
 * Handles the create and verify key commands with one class. The key options are left to
 * LockKeyOptionsParser, while the handlers here consume the command word and set tokenId_ from it.
 * newParsedObject then combines that id with the key fields the base has filled.
 */
#include "CreateLockKeyParser.h"

#include <new>

#include "LockKeyParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CreateLockKeyParser> gCreateLockKeyParserRegDummy;

CreateLockKeyParser::CreateLockKeyParser(unsigned short tokenId) : LockKeyOptionsParser(tokenId) {
    registerHandler(TOKEN_CREATESECURITYKEY, &CreateLockKeyParser::handleTokenCreteKey);
    registerHandler(TOKEN_VERIFYSECURITYKEY, &CreateLockKeyParser::handleTokenVerifyKey);
}

int CreateLockKeyParser::handleTokenCreteKey(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_CREATESECURITYKEY)) return -1;
    // The id in the parsed object thus follows the command word found among the tokens, whatever
    // id the constructor was given.
    tokenId_ = TOKEN_CREATESECURITYKEY;
    return 0;
}

int CreateLockKeyParser::handleTokenVerifyKey(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_VERIFYSECURITYKEY)) return -1;
    tokenId_ = TOKEN_VERIFYSECURITYKEY;
    return 0;
}

ParsedObject* CreateLockKeyParser::newParsedObject(unsigned char displayId) {
    // Create and verify carry no current key: a single blank.
    return new (std::nothrow)
        LockKeyParsedObject(tokenId_, securityKey_, passPhrase_, keyID_, useEkms_, displayId, string(" "), false);
}
