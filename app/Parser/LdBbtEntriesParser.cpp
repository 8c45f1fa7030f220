/*
 * Parses the request for bad-block table entries of selected logical drives. parse first lets the
 * inherited -L and -LALL handlers fill ldList_, and only then has the objects built that receive
 * it.
 */
#include "LdBbtEntriesParser.h"

#include "LdBbtEntriesParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<LdBbtEntriesParser> gLdBbtEntriesParserRegDummy;

LdBbtEntriesParser::LdBbtEntriesParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_GETBBTENTRIES, "GetBbtEntries");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
}

LdBbtEntriesParser::~LdBbtEntriesParser() {}

ParsedObjectList* LdBbtEntriesParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // -LALL stores the single value 64, so a count of 0 means that no drive was named at all.
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdBbtEntriesParser::newParsedObject(unsigned char displayId) {
    return new LdBbtEntriesParsedObject(tokenId_, &ldList_, displayId);
}
