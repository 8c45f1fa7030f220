/*
 * Reads the drive selection of an information command and hands it to PdInfoParsedObject.
 * PdListToken does the token work; the list it returns stays in esIdListPtr_ until newParsedObject
 * passes the pointer on. Up to that point the parser owns the list, and afterwards listHandedOut_
 * stops both the destructor and the list handler from freeing it.
 */
#include "PdInfoParser.h"

#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdInfoParsedObject.h"
#include "PdListToken.h"
#include "Token.h"

static ParserFactoryRegistration<PdInfoParser> gPdInfoParserRegDummy;

PdInfoParser::PdInfoParser(unsigned short tokenId) : Parser(tokenId), esIdListPtr_(nullptr), listHandedOut_(false) {
    addMasterToken(TOKEN_PDINFO, "PDINFO");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &PdInfoParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &PdInfoParser::handleTokenphysDrv);
}

PdInfoParser::~PdInfoParser() {
    if (!listHandedOut_) {
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
}

int PdInfoParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

int PdInfoParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* list = nullptr;
    // Uses the default of parseList, so a drive named twice is kept once. A token can come back
    // with a null list; the handler then still succeeds, and newParsedObject refuses for want of
    // drives.
    Token* token = PdListToken::parseList(tokens, index, &list);
    if (token == nullptr) {
        return -1;
    }
    if (!listHandedOut_) {
        // A second list on the line replaces the first.
        ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    }
    esIdListPtr_ = list;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* PdInfoParser::newParsedObject(unsigned char displayId) {
    if (esIdListPtr_ == nullptr) {
        return nullptr;
    }
    ParsedObject* po = new (std::nothrow) PdInfoParsedObject(TOKEN_PDINFO, esIdListPtr_, displayId);
    // A failed allocation leaves the flag clear, so the destructor still frees the list.
    if (po != nullptr) {
        listHandedOut_ = true;
    }
    return po;
}
