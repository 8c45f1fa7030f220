/*
 * Reads the command that clears the configuration, with an optional force switch that the handler
 * stores for newParsedObject. Without the switch the parsed object gets false.
 */
#include "CfgClrParser.h"

#include <new>

#include "AdpCfgClrParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CfgClrParser> gCfgClrParserRegDummy;

CfgClrParser::CfgClrParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_CFGCLR, "ADPCFGCLR");
    addMasterToken(TOKEN_FORCE, "FORCE");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_FORCE, &CfgClrParser::handleForceToken);
}

int CfgClrParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceClrCfg_ = true;
    return 0;
}

ParsedObject* CfgClrParser::newParsedObject(unsigned char displayId) {
    // The nothrow form gives null when memory runs out, so a caller has to expect a null result.
    return new (std::nothrow) AdpCfgClrParsedObject(TOKEN_CFGCLR, forceClrCfg_, displayId);
}
