/*
 * Names the command word and the two adapter options to the base class, then wraps the token id
 * and adapter in a parsed object.
 */
#include "AdpAllInfoParser.h"

#include "AdpAllInfoParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpAllInfoParser> gAdpAllInfoParserRegDummy;

AdpAllInfoParser::AdpAllInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPALLINFO, "AdpAllInfo");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpAllInfoParser::newParsedObject(unsigned char displayId) {
    return new AdpAllInfoParsedObject(tokenId_, displayId);
}
