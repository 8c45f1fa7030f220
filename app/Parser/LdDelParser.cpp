#include "LdDelParser.h"

#include <new>

#include "LdDelParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<LdDelParser> gLdDelParserRegDummy;

LdDelParser::LdDelParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_CFGLDDEL, "LDDEL");
    addMasterToken(TOKEN_FORCE, "FORCE");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_FORCE, &LdDelParser::handleForceToken);
}

int LdDelParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceLdCfg_ = true;
    return 0;
}

// The grammar makes sure that -L or -LALL was given, so the list has an
// entry 0; -LALL is its only way to hold the value for all logical drives.
ParsedObject* LdDelParser::newParsedObject(unsigned char displayId) {
    const unsigned char ldAll = ldList_.getCount() > 0 && ldList_.get(0) == kAllLds ? 1 : 0;
    return new (std::nothrow) LdDelParsedObject(tokenId_, &ldList_, ldAll, forceLdCfg_, displayId);
}
