/*
 * Parses two command words that end in one kind of parsed object. The handlers only raise flags,
 * which start false and are never lowered, so the order of the words does not matter.
 * newParsedObject passes both flags on.
 */
#include "DestroyLockKeyParser.h"

#include <new>

#include "DestroyLockKeyParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<DestroyLockKeyParser> gDestroyLockKeyParserRegDummy;

DestroyLockKeyParser::DestroyLockKeyParser(unsigned short tokenId)
    : Parser(tokenId), forceDestroyKey_(false), deleteKey_(false) {
    registerHandler(TOKEN_DESTROYSECURITYKEY, &DestroyLockKeyParser::handleTokenDestroyKey);
    registerHandler(TOKEN_DELETESECURITYKEY, &DestroyLockKeyParser::handleTokenDestroyKey);
    registerHandler(TOKEN_FORCE, &DestroyLockKeyParser::handleForceToken);
}

int DestroyLockKeyParser::handleTokenDestroyKey(ArrayList<Token*>* tokens, unsigned char index) {
    // takeFlag fails on the other word, which leads to the second test; deleteKey_ is raised only
    // there.
    if (ParserUtil::takeFlag(tokens, index, TOKEN_DESTROYSECURITYKEY)) return 0;
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_DELETESECURITYKEY)) return -1;
    deleteKey_ = true;
    return 0;
}

int DestroyLockKeyParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceDestroyKey_ = true;
    return 0;
}

ParsedObject* DestroyLockKeyParser::newParsedObject(unsigned char displayId) {
    // The constant is passed because tokenId_ may hold the id of the delete word.
    return new (std::nothrow)
        DestroyLockKeyParsedObject(TOKEN_DESTROYSECURITYKEY, forceDestroyKey_, deleteKey_, displayId);
}
