/*
 * Collects the action, the kind of statistic and an optional single drive for the drive statistics
 * command. Each group of words has one handler that stores the token id itself, so op_ and opType_
 * hold token ids, or 0 when no such word was typed. The drive list is parsed into shared
 * ownership, and newParsedObject gives each object a reference to it instead of a copy.
 */
#include "DpmStatParser.h"

#include "DpmStatParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueStr.h"

static ParserFactoryRegistration<DpmStatParser> gDpmStatParserRegDummy;

DpmStatParser::DpmStatParser(unsigned short tokenId) : LdObjectsParser(tokenId) {
    addMasterToken(TOKEN_DPMSTAT, "DpmStat");
    addMasterToken(TOKEN_DSPLY, "Dsply");
    addMasterToken(TOKEN_CLEAR, "Clear");
    addMasterToken(TOKEN_LCT, "Lct");
    addMasterToken(TOKEN_HIST, "Hist");
    addMasterToken(TOKEN_RA, "Ra");
    addMasterToken(TOKEN_EXT, "Ext");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_DSPLY, &DpmStatParser::handleDsplyClearToken);
    registerHandler(TOKEN_CLEAR, &DpmStatParser::handleDsplyClearToken);
    registerHandler(TOKEN_LCT, &DpmStatParser::handleOperationTypeToken);
    registerHandler(TOKEN_HIST, &DpmStatParser::handleOperationTypeToken);
    registerHandler(TOKEN_RA, &DpmStatParser::handleOperationTypeToken);
    registerHandler(TOKEN_EXT, &DpmStatParser::handleOperationTypeToken);
    registerHandler(TOKEN_PHYSDRV, &DpmStatParser::handleTokenphysDrv);
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &DpmStatParser::handleTokenpdList);
}

int DpmStatParser::handleDsplyClearToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    if (id != TOKEN_DSPLY && id != TOKEN_CLEAR) return -1;
    token->setProcessedFlag(true);
    // A later -Dsply or -Clear replaces the earlier one; typing both is not refused here.
    op_ = id;
    return 0;
}

int DpmStatParser::handleOperationTypeToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    if (id != TOKEN_LCT && id != TOKEN_HIST && id != TOKEN_RA && id != TOKEN_EXT) return -1;
    token->setProcessedFlag(true);
    opType_ = id;
    return 0;
}

int DpmStatParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

// The statistics are shown for one drive at most.
int DpmStatParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = ParserUtil::tokenAt(tokens, index);
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) return -1;
    // The cast gives null for a value that is not text, and the token is then refused.
    TokenValueStr* text = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (text == nullptr) return -1;
    // The list needs its own release function, hence the custom deleter; the cast removes the
    // const that the sharing objects see. shared_ptr runs this deleter for a null list too, so the
    // release function must accept null.
    std::shared_ptr<const EnclSlotIdList> list(
        ParserUtil::getEnclIdSlotIdList(text->getValue().c_str()),
        [](const EnclSlotIdList* l) { ParserUtil::freeEnclIdSlotIdList(const_cast<EnclSlotIdList*>(l)); });
    // Two drives in one list give a count of 2 and fail, as does an empty list. The token stays
    // unmarked and a list stored earlier is kept.
    if (!list || list->getCount() != 1) return -1;
    esIdListPtr_ = std::move(list);
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* DpmStatParser::newParsedObject(unsigned char displayId) {
    // esIdListPtr_ is still null here when no drive list was typed.
    DpmStatParsedObject* object = new DpmStatParsedObject(tokenId_, esIdListPtr_, op_, displayId);
    object->setOpType(opType_);
    return object;
}
