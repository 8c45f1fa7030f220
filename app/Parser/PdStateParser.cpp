/*
 * Collects the drive list for the parsers derived from it and tracks who must free it.
 * handleTokenpdList stores the list, a derived newParsedObject reads it through list(), and
 * listTaken() then passes the ownership on.
 */
#include "PdStateParser.h"

#include "ParserUtil.h"
#include "PdListToken.h"
#include "Token.h"

PdStateParser::PdStateParser(unsigned short tokenId, const char* keyword)
    : Parser(tokenId), esIdListPtr_(nullptr), listHandedOut_(false) {
    addMasterToken(tokenId, keyword);
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &PdStateParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &PdStateParser::handleTokenphysDrv);
}

PdStateParser::~PdStateParser() {
    // A list that was handed out belongs to the parsed objects, and freeing it here would free it
    // twice.
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

int PdStateParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

int PdStateParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* list = nullptr;
    Token* token = PdListToken::parseList(tokens, index, &list);
    if (token == nullptr) {
        return -1;
    }
    if (list == nullptr) {
        return -1;
    }
    // A second list replaces the first, which is freed unless parsed objects already hold it. The
    // flag is then cleared because the new list is the parser's own.
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
    esIdListPtr_ = list;
    listHandedOut_ = false;
    token->setProcessedFlag(true);
    return 0;
}
