/*
 * Turns a reconstruction line into one LdReconstructParsedObject per selected adapter. Each
 * handler takes one part of the line (operation, RAID level, add or remove, drive list, force) and
 * stores it in a field whose starting value means "not given". The handlers use that value to
 * refuse repeats, and parse() uses it to check that the parts fit together before any object is
 * built.
 */
#include "LdReconstructParser.h"

#include "LdReconstructParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenValueStr.h"

static ParserFactoryRegistration<LdReconstructParser> gLdReconstructParserRegDummy;

LdReconstructParser::LdReconstructParser(unsigned short tokenId)
    : LdObjectsParser(tokenId),
      esIdListPtr_(nullptr),
      operation_(LdReconstructParsedObject::kNone),
      addRem_(LdReconstructParsedObject::kNone),
      raid_(LdReconstructParsedObject::kNoRaid),
      forceLD_(false) {
    addMasterToken(TOKEN_LDRECON, "LDRecon");
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_SHOWPROG, "ShowProg");
    addMasterToken(TOKEN_PROGDSPLY, "ProgDsply");
    addMasterToken(TOKEN_SUSPEND, "Suspend");
    addMasterToken(TOKEN_RESUME, "RESUME");
    addMasterToken(TOKEN_ADD, "Add");
    addMasterToken(TOKEN_RMV, "Rmv");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_R, "R");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &LdReconstructParser::handleTokenpdList);
    registerHandler(TOKEN_R, &LdReconstructParser::handleRaidToken);
    registerHandler(TOKEN_ADD, &LdReconstructParser::handleAddRemToken);
    registerHandler(TOKEN_RMV, &LdReconstructParser::handleAddRemToken);
    registerHandler(TOKEN_START, &LdReconstructParser::handleOperationToken);
    registerHandler(TOKEN_SHOWPROG, &LdReconstructParser::handleOperationToken);
    registerHandler(TOKEN_PROGDSPLY, &LdReconstructParser::handleOperationToken);
    registerHandler(TOKEN_PHYSDRV, &LdReconstructParser::handleTokenphysDrv);
    registerHandler(TOKEN_FORCE, &LdReconstructParser::handleForceToken);
}

// The parser holds the drive list that takeDriveList() stored and releases it here; the pointer is
// still null when the line had no list.
LdReconstructParser::~LdReconstructParser() { ParserUtil::freeEnclIdSlotIdList(esIdListPtr_); }

int LdReconstructParser::handleTokenpdList(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeDriveList(tokens, index, &esIdListPtr_) ? 0 : -1;
}

int LdReconstructParser::handleRaidToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_R)) return -1;
    // Any stored level differs from kNoRaid, so this test catches a second -r even when the first
    // level was 0.
    if (raid_ != LdReconstructParsedObject::kNoRaid) return -1;
    // 0xFF stands for "no level": a level is one byte below it.
    unsigned long long level = 0;
    // The upper bound is 254: 255 would look like "no level" to the check above, and 256 would
    // become 0 in the cast below.
    if (ParserUtil::takeNumberIn(tokens, index + 1u, 0u, LdReconstructParsedObject::kNoRaid - 1u, &level) != 0) {
        return -1;
    }
    raid_ = static_cast<unsigned char>(level);
    return 0;
}

int LdReconstructParser::handleAddRemToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    if (id != TOKEN_ADD && id != TOKEN_RMV) return 0;
    // -Add and -Rmv share one field, so giving both is refused just like giving one of them twice.
    if (addRem_ != LdReconstructParsedObject::kNone) return -1;
    token->setProcessedFlag(true);
    addRem_ = id;
    return 0;
}

int LdReconstructParser::handleOperationToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    const unsigned short id = token->getTokenId();
    // The operations exclude each other: with -Start stored, a following -ShowProg finds
    // operation_ set and fails the line.
    if ((id != TOKEN_START && id != TOKEN_SHOWPROG && id != TOKEN_PROGDSPLY) ||
        operation_ != LdReconstructParsedObject::kNone)
        return -1;
    token->setProcessedFlag(true);
    operation_ = id;
    return 0;
}

// Marks the word alone; the drive list after it is a token of its own, handled by
// handleTokenpdList().
int LdReconstructParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return ParserUtil::takeFlag(tokens, index, TOKEN_PHYSDRV) ? 0 : -1;
}

int LdReconstructParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceLD_ = true;
    return 0;
}

ParsedObjectList* LdReconstructParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // The drive list matters only when drives are added or removed; without -Add or -Rmv a missing
    // list is accepted. The null test must come before getCount().
    if (addRem_ != LdReconstructParsedObject::kNone && (esIdListPtr_ == nullptr || esIdListPtr_->getCount() == 0))
        return nullptr;
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdReconstructParser::newParsedObject(unsigned char displayId) {
    // Takes the first selected drive only. get(0) relies on parse() having refused an empty drive
    // list.
    return new LdReconstructParsedObject(tokenId_, esIdListPtr_, operation_, addRem_, ldList_.get(0), raid_, forceLD_,
                                         displayId);
}
