/*
 * Registers the command word and the adapter option, and makes a PhyErrCtParsedObject that carries
 * nothing beyond the token id and the display id.
 */
#include "PhyErrorCtParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PhyErrCtParsedObject.h"

static ParserFactoryRegistration<PhyErrorCtParser> gPhyErrorCtParserRegDummy;

PhyErrorCtParser::PhyErrorCtParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_PHYERRORCOUNTERS, "PhyErrorCount");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* PhyErrorCtParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) PhyErrCtParsedObject(TOKEN_PHYERRORCOUNTERS, displayId);
}
