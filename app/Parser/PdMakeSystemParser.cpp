/*
 * Leaves the token handling to PdStateParser and builds a PdOffLineParsedObject under its own
 * command id, with the force argument fixed to false.
 */
#include "PdMakeSystemParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdOffLineParsedObject.h"

static ParserFactoryRegistration<PdMakeSystemParser> gPdMakeSystemParserRegDummy;

PdMakeSystemParser::PdMakeSystemParser(unsigned short tokenId) : PdStateParser(tokenId, "PDMAKEJBOD") {}

ParsedObject* PdMakeSystemParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdOffLineParsedObject(TOKEN_PDMAKEJBOD, list(), false, displayId);
    // After a failed allocation the list must not be reported as taken.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
