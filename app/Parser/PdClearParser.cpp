/*
 * Collects an action and a drive list in any order, then builds one parsed object per selected
 * adapter from them. The handlers only store what they find; whether both parts were given is
 * decided in newParsedObject. All the objects point to the same list, so ownership leaves the
 * parser with the first object made.
 */
#include "PdClearParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdClrParsedObject.h"
#include "PdListToken.h"
#include "Token.h"

static ParserFactoryRegistration<PdClearParser> gPdClearParserRegDummy;

PdClearParser::PdClearParser(unsigned short tokenId)
    : Parser(tokenId), esIdListPtr_(nullptr), pdClrAction_(0), actionSeen_(false), listHandedOut_(false) {
    addMasterToken(TOKEN_PDCLEAR, "PDCLEAR");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &PdClearParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &PdClearParser::handleTokenphysDrv);
    registerHandler(TOKEN_START, &PdClearParser::handelTokenPdClearAction);
    registerHandler(TOKEN_STOP, &PdClearParser::handelTokenPdClearAction);
    registerHandler(TOKEN_PROGDSPLY, &PdClearParser::handelTokenPdClearAction);
    registerHandler(TOKEN_SHOWPROG, &PdClearParser::handelTokenPdClearAction);
}

PdClearParser::~PdClearParser() {
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

int PdClearParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* list = nullptr;
    Token* token = PdListToken::parseList(tokens, index, &list);
    if (token == nullptr) {
        return -1;
    }
    // Before any object exists, a second drive list on the line replaces the first, which is freed
    // here. Once an object holds the old list, freeing it would leave that object with a dangling
    // pointer.
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
    esIdListPtr_ = list;
    token->setProcessedFlag(true);
    return 0;
}

int PdClearParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

int PdClearParser::handelTokenPdClearAction(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr) {
        return -1;
    }
    switch (token->getTokenId()) {
        case TOKEN_START:
            pdClrAction_ = PdClrParsedObject::kStart;
            break;
        case TOKEN_STOP:
            pdClrAction_ = PdClrParsedObject::kStop;
            break;
        case TOKEN_SHOWPROG:
            pdClrAction_ = PdClrParsedObject::kShowProgress;
            break;
        case TOKEN_PROGDSPLY:
            pdClrAction_ = PdClrParsedObject::kProgressDisplay;
            break;
        default:
            return -1;
    }
    // The starting 0 in pdClrAction_ does not show whether an option was given, so this is
    // recorded separately.
    actionSeen_ = true;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* PdClearParser::newParsedObject(unsigned char displayId) {
    if (esIdListPtr_ == nullptr || !actionSeen_) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdClrParsedObject(TOKEN_PDCLEAR, esIdListPtr_, pdClrAction_, displayId);
    // The non-throwing new gives null when memory runs out. The flag is set only on success, so
    // after a failed first object the destructor still frees the list.
    if (po != nullptr) {
        listHandedOut_ = true;
    }
    return po;
}
