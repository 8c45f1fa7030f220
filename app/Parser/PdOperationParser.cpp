/*
 * Holds the parsing shared by commands that run an operation on a list of drives. The handlers
 * record one operation word and copy the named drives into pdList_; newParsedObject insists on
 * both before it asks the derived class for the object through newOperationObject. The entries of
 * pdList_ belong to this parser for its whole life, unlike lists that are handed over to a parsed
 * object.
 */
#include "PdOperationParser.h"

#include <new>

#include "EnclSlotId.h"
#include "ParserUtil.h"
#include "PdListToken.h"
#include "Token.h"

// The derived class supplies the command's id and spelling; the operation words and the drive
// option are the same for all. An operation_ of 0 means that none has been read.
PdOperationParser::PdOperationParser(unsigned short tokenId, const char* keyword)
    : Parser(tokenId), pdList_(4), operation_(0), listSeen_(false) {
    addMasterToken(tokenId, keyword);
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_STOP, "Stop");
    addMasterToken(TOKEN_SHOWPROG, "ShowProg");
    addMasterToken(TOKEN_PROGDSPLY, "ProgDsply");
    addMasterToken(TOKEN_SUSPEND, "Suspend");
    addMasterToken(TOKEN_RESUME, "Resume");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &PdOperationParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &PdOperationParser::handleTokenphysDrv);
    static const unsigned short kOperations[] = {TOKEN_START,     TOKEN_STOP,    TOKEN_SHOWPROG,
                                                 TOKEN_PROGDSPLY, TOKEN_SUSPEND, TOKEN_RESUME};
    for (unsigned short op : kOperations) {
        registerHandler(op, &PdOperationParser::handleTokenOperation);
    }
}

PdOperationParser::~PdOperationParser() {
    // The entries were allocated one by one in handleTokenpdList, and this is where they are
    // released.
    for (unsigned i = 0; i < pdList_.getCount(); ++i) {
        delete pdList_.get(static_cast<unsigned char>(i));
    }
}

// A second operation option makes the line unusable.
int PdOperationParser::handleTokenOperation(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || operation_ != 0) {
        return -1;
    }
    operation_ = token->getTokenId();
    token->setProcessedFlag(true);
    return 0;
}

int PdOperationParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

int PdOperationParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* pairs = nullptr;
    // Repeats within this list are already dropped by the default of parseList. A further list
    // token adds its drives to pdList_ and replaces nothing.
    Token* token = PdListToken::parseList(tokens, index, &pairs);
    if (token == nullptr) {
        return -1;
    }
    if (pairs == nullptr) {
        return -1;
    }
    int result = 0;
    for (unsigned i = 0; i < pairs->getCount(); ++i) {
        EnclSlotId* pair = pairs->get(static_cast<unsigned char>(i));
        PdIdListObject* entry = new (std::nothrow) PdIdListObject(pair->getEnclId(), pair->getSlotNumber());
        // An entry that add refused is not in pdList_, so the destructor would miss it and it is
        // deleted here. Entries added before the failure stay in pdList_ and go with the parser.
        if (entry == nullptr || pdList_.add(entry) != 0) {
            delete entry;
            result = -1;
            break;
        }
    }
    // Reached on success and failure alike: the pairs were only a source for the new entries.
    ParserUtil::freeEnclIdSlotIdList(pairs);
    // A list that failed part way leaves its token unprocessed and does not set listSeen_.
    if (result == 0) {
        listSeen_ = true;
        token->setProcessedFlag(true);
    }
    return result;
}

ParsedObject* PdOperationParser::newParsedObject(unsigned char displayId) {
    if (operation_ == 0 || !listSeen_) {
        return nullptr;
    }
    return newOperationObject(displayId);
}
