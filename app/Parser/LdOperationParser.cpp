/*
 * Parses the long-running logical-drive operations: initialisation, consistency check and
 * background initialisation. The command word's handler searches the rest of the line for the one
 * sub-operation the command allows, using a table per command group. Separate handlers note the
 * full and force flags, and the inherited ones collect the drives. parse runs them all through
 * acceptTokens before it builds objects from the gathered state.
 */
#include "LdOperationParser.h"

#include "LdOperationParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<LdOperationParser> gLdOperationParserRegDummy;

namespace {

// Shared by -LDCC and -LDInit. Enable, disable and get-setting are absent, so those commands
// cannot take them.
const unsigned short kCcOperations[] = {TOKEN_START,     TOKEN_ABORT,   TOKEN_SHOWPROG,
                                        TOKEN_PROGDSPLY, TOKEN_SUSPEND, TOKEN_RESUME};
// For -LDBI, which has no start operation: it is switched on or off instead, and its setting can
// be queried.
const unsigned short kBiOperations[] = {TOKEN_ABORT,     TOKEN_ENBL,       TOKEN_DSBL,    TOKEN_SHOWPROG,
                                        TOKEN_PROGDSPLY, TOKEN_GETSETTING, TOKEN_SUSPEND, TOKEN_RESUME};

// Taking the array by reference lets N be deduced, so a table can grow without a separate length
// to keep in step.
template <std::size_t N>
bool contains(const unsigned short (&ids)[N], unsigned short id) {
    for (unsigned short candidate : ids) {
        if (candidate == id) return true;
    }
    return false;
}

}  // namespace

LdOperationParser::LdOperationParser(unsigned short tokenId)
    : LdObjectsParser(tokenId), actItem_(0), fullInIt_(false), forceCC_(false) {
    addMasterToken(TOKEN_LDINIT, "LDInit");
    addMasterToken(TOKEN_LDCC, "LDCC");
    addMasterToken(TOKEN_START, "Start");
    addMasterToken(TOKEN_ABORT, "Abort");
    addMasterToken(TOKEN_SUSPEND, "Suspend");
    addMasterToken(TOKEN_RESUME, "Resume");
    addMasterToken(TOKEN_SHOWPROG, "ShowProg");
    addMasterToken(TOKEN_PROGDSPLY, "ProgDsply");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    // After the base's handler of the command word, so that these win.
    for (unsigned short command : kTokenIds) registerHandler(command, &LdOperationParser::handleLdOpToken);
    registerHandler(TOKEN_FULL, &LdOperationParser::handleFullToken);
    registerHandler(TOKEN_FORCE, &LdOperationParser::handleForceToken);
}

LdOperationParser::~LdOperationParser() {}

bool LdOperationParser::acceptsOperation(unsigned short command, unsigned short operation) {
    switch (command) {
        case TOKEN_LDCC:
        case TOKEN_LDINIT:
            return contains(kCcOperations, operation);
        case TOKEN_LDBI:
            return contains(kBiOperations, operation);
        // An unknown command accepts no operation, so a command id added to kTokenIds also needs a
        // case here and a place in the check in handleLdOpToken.
        default:
            return false;
    }
}

int LdOperationParser::handleLdOpToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* command = tokens->get(index);
    const unsigned short commandId = command->getTokenId();
    if (commandId != TOKEN_LDCC && commandId != TOKEN_LDINIT && commandId != TOKEN_LDBI) return -1;
    command->setProcessedFlag(true);
    // Every later token of the line: the sub-operations of other commands
    // are left for the other handlers.
    const auto isOperation = [commandId](unsigned short id) { return acceptsOperation(commandId, id); };
    // The search depends on the command: -LDCC -Start leaves TOKEN_START in actItem_, while -LDBI
    // -Start finds no match because kBiOperations lacks that id.
    if (ParserUtil::takeAction(tokens, index + 1u, isOperation, &actItem_) != 0) return -1;
    // 0 is the constructor's value and means that no operation was found; the command word alone
    // is therefore refused.
    return actItem_ != 0 ? 0 : -1;
}

int LdOperationParser::handleFullToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FULL)) return -1;
    // Recorded without looking at the command or the operation, as is the force flag below; both
    // go to the parsed object as typed.
    fullInIt_ = true;
    return 0;
}

int LdOperationParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceCC_ = true;
    return 0;
}

ParsedObjectList* LdOperationParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // An operation without a drive is refused too: -L with no number can pass its handler and
    // leave the list empty.
    if (ldList_.getCount() == 0) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdOperationParser::newParsedObject(unsigned char displayId) {
    return new LdOperationParsedObject(tokenId_, &ldList_, actItem_, fullInIt_, forceCC_, displayId);
}
