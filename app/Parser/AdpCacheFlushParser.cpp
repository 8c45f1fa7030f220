/*
 * Gives the base class the command word and adapter options to parse with, and makes a parsed
 * object from the token id and adapter alone.
 */
#include "AdpCacheFlushParser.h"

#include "AdpCacheFlushParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpCacheFlushParser> gAdpCacheFlushParserRegDummy;

AdpCacheFlushParser::AdpCacheFlushParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPCACHEFLUSH, "AdpCacheFlush");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpCacheFlushParser::newParsedObject(unsigned char displayId) {
    return new AdpCacheFlushParsedObject(tokenId_, displayId);
}
