#include "PdListParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdListParsedObject.h"

static ParserFactoryRegistration<PdListParser> gPdListParserRegDummy;

PdListParser::PdListParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_PDLIST, "PDLIST");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
}

// The object carries the command the parser was made for: -PDList or the
// preserved-cache list.
ParsedObject* PdListParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) PdListParsedObject(tokenId_, displayId);
}
