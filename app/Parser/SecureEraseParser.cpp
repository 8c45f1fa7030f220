/*
 * Reads a secure erase line into one set of fields and makes the parsed objects from them. The
 * constructor ties token ids to handlers, which mark the tokens they use as processed and store
 * the action, erase type, patterns, flags and drives. parse() accepts the tokens first, then
 * demands a target, and only then has objects built. newParsedObject() gives each object the same
 * shared drive list, so the list lives on after the parser for as long as an object holds it.
 */
#include "SecureEraseParser.h"

#include <cstdio>
#include <new>

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PdListToken.h"
#include "SecureErasePo.h"
#include "Token.h"
#include "TokenValueStr.h"

static ParserFactoryRegistration<SecureEraseParser> gSecureEraseParserRegDummy;

namespace {

bool isAction(unsigned short id) {
    return id == TOKEN_START || id == TOKEN_STOP || id == TOKEN_SHOWPROG || id == TOKEN_PROGDSPLY;
}

bool isEraseType(unsigned short id) { return id == TOKEN_SIMPLE || id == TOKEN_NORMAL || id == TOKEN_THOROUGH; }

}  // namespace

SecureEraseParser::SecureEraseParser(unsigned short tokenId)
    : LdObjectsParser(tokenId),
      LdDel_(false),
      actItem_(0),
      erasePatternA_(0),
      erasePatternB_(0),
      eraseType_(0),
      force_(false) {
    addMasterToken(TOKEN_SECUREERASE, "SecureErase");
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_STOP, "Stop");
    addMasterToken(TOKEN_SHOWPROG, "ShowProg");
    addMasterToken(TOKEN_PROGDSPLY, "ProgDsply");
    addMasterToken(TOKEN_SIMPLE, "Simple");
    addMasterToken(TOKEN_NORMAL, "Normal");
    addMasterToken(TOKEN_THOROUGH, "Thorough");
    addMasterToken(TOKEN_ERASEPATTERN, "ErasePattern");
    addMasterToken(TOKEN_DELETEVD, "DeleteVd");
    addMasterToken(TOKEN_PHYSDRV, "PhysDrv");
    addMasterToken(TOKEN_FORCE, "Force");
    // These four are listed here but get no handler in this class; the logical drives and the
    // adapters are read from members of the base.
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    // All four actions share one handler, which tells them apart by the token's id.
    for (unsigned short id : {TOKEN_START, TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY}) {
        registerHandler(id, &SecureEraseParser::handleTokenStart);
    }
    registerHandler(TOKEN_ERASEPATTERN, &SecureEraseParser::handleTokenErasePattern);
    registerHandler(TOKEN_DELETEVD, &SecureEraseParser::handleTokenDeleteVd);
    registerHandler(TOKEN_PHYSDRV, &SecureEraseParser::handleTokenphysDrv);
    // The drive list is a token of its own, apart from -PhysDrv, so it has a separate handler.
    registerHandler(TOKEN_CHANNEL_TARGET_LIST, &SecureEraseParser::handleTokenEnclSlotIdList);
    registerHandler(TOKEN_FORCE, &SecureEraseParser::handleTokenForce);
}

// The action, and for -Start the erase type that follows it.
int SecureEraseParser::handleTokenStart(ArrayList<Token*>* tokens, unsigned char index) {
    Token* action = ParserUtil::tokenAt(tokens, index);
    if (action == nullptr || !isAction(action->getTokenId())) return -1;
    action->setProcessedFlag(true);
    // Some token must follow every action, not only -Start: an action that ends the line is
    // refused.
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    if (next == nullptr) return -1;
    // actItem_ is 0 until an action is stored, so a second action on the same line is refused.
    if (actItem_ != 0) return -1;
    if (action->getTokenId() == TOKEN_START) {
        if (!isEraseType(next->getTokenId())) return -1;
        // No handler is registered for the erase types, so the type is stored and marked processed
        // here, together with its action.
        eraseType_ = next->getTokenId();
        next->setProcessedFlag(true);
    }
    // Stored last, so that a -Start without a valid erase type leaves no action behind.
    actItem_ = action->getTokenId();
    return 0;
}

