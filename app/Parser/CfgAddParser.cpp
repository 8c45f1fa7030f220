/*
 * Extends the creation options of CfgParser with two commands and the switches for hot spares, PI
 * and force. Handlers only record what was given; newParsedObject then passes the two local flags
 * to the base, which adds its own options and lists.
 */
#include "CfgAddParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<CfgAddParser> gCfgAddParserRegDummy;

CfgAddParser::CfgAddParser(unsigned short tokenId) : CfgParser(tokenId), forceLDCfg_(false), enblPI_(false) {
    addMasterToken(TOKEN_CFGLDADD, "CfgLdAdd");
    registerHandler(TOKEN_CFGLDADD, &CfgAddParser::handleTokenAddCfg);
    registerHandler(TOKEN_CFGEACHDSKRAID0, &CfgAddParser::handleTokenEachCfg);
    registerHandler(TOKEN_HSP, &CfgAddParser::handleTokenHsp);
    registerHandler(TOKEN_ENBLPI, &CfgAddParser::handleTokenEnblPI);
    registerHandler(TOKEN_FORCE, &CfgAddParser::handleForceToken);
}

int CfgAddParser::handleTokenAddCfg(ArrayList<Token*>* tokens, unsigned char index) {
    // No field is set for the command word: the parsed object learns the command from tokenId_.
    return ParserUtil::takeFlag(tokens, index, TOKEN_CFGLDADD) ? 0 : -1;
}

int CfgAddParser::handleTokenEachCfg(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_CFGEACHDSKRAID0) ? 0 : -1;
}

// The drive list after -Hsp is the hot-spare list.
int CfgAddParser::handleTokenHsp(ArrayList<Token*>* tokens, unsigned char index) {
    // The flag belongs to CfgParser, whose handleTokenpdList clears it after storing one list, so
    // each -Hsp covers a single drive list.
    return takeSwitch(tokens, index, TOKEN_HSP, &parsingHsp_);
}

int CfgAddParser::handleTokenEnblPI(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_ENBLPI, &enblPI_);
}

int CfgAddParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    return takeSwitch(tokens, index, TOKEN_FORCE, &forceLDCfg_);
}

ParsedObject* CfgAddParser::newParsedObject(unsigned char displayId) {
    return newAddParsedObject(displayId, forceLDCfg_, enblPI_);
}
