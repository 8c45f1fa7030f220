/*
 * Parses the mirror view, join and break commands with one class. The data source and force
 * handlers store their options in members and the inherited handlers fill ldList_; parse then
 * passes all of it to the parsed objects. The token id travels along, since the same fields serve
 * all three commands.
 */
#include "LdMirrorParser.h"

#include "LdMirrorParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<LdMirrorParser> gLdMirrorParserRegDummy;

LdMirrorParser::LdMirrorParser(unsigned short tokenId)
    : LdObjectsParser(tokenId), DataSrc_(kNoDataSrc), Ldforce_(false) {
    addMasterToken(TOKEN_LDBREAKMIRROR, "LDBreakMirror");
    addMasterToken(TOKEN_LDVIEWMIRROR, "LDViewMirror");
    addMasterToken(TOKEN_LDJOINMIRROR, "LDJoinMirror");
    addMasterToken(TOKEN_DATASRC, "DataSrc");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_FORCE, &LdMirrorParser::handleForceToken);
    registerHandler(TOKEN_DATASRC, &LdMirrorParser::handleDataSrcToken);
}

LdMirrorParser::~LdMirrorParser() {}

int LdMirrorParser::handleDataSrcToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_DATASRC)) return -1;
    // 0 is a valid source, so "not given yet" needs the separate value 0xFF. After -DataSrc 0 the
    // field holds 0, and a second -DataSrc fails here instead of replacing the first.
    if (DataSrc_ != kNoDataSrc) return -1;
    int value = 0;
    if (!ParserUtil::takeNumber(tokens, index + 1u, &value)) return -1;
    // Only the two data sources exist; no value is cut down to one of them.
    if (value != 0 && value != 1) return -1;
    // The range check above leaves only 0 and 1, so the cast loses nothing.
    DataSrc_ = static_cast<unsigned char>(value);
    return 0;
}

int LdMirrorParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    Ldforce_ = true;
    return 0;
}

ParsedObjectList* LdMirrorParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdMirrorParser::newParsedObject(unsigned char displayId) {
    // DataSrc_ is still kNoDataSrc here when the option was not typed; it is passed on unchanged.
    return new LdMirrorParsedObject(tokenId_, &ldList_, DataSrc_, Ldforce_, displayId);
}
