/*
 * Supplies the words of the command and builds a parsed object that carries just the command's
 * token id and the adapter; the base class does the parsing.
 */
#include "AdpAllInOneLogParser.h"

#include "AdpAllInOneLogParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpAllInOneLogParser> gAdpAllInOneLogParserRegDummy;

AdpAllInOneLogParser::AdpAllInOneLogParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPALILOG, "AdpAlILog");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpAllInOneLogParser::newParsedObject(unsigned char displayId) {
    return new AdpAllInOneLogParsedObject(tokenId_, displayId);
}
