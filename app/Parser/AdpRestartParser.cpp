/*
 * Builds the adapter restart object from the token id and a display id; the constructor adds three
 * keywords and there are no options to collect.
 */
#include "AdpRestartParser.h"

#include "AdpRestartParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpRestartParser> gAdpRestartParserRegDummy;

AdpRestartParser::AdpRestartParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPRESTART, "ADPRESTART");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpRestartParser::newParsedObject(unsigned char displayId) {
    return new AdpRestartParsedObject(tokenId_, displayId);
}
