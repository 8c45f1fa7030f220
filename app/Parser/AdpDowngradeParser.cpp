/*
 * Builds the parsed object of the adapter downgrade command from the token id and a display id;
 * the constructor adds three keywords and registers no handler.
 */
#include "AdpDowngradeParser.h"

#include "AdpDowngradeParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpDowngradeParser> gAdpDowngradeParserRegDummy;

AdpDowngradeParser::AdpDowngradeParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPDOWNGRADE, "AdpDowngrade");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpDowngradeParser::newParsedObject(unsigned char displayId) {
    return new AdpDowngradeParsedObject(tokenId_, displayId);
}
