/*
 * Parses the command that expands logical drives by a percentage. One handler reads the command
 * word and the options tied to it by position, while the inherited handlers collect the drives.
 * parse accepts the tokens first and builds objects only if at least one drive was listed, so
 * newParsedObject sees the final percentage, flag and list.
 */
#include "LdExpansionParser.h"

#include "LdExpansionParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<LdExpansionParser> gLdExpansionParserRegDummy;

LdExpansionParser::LdExpansionParser(unsigned short tokenId)
    : LdObjectsParser(tokenId), percentage_(0), dontExpandArray_(false) {
    addMasterToken(TOKEN_LDEXPANSION, "LDExpansion");
    addMasterToken(TOKEN_P, "P");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_LDEXPANSION, &LdExpansionParser::handleTokenLdExp);
}

LdExpansionParser::~LdExpansionParser() {}

int LdExpansionParser::handleTokenLdExp(ArrayList<Token*>* tokens, unsigned char index) {
    // Positions are fixed relative to the command word: for -LdExpansion -p50 -dontExpandArray
    // -L0, P is at index + 1, 50 at index + 2 and the flag at index + 3.
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_LDEXPANSION)) return -1;
    if (!ParserUtil::takeFlag(tokens, index + 1u, TOKEN_P)) return -1;
    int value = 0;
    if (!ParserUtil::takeNumber(tokens, index + 2u, &value)) return -1;
    // A value too large for the field stays too large: it is refused as
    // above 100, never wrapped into a small one.
    percentage_ = static_cast<unsigned char>(value < 0 || value > 255 ? 255 : value);
    // Something (the drive selection at least) follows the percentage.
    if (ParserUtil::tokenAt(tokens, index + 3u) == nullptr) return -1;
    // A different token here is no error, because the flag is optional; dontExpandArray_ then
    // keeps its false from the constructor.
    if (ParserUtil::takeFlag(tokens, index + 3u, TOKEN_DONTEXPANDARRAY)) dontExpandArray_ = true;
    return 0;
}

ParsedObjectList* LdExpansionParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdExpansionParser::newParsedObject(unsigned char displayId) {
    return new LdExpansionParsedObject(tokenId_, percentage_, dontExpandArray_, &ldList_, displayId);
}
