/*
 * Collects a drive list and an identifier text through handlers that each run on one token, and
 * keeps both in members. newParsedObject hands the collected values to an object for one adapter,
 * so the handlers must have run before it. The parser owns the drive list and frees it when it is
 * destroyed.
 */
#include "AdPdKeyIDGetSetParser.h"

#include <new>

#include "AdPdKeyIDGetSetParsedObject.h"
#include "KeyOptionToken.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdListToken.h"
#include "Token.h"

static ParserFactoryRegistration<AdPdKeyIDGetSetParser> gAdPdKeyIDGetSetParserRegDummy;

AdPdKeyIDGetSetParser::AdPdKeyIDGetSetParser(unsigned short tokenId)
    : Parser(tokenId), esIdListPtr_(nullptr), keyID_(" ") {
    registerHandler(TOKEN_GETKEYID, &AdPdKeyIDGetSetParser::handleTokenKeyIDGetSet);
    registerHandler(TOKEN_SETKEYID, &AdPdKeyIDGetSetParser::handleTokenKeyIDGetSet);
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &AdPdKeyIDGetSetParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &AdPdKeyIDGetSetParser::handleTokenphysDrv);
    registerHandler(TOKEN_KEYID, &AdPdKeyIDGetSetParser::handleKeyID);
}

AdPdKeyIDGetSetParser::~AdPdKeyIDGetSetParser() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

int AdPdKeyIDGetSetParser::handleTokenKeyIDGetSet(ArrayList<Token*>* tokens, unsigned char index) {
    if (ParserUtil::takeFlag(tokens, index, TOKEN_GETKEYID) || ParserUtil::takeFlag(tokens, index, TOKEN_SETKEYID))
        return 0;
    return -1;
}

int AdPdKeyIDGetSetParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* list = nullptr;
    // Parsing comes before the old list is freed, so a token that is refused leaves the earlier
    // list in place.
    Token* token = PdListToken::parseList(tokens, index, &list);
    if (token == nullptr) return -1;
    // A second list replaces the first.
    ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    esIdListPtr_ = list;
    token->setProcessedFlag(true);
    return 0;
}

int AdPdKeyIDGetSetParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

int AdPdKeyIDGetSetParser::handleKeyID(ArrayList<Token*>* tokens, unsigned char index) {
    return KeyOptionToken::takeValue(tokens, index, TOKEN_KEYID, &keyID_);
}

ParsedObject* AdPdKeyIDGetSetParser::newParsedObject(unsigned char displayId) {
    // Gives null when memory runs out, because the nothrow form of new does not throw.
    return new (std::nothrow) AdPdKeyIDGetSetParsedObject(tokenId_, esIdListPtr_, keyID_, displayId);
}
