#include "PdStateParser.h"

#include "ParserUtil.h"
#include "Token.h"
#include "TokenValueStr.h"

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
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

int PdStateParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_PHYSDRV) {
        return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

int PdStateParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) {
        return -1;
    }
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (value == nullptr) {
        return -1;
    }
    EnclSlotIdList* list = ParserUtil::getEnclIdSlotIdList(value->getValue().c_str());
    if (list == nullptr) {
        return -1;
    }
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
    esIdListPtr_ = list;
    listHandedOut_ = false;
    token->setProcessedFlag(true);
    return 0;
}
