/*
 * Takes a file name with -f and builds parsed objects that carry it. The name is not held in this
 * class: ParserUtil handles the token and returns the name, so -f must be handled before
 * newParsedObject.
 */
#include "AdpVerifyParser.h"

#include "AdpSetVerifyPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"

static ParserFactoryRegistration<AdpVerifyParser> gAdpVerifyParserRegDummy;

AdpVerifyParser::AdpVerifyParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPSETVERIFY, "AdpSetVerify");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_F, "f");
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
}

ParsedObject* AdpVerifyParser::newParsedObject(unsigned char displayId) {
    return new AdpSetVerifyPo(tokenId_, ParserUtil::getFileName(), displayId);
}
