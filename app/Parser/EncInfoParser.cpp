#include "EncInfoParser.h"

#include <new>

#include "EncInfoParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<EncInfoParser> gEncInfoParserRegDummy;

EncInfoParser::EncInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ENCINFO, "EncInfo");
    addMasterToken(TOKEN_ENCSTATUS, "EncStatus");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
}

// The object carries the command: the processor prints the information
// or the status report by it.
ParsedObject* EncInfoParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) EncInfoParsedObject(tokenId_, displayId);
}
