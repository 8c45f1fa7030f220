/*
 * Gathers a sub-command and a target, either a logical drive number or one physical drive, and
 * passes them to a parsed object. The logical drive comes from the inherited ldList_, while the
 * physical drive list is parsed and owned here. The handlers change a member only after the token
 * has passed their checks, so a refused token leaves the earlier value standing.
 */
#include "AdpBootDriveParser.h"

#include "AdpBootDriveParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValueStr.h"

static ParserFactoryRegistration<AdpBootDriveParser> gAdpBootDriveParserRegDummy;

AdpBootDriveParser::AdpBootDriveParser(unsigned short tokenId)
    : LdObjectsParser(tokenId), esIdListPtr_(nullptr), op_(0) {
    addMasterToken(TOKEN_ADPBOOTDRIVE, "AdpBootDrive");
    addMasterToken(TOKEN_SET, "Set");
    addMasterToken(TOKEN_UNSET, "unSet");
    addMasterToken(TOKEN_GET, "Get");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &AdpBootDriveParser::handleTokenpdList);
    registerHandler(TOKEN_PHYSDRV, &AdpBootDriveParser::handleTokenphysDrv);
    registerHandler(TOKEN_SET, &AdpBootDriveParser::handleGetSetToken);
    registerHandler(TOKEN_UNSET, &AdpBootDriveParser::handleGetSetToken);
    registerHandler(TOKEN_GET, &AdpBootDriveParser::handleGetSetToken);
}

AdpBootDriveParser::~AdpBootDriveParser() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

int AdpBootDriveParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

// Accepts a list only when it holds exactly one drive: one E:S pair passes, two are refused.
int AdpBootDriveParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || token->getTokenId() != TOKEN_CHANNEL_TARGET_LIST) return -1;
    TokenValueStr* text = dynamic_cast<TokenValueStr*>(token->getTokenValue());
    if (text == nullptr) return -1;
    EnclSlotIdList* list = ParserUtil::getEnclIdSlotIdList(text->getValue().c_str());
    // The boot device is one drive.
    if (list == nullptr || list->getCount() != 1) {
        // The refused list never reached esIdListPtr_, so the destructor would not free it and it
        // has to be released here.
        ParserUtil::freeEnclIdSlotIdList(list);
        return -1;
    }
    ParserUtil::freeEnclIdSlotIdList(esIdListPtr_);
    esIdListPtr_ = list;
    token->setProcessedFlag(true);
    return 0;
}

int AdpBootDriveParser::handleGetSetToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    unsigned short id = token->getTokenId();
    if (id != TOKEN_GET && id != TOKEN_SET && id != TOKEN_UNSET) return -1;
    token->setProcessedFlag(true);
    // The token id itself serves as the operation; the last sub-command handled wins, and 0 means
    // there was none.
    op_ = id;
    return 0;
}

ParsedObject* AdpBootDriveParser::newParsedObject(unsigned char displayId) {
    AdpBootDriveParsedObject* object = new AdpBootDriveParsedObject(tokenId_, esIdListPtr_, op_, displayId);
    // Only the first number counts, so -L2,5 passes 2. Without a number the object keeps what its
    // constructor set.
    if (ldList_.getCount() > 0) object->setLdNumber(ldList_.get(0));
    return object;
}
