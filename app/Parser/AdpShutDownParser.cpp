/*
 * Accepts the shutdown command with its adapter words and builds, for a given display number, a
 * parsed object that carries the command's token id.
 */
#include "AdpShutDownParser.h"

#include "AdpShutDownParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpShutDownParser> gAdpShutDownParserRegDummy;

AdpShutDownParser::AdpShutDownParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPSHUTDOWN, "ADPSHUTDOWN");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpShutDownParser::newParsedObject(unsigned char displayId) {
    return new AdpShutDownParsedObject(tokenId_, displayId);
}
