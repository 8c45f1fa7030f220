/*
 * Supplies the two count commands with their accepted words and object type, leaving the whole
 * parse sequence to the base Parser.
 */
#include "ObjNumberParser.h"

#include <new>

#include "ObjNumberParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<ObjNumberParser> gObjNumberParserRegDummy;

ObjNumberParser::ObjNumberParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_LDGETNUM, "LDGetNum");
    addMasterToken(TOKEN_PDGETNUM, "PDGetNum");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
}

// The object names what to count: logical drives or physical drives.
ParsedObject* ObjNumberParser::newParsedObject(unsigned char displayId) {
    // A failed allocation gives null here, which makes newParsedObjects() drop the whole list and
    // return null.
    return new (std::nothrow) ObjNumberParsedObject(tokenId_, displayId);
}
