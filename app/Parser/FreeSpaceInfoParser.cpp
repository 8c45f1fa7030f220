/*
 * Parses a command line that carries only an adapter selection, and turns it into one parsed
 * object per requested display id through newParsedObject.
 */
#include "FreeSpaceInfoParser.h"

#include <new>

#include "FreeSpaceInfoParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<FreeSpaceInfoParser> gFreeSpaceInfoParserRegDummy;

FreeSpaceInfoParser::FreeSpaceInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_CFGFREESPACEINFO, "ADPFREESPACEINFO");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* FreeSpaceInfoParser::newParsedObject(unsigned char displayId) {
    // A failed allocation yields null here instead of throwing.
    return new (std::nothrow) FreeSpaceInfoParsedObject(TOKEN_CFGFREESPACEINFO, displayId);
}
