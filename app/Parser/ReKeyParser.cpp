/*
 * Collects the options of a security key change and hands them on in a LockKeyParsedObject. The
 * constructor ties three token ids to two handlers, which add the current key to the fields held
 * by the base class. newParsedObject() reads those fields as they stand, so the handlers must have
 * run before it.
 */
#include "ReKeyParser.h"

#include <new>

#include "KeyOptionToken.h"
#include "LockKeyParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<ReKeyParser> gReKeyParserRegDummy;

ReKeyParser::ReKeyParser(unsigned short tokenId) : LockKeyOptionsParser(tokenId), oldPassphrase_(false) {
    registerHandler(TOKEN_CHANGESECURITYKEY, &ReKeyParser::handleTokenReKey);
    registerHandler(TOKEN_OLDSECURITYKEY, &ReKeyParser::handleOldPassPhrase);
    registerHandler(TOKEN_OLDPASSPHRASE, &ReKeyParser::handleOldPassPhrase);
}

int ReKeyParser::handleTokenReKey(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_CHANGESECURITYKEY) ? 0 : -1;
}

// -OldSecurityKey and -OldPassphrase write the one field; the latter also
// says the current key is a pass phrase.
int ReKeyParser::handleOldPassPhrase(ArrayList<Token*>* tokens, unsigned char index) {
    Token* option = ParserUtil::tokenAt(tokens, index);
    // The id is kept because it decides both which option takeValue() is asked for and whether the
    // key is a pass phrase.
    const unsigned short id = option != nullptr ? option->getTokenId() : 0;
    if (id != TOKEN_OLDSECURITYKEY && id != TOKEN_OLDPASSPHRASE) return -1;
    if (KeyOptionToken::takeValue(tokens, index, id, &oldSecurityKey_) != 0) return -1;
    // Reached only once the value was taken. -OldSecurityKey does not clear the flag, so it stays
    // set whichever option comes last.
    if (id == TOKEN_OLDPASSPHRASE) oldPassphrase_ = true;
    return 0;
}

ParsedObject* ReKeyParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) LockKeyParsedObject(TOKEN_CHANGESECURITYKEY, securityKey_, passPhrase_, keyID_, useEkms_,
                                                  displayId, oldSecurityKey_, oldPassphrase_);
}
