/*
 * Turns a power policy line into one LdPowerPolicyParsedObject per selected adapter. The
 * constructor points the five level words at a single handler, which records the chosen token id
 * in psLevel_. parse() runs the handlers through acceptTokens() first, and newParsedObject() then
 * reads the level and the drive list they left behind.
 */
#include "LdPowerPolicyParser.h"

#include "LdPowerPolicyParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"

static ParserFactoryRegistration<LdPowerPolicyParser> gLdPowerPolicyParserRegDummy;

namespace {

bool isLevelToken(unsigned short id) {
    return id == TOKEN_NONE || id == TOKEN_MAXIMUM || id == TOKEN_AUTOMATIC || id == TOKEN_MAXIMUMWITHOUTCACHING ||
           id == TOKEN_DEFAULT;
}

}  // namespace

LdPowerPolicyParser::LdPowerPolicyParser(unsigned short tokenId) : LdObjectsParser(tokenId), psLevel_(0) {
    addMasterToken(TOKEN_LDSETPOWERPOLICY, "LDSetPowerPolicy");
    addMasterToken(TOKEN_NONE, "None");
    addMasterToken(TOKEN_MAXIMUM, "Maximum");
    addMasterToken(TOKEN_AUTOMATIC, "Automatic");
    addMasterToken(TOKEN_MAXIMUMWITHOUTCACHING, "MaximumWithoutCaching");
    addMasterToken(TOKEN_DEFAULT, "Default");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    registerHandler(TOKEN_NONE, &LdPowerPolicyParser::handleLdPowerPolicyToken);
    registerHandler(TOKEN_MAXIMUM, &LdPowerPolicyParser::handleLdPowerPolicyToken);
    registerHandler(TOKEN_AUTOMATIC, &LdPowerPolicyParser::handleLdPowerPolicyToken);
    registerHandler(TOKEN_MAXIMUMWITHOUTCACHING, &LdPowerPolicyParser::handleLdPowerPolicyToken);
    registerHandler(TOKEN_DEFAULT, &LdPowerPolicyParser::handleLdPowerPolicyToken);
}

LdPowerPolicyParser::~LdPowerPolicyParser() {}

int LdPowerPolicyParser::handleLdPowerPolicyToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || !isLevelToken(token->getTokenId())) return 0;
    // A nonzero psLevel_ means a level was already taken, so a second level word fails the line
    // even when it repeats the first.
    if (psLevel_ != 0) return -1;
    token->setProcessedFlag(true);
    psLevel_ = token->getTokenId();
    return 0;
}

ParsedObjectList* LdPowerPolicyParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // This can be checked only after acceptTokens(), whose handlers fill the drive list; an
    // adapter selection alone does not make a usable line.
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdPowerPolicyParser::newParsedObject(unsigned char displayId) {
    return new LdPowerPolicyParsedObject(tokenId_, &ldList_, psLevel_, displayId);
}
