/*
 * Parses the query for logical-drive expansion data, which has no options of its own beyond the
 * drive and adapter selection. The base class handlers gather the drives, and newParsedObject
 * hands the list on with the command's token id.
 */
#include "LdExpansionInfoParser.h"

#include "LdExpansionInfoParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<LdExpansionInfoParser> gLdExpansionInfoParserRegDummy;

LdExpansionInfoParser::LdExpansionInfoParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_GETLDEXPANSIONINFO, "LDExpansionInfo");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
}

LdExpansionInfoParser::~LdExpansionInfoParser() {}

ParsedObjectList* LdExpansionInfoParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // This can be tested only after acceptTokens, since the list starts empty and is filled by the
    // token handlers.
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdExpansionInfoParser::newParsedObject(unsigned char displayId) {
    return new LdExpansionInfoParsedObject(tokenId_, &ldList_, displayId);
}
