/*
 * Produces one LdPdInfoParsedObject per selected adapter: the constructor supplies the accepted
 * words, and the base Parser does the handling and the parse sequence.
 */
#include "LdPdInfoParser.h"

#include "LdPdInfoParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<LdPdInfoParser> gLdPdInfoParserRegDummy;

LdPdInfoParser::LdPdInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_LDPDINFO, "LDPDINFO");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObject* LdPdInfoParser::newParsedObject(unsigned char displayId) {
    return new LdPdInfoParsedObject(tokenId_, displayId);
}
