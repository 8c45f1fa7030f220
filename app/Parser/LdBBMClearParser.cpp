/*
 * Turns a bad-block clear command into parsed objects. The inherited handlers collect the drive
 * numbers in ldList_ while tokens are accepted, and parse then builds the results from that list.
 */
#include "LdBBMClearParser.h"

#include "LdBBMClearParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<LdBBMClearParser> gLdBBMClearParserRegDummy;

LdBBMClearParser::LdBBMClearParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_LDBBMCLR, "LDBBMClr");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
}

LdBBMClearParser::~LdBBMClearParser() {}

ParsedObjectList* LdBBMClearParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // handleLdToken can return 0 for -L with no number after it, so an empty list has to be caught
    // here.
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdBBMClearParser::newParsedObject(unsigned char displayId) {
    return new LdBBMClearParsedObject(tokenId_, &ldList_, displayId);
}
