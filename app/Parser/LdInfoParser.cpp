/*
 * Parses two commands that share one syntax: a drive list, an optional force flag and an adapter
 * selection. The handlers record the flag and the drives as tokens are accepted, and
 * newParsedObject passes both on with tokenId_, which tells the two commands apart.
 */
#include "LdInfoParser.h"

#include "LdInfoParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<LdInfoParser> gLdInfoParserRegDummy;

LdInfoParser::LdInfoParser(unsigned short tokenId) : LdObjectsParser(tokenId), forceOption_(false) {
    addMasterToken(TOKEN_LDINFO, "LDInfo");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_FORCE, "force");
    registerHandler(TOKEN_FORCE, &LdInfoParser::handleTokenForce);
}

LdInfoParser::~LdInfoParser() {}

int LdInfoParser::handleTokenForce(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    // The flag is recorded for either command; nothing here ties it to the one being parsed.
    forceOption_ = true;
    return 0;
}

ParsedObjectList* LdInfoParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdInfoParser::newParsedObject(unsigned char displayId) {
    return new LdInfoParsedObject(tokenId_, &ldList_, forceOption_, displayId);
}
