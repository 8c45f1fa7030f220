/*
 * Adds a force option to the drive list parsing of PdStateParser and builds a
 * PdOffLineParsedObject, which is told apart from its other uses by the token id it carries.
 */
#include "PdMakeGoodParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdOffLineParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PdMakeGoodParser> gPdMakeGoodParserRegDummy;

PdMakeGoodParser::PdMakeGoodParser(unsigned short tokenId) : PdStateParser(tokenId, "PDMAKEGOOD"), forceGood_(false) {
    registerHandler(TOKEN_FORCE, &PdMakeGoodParser::handleForceToken);
}

int PdMakeGoodParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) {
        return -1;
    }
    // Set only after takeFlag has accepted the token; without the option the object gets false.
    forceGood_ = true;
    return 0;
}

ParsedObject* PdMakeGoodParser::newParsedObject(unsigned char displayId) {
    if (list() == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdOffLineParsedObject(TOKEN_PDMAKEGOOD, list(), forceGood_, displayId);
    // The base class is told that the list is taken only when an object really holds it.
    if (po != nullptr) {
        listTaken();
    }
    return po;
}
