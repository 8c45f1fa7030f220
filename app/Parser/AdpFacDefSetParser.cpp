/*
 * Builds the factory defaults object of the command from the token id and a display id; with no
 * handler registered here, there is no option to store.
 */
#include "AdpFacDefSetParser.h"

#include "AdpFacDefSetPo.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<AdpFacDefSetParser> gAdpFacDefSetParserRegDummy;

AdpFacDefSetParser::AdpFacDefSetParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPFACDEFSET, "AdpFacDefSet");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* AdpFacDefSetParser::newParsedObject(unsigned char displayId) {
    return new AdpFacDefSetPo(tokenId_, displayId);
}
