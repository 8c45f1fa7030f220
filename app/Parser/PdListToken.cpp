#include "PdListToken.h"

#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueStr.h"

int PdListToken::acceptPhysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

Token* PdListToken::parseList(ArrayList<Token*>* tokens, unsigned char index, EnclSlotIdList** list) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) {
        return nullptr;
    }
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (value == nullptr) {
        return nullptr;
    }
    *list = ParserUtil::getEnclIdSlotIdList(value->getValue().c_str());
    return token;
}
