/*
 * Leaves the token handling to PdStateParser and builds a PdOffLineParsedObject under the offline
 * command id, with the force argument fixed to false.
 */
#include "PdOffLnParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "PdOffLineParsedObject.h"

static ParserFactoryRegistration<PdOffLnParser> gPdOffLnParserRegDummy;

PdOffLnParser::PdOffLnParser(unsigned short tokenId) : PdStateParser(tokenId, "PDOFFLINE") {}

ParsedObject* PdOffLnParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdOffLineParsedObject(TOKEN_PDOFFLINE, list(), false, displayId);
    // After a failed allocation the list must not be reported as taken.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
