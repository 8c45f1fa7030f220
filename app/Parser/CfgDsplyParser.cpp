#include "CfgDsplyParser.h"

#include <new>

#include "CfgDsplyParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<CfgDsplyParser> gCfgDsplyParserRegDummy;

CfgDsplyParser::CfgDsplyParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_CFGDSPLY, "CfgDsply");
    addMasterToken(TOKEN_CFGQUICKTIERDSPLY, "CfgQuicktierDsply");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

// The token id tells the processor which of the two displays to print.
ParsedObject* CfgDsplyParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) CfgDsplyParsedObject(tokenId_, displayId);
}