// One pattern: eight characters '0' or '1', the most significant bit first.
// The first non-zero pattern is A, the next B (a pattern of all '0' counts
// as none given).
int SecureEraseParser::handleTokenErasePattern(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ERASEPATTERN)) return -1;
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    if (next == nullptr) return -1;
    // Followed by another kind of token, the option is accepted without a pattern and that token
    // is left unmarked; only an option that ends the line is an error.
    if (next->getTokenId() != TOKEN_ALPHANUM_CONSTANT) return 0;
    next->setProcessedFlag(true);
    TokenValueStr* value = dynamic_cast<TokenValueStr*>(next->getTokenValue());
    // A token without a string value gives an empty text, which the length test then refuses.
    const string text = value != nullptr ? value->getValue() : string();
    if (text.length() != 8) {
        std::fputs("Invalid pattern\n", stdout);
        return -1;
    }
    unsigned pattern = 0;
    for (int i = 0; i < 8; ++i) {
        const char c = text[i];
        if (c != '0' && c != '1') {
            std::printf("Invalid pattern %s\n", text.c_str());
            return -1;
        }
        // Each character shifts the earlier bits up by one: "10100000" runs through 1, 2, 5, 10,
        // 20, 40 and 80 to 160 (0xA0).
        pattern = (pattern << 1) | (c == '1' ? 1u : 0u);
    }
    // A still being 0 means the slot is free: after "00000000", the pattern "11110000" puts 240
    // into A and leaves B at 0. Once A is set, each later pattern replaces B.
    if (erasePatternA_ != 0) {
        erasePatternB_ = static_cast<unsigned char>(pattern);
    } else {
        erasePatternA_ = static_cast<unsigned char>(pattern);
    }
    return 0;
}

int SecureEraseParser::handleTokenDeleteVd(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_DELETEVD)) return -1;
    LdDel_ = true;
    return 0;
}

int SecureEraseParser::handleTokenForce(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    force_ = true;
    return 0;
}

int SecureEraseParser::handleTokenphysDrv(ArrayList<Token*>* tokens, unsigned char index) {
    return PdListToken::acceptPhysDrv(tokens, index);
}

// A malformed list leaves no drives, and without logical drives the parse
// then gives no objects.
int SecureEraseParser::handleTokenEnclSlotIdList(ArrayList<Token*>* tokens, unsigned char index) {
    EnclSlotIdList* list = nullptr;
    Token* token = PdListToken::parseList(tokens, index, &list);
    if (token == nullptr) return -1;
    token->setProcessedFlag(true);
    // Dropped before the new list is looked at, so a malformed second list also discards the
    // drives of an earlier one.
    esIdListPtr_.reset();
    if (list != nullptr) {
        std::vector<EnclSlotId> drives;
        for (unsigned i = 0; i < list->getCount(); ++i) drives.push_back(*list->get(static_cast<unsigned char>(i)));
        // This handler has to free the parsed list; the entries were copied by value above, so the
        // vector does not depend on it.
        ParserUtil::freeEnclIdSlotIdList(list);
        esIdListPtr_ = std::make_shared<const std::vector<EnclSlotId>>(std::move(drives));
    }
    return 0;
}

ParsedObjectList* SecureEraseParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // Either target is enough. The test must follow acceptTokens(), because the drives are known
    // only after the tokens have been handled.
    if (esIdListPtr_ == nullptr && ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* SecureEraseParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) SecureErasePo(tokenId_, &ldList_, actItem_, esIdListPtr_, eraseType_, erasePatternA_,
                                            erasePatternB_, LdDel_, force_, displayId);
}
