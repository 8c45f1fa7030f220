/*
 * Parses the command that secures existing logical drives. It adds only its own command word to
 * the inherited drive-list handling, and parse refuses a line that leaves ldList_ empty.
 */
#include "LdMakeSecureParser.h"

#include <new>

#include "LdMakeSecureParsedObject.h"
#include "ParserFactoryRegistration.h"

static ParserFactoryRegistration<LdMakeSecureParser> gLdMakeSecureParserRegDummy;

LdMakeSecureParser::LdMakeSecureParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_LDMAKESECURE, "LDMakeSecure");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
}

ParsedObjectList* LdMakeSecureParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdMakeSecureParser::newParsedObject(unsigned char displayId) {
    // With nothrow, running out of memory gives a null pointer, so whoever calls this has to
    // expect null as a result.
    return new (std::nothrow) LdMakeSecureParsedObject(tokenId_, &ldList_, displayId);
}
