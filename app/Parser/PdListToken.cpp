/*
 * Reads the drive option for the parsers that take one, as stateless helpers: one accepts the
 * option word, the other turns the list token into a new list that the caller must free or hand
 * on.
 */
#include "PdListToken.h"

#include "EnclSlotId.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueStr.h"

int PdListToken::acceptPhysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

Token* PdListToken::parseList(ArrayList<Token*>* tokens, unsigned char index, EnclSlotIdList** list, bool distinct) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) {
        return nullptr;
    }
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (value == nullptr) {
        return nullptr;
    }
    *list = ParserUtil::getEnclIdSlotIdList(value->getValue().c_str());
    // Going from the back means a removal shifts only entries already checked. With 8:1, 8:2, 8:1
    // the last entry matches the first and goes, then 8:2 is compared with 8:1 and stays, so the
    // first mention keeps its place. An empty or one-entry list skips the loop.
    if (*list != nullptr && distinct) {
        // A drive named again is acted on once: a second start of the same
        // operation on it would fail the work the first one did.
        for (unsigned i = (*list)->getCount(); i-- > 1;) {
            const EnclSlotId* drive = (*list)->get(static_cast<unsigned char>(i));
            for (unsigned j = 0; j < i; ++j) {
                const EnclSlotId* earlier = (*list)->get(static_cast<unsigned char>(j));
                if (earlier->getEnclId() == drive->getEnclId() && earlier->getSlotNumber() == drive->getSlotNumber()) {
                    (*list)->remove(static_cast<unsigned char>(i));
                    // remove has taken the entry out of the list, so it is deleted here; the break
                    // matters because drive is gone.
                    delete drive;
                    break;
                }
            }
        }
    }
    return token;
}
