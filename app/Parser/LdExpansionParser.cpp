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
    const unsigned int count = tokens->getCount();
    Token* token = tokens->get(index);
    if (token == nullptr || token->getTokenId() != TOKEN_LDEXPANSION) return -1;
    token->setProcessedFlag(true);
    if (index + 1u >= count) return -1;
    Token* p = tokens->get(static_cast<unsigned char>(index + 1));
    if (p == nullptr || p->getTokenId() != TOKEN_P) return -1;
    p->setProcessedFlag(true);
    if (index + 2u >= count) return -1;
    Token* number = tokens->get(static_cast<unsigned char>(index + 2));
    int value = 0;
    if (number == nullptr || number->getTokenId() != TOKEN_NUMBER || ParserUtil::getIntValue(number, &value) != 0)
        return -1;
    // A value too large for the field stays too large: it is refused as
    // above 100, never wrapped into a small one.
    percentage_ = static_cast<unsigned char>(value < 0 || value > 255 ? 255 : value);
    number->setProcessedFlag(true);
    if (index + 3u >= count) return -1;
    Token* next = tokens->get(static_cast<unsigned char>(index + 3));
    if (next != nullptr && next->getTokenId() == TOKEN_DONTEXPANDARRAY) {
        dontExpandArray_ = true;
        next->setProcessedFlag(true);
    }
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
