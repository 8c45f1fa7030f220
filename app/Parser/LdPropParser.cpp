/*
 * Turns a property get or set line into one LdPropParsedObject per selected adapter. The base
 * Parser walks the tokens and calls the handlers registered here, which gather the item, name,
 * number and flags in the parser's fields. parse() lets those handlers finish, then refuses a line
 * without a drive or an item. newParsedObject() passes the gathered fields on, so they must be
 * complete before it runs.
 */
#include "LdPropParser.h"

#include "LdPropParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "VxUtil.h"

static ParserFactoryRegistration<LdPropParser> gLdPropParserRegDummy;

namespace {

// No word is listed in both tables. handleLdPropToken() tells the commands apart by isGetItem()
// alone, so a word put in both would be refused after -LDSetProp.
const unsigned short kGetItems[] = {TOKEN_CONSISTENCY, TOKEN_CACHE, TOKEN_ACCESS, TOKEN_DSKCACHE, TOKEN_PSPOLICY};

const unsigned short kSetItems[] = {
    TOKEN_CONSISTENT, TOKEN_INCONSISTENT,  TOKEN_NOCACHEDBADBBU, TOKEN_WB,
    TOKEN_WT,         TOKEN_CACHED,        TOKEN_DIRECT,         TOKEN_RA,
    TOKEN_ADRA,       TOKEN_NORA,          TOKEN_CACHEDBADBBU,   TOKEN_RW,
    TOKEN_RO,         TOKEN_BLOCKED,       TOKEN_ENDSKCACHE,     TOKEN_DISDSKCACHE,
    TOKEN_FORCEDWB,   TOKEN_REMOVEBLOCKED,
};

// N is deduced from the array, so a word added to a table is searched without a separate count to
// maintain.
template <std::size_t N>
bool contains(const unsigned short (&ids)[N], unsigned short id) {
    for (unsigned short each : ids)
        if (each == id) return true;
    return false;
}

}  // namespace

bool LdPropParser::isGetItem(unsigned short tokenId) { return contains(kGetItems, tokenId); }
bool LdPropParser::isSetItem(unsigned short tokenId) { return contains(kSetItems, tokenId); }

// The accepted words depend on the command: each branch adds just the item words of its own
// command, while the words below the branches serve both. actItem_ starts at kNoItem so that
// parse() can tell that no item was given.
LdPropParser::LdPropParser(unsigned short tokenId)
    : LdObjectsParser(tokenId), forceOption_(false), actItem_(kNoItem), immediateWB_(false), dsblPI_(0) {
    if (tokenId == TOKEN_LDGETPROP) {
        addMasterToken(TOKEN_LDGETPROP, "LDGetProp");
        addMasterToken(TOKEN_CACHE, "Cache");
        addMasterToken(TOKEN_ACCESS, "Access");
        addMasterToken(TOKEN_DSKCACHE, "DskCache");
        addMasterToken(TOKEN_CONSISTENCY, "CONSISTENCY");
        addMasterToken(TOKEN_PSPOLICY, "PSPolicy");
    } else {
        addMasterToken(TOKEN_LDSETPROP, "LDSetProp");
        addMasterToken(TOKEN_RW, "RW");
        addMasterToken(TOKEN_RO, "RO");
        addMasterToken(TOKEN_REMOVEBLOCKED, "RemoveBlocked");
        addMasterToken(TOKEN_BLOCKED, "Blocked");
        addMasterToken(TOKEN_ENDSKCACHE, "EnDskCache");
        addMasterToken(TOKEN_DISDSKCACHE, "DisDskCache");
        addMasterToken(TOKEN_WB, "WB");
        addMasterToken(TOKEN_FORCEDWB, "FORCEDWB");
        addMasterToken(TOKEN_WT, "WT");
        addMasterToken(TOKEN_RA, "RA");
        addMasterToken(TOKEN_NORA, "NORA");
        addMasterToken(TOKEN_ADRA, "ADRA");
        addMasterToken(TOKEN_CACHEDBADBBU, "CACHEDBADBBU");
        addMasterToken(TOKEN_NOCACHEDBADBBU, "NOCACHEDBADBBU");
        addMasterToken(TOKEN_CACHED, "Cached");
        addMasterToken(TOKEN_DIRECT, "Direct");
        addMasterToken(TOKEN_CONSISTENT, "CONSISTENT");
        addMasterToken(TOKEN_INCONSISTENT, "INCONSISTENT");
    }
    addMasterToken(TOKEN_NAME, "Name");
    addMasterToken(TOKEN_DSBLPI, "DsblPI");
    addMasterToken(TOKEN_FORCE, "Force");
    addMasterToken(TOKEN_L, "L");
    addMasterToken(TOKEN_LALL, "LAll");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");

    // The base constructor has already bound the command's id to handleFirstToken(). The lookup
    // takes the latest registration, so these two replace it.
    registerHandler(TOKEN_LDGETPROP, &LdPropParser::handleLdPropToken);
    registerHandler(TOKEN_LDSETPROP, &LdPropParser::handleLdPropToken);
    registerHandler(TOKEN_NAME, &LdPropParser::handleNameToken);
    registerHandler(TOKEN_DSBLPI, &LdPropParser::handleDsblPIToken);
    registerHandler(TOKEN_FORCE, &LdPropParser::handleForceToken);
    registerHandler(TOKEN_IMMEDIATE, &LdPropParser::handleImmediateToken);
}

LdPropParser::~LdPropParser() {}

// Consumes the command word and looks at the single token after it. A line that ends at the
// command word is refused.
int LdPropParser::handleLdPropToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* command = ParserUtil::tokenAt(tokens, index);
    if (command == nullptr) return -1;
    const unsigned short commandId = command->getTokenId();
    if (commandId != TOKEN_LDGETPROP && commandId != TOKEN_LDSETPROP) return -1;
    command->setProcessedFlag(true);
    Token* item = ParserUtil::tokenAt(tokens, index + 1u);
    if (item == nullptr) return -1;
    const unsigned short itemId = item->getTokenId();
    const bool getItem = isGetItem(itemId);
    const bool setItem = isSetItem(itemId);
    // Returning 0 without marking the token leaves it unprocessed, so the token loop still reaches
    // it and calls its own handler.
    if (!getItem && !setItem) return 0;  // -Name, -DsblPI, -L ...: their own handlers
    // The two sides differ exactly when item and command do not match. For -LDGetProp with WB,
    // getItem is false and the right side true, so the line is refused; for -LDSetProp with WB
    // both are false and it passes.
    if (getItem != (commandId == TOKEN_LDGETPROP)) {
        PRINT_MESSAGE(0x20001);
        return -1;
    }
    // Marking the item here makes the token loop skip it. This class registers no handler for the
    // item words.
    item->setProcessedFlag(true);
    actItem_ = itemId;
    return 0;
}

int LdPropParser::handleNameToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_NAME)) return -1;
    // The option is its own item: setting actItem_ lets a line with -Name and no item word pass
    // the check in parse().
    actItem_ = TOKEN_NAME;
    if (ParserUtil::tokenAt(tokens, index + 1u) == nullptr) return -1;
    string name;
    // ldName_ stays as it was when the next token is not taken as text.
    if (!ParserUtil::takeText(tokens, index + 1u, &name)) return 0;
    // The logical drive's name field holds 15 characters: a longer name is
    // refused here rather than cut or written past the field.
    if (std::string(name.c_str()).size() > kMaxNameLength) {
        const string option = ParserUtil::optionName(ParserUtil::tokenAt(tokens, index));
        const std::string longest = std::to_string(kMaxNameLength) + " characters";
        return ParserUtil::refuseValue(name.c_str(), option.c_str(), "1", longest.c_str());
    }
    // Reached with 15 characters at most: a name of 15 is stored, one of 16 has been refused
    // above.
    ldName_ = name.c_str();
    return 0;
}

// Works like handleNameToken(): the option itself becomes the item, and the token after it
// supplies the value.
int LdPropParser::handleDsblPIToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_DSBLPI)) return -1;
    actItem_ = TOKEN_DSBLPI;
    if (ParserUtil::tokenAt(tokens, index + 1u) == nullptr) return -1;
    int value = 0;
    if (ParserUtil::takeNumber(tokens, index + 1u, &value)) {
        // A 16-bit field: a larger number is refused, not cut.
        if (value < 0 || value > 0xFFFF) return ParserUtil::refuseNumber(tokens, index + 1u, 0u, 0xFFFFu);
        // The range check keeps this cast exact: 65535 is stored unchanged, while 65536 would have
        // become 0.
        dsblPI_ = static_cast<unsigned short>(value);
    }
    return 0;
}

int LdPropParser::handleForceToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_FORCE)) return -1;
    forceOption_ = true;
    return 0;
}

int LdPropParser::handleImmediateToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_IMMEDIATE)) return -1;
    immediateWB_ = true;
    return 0;
}

ParsedObjectList* LdPropParser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    // Both fields are filled by the handlers that acceptTokens() runs, so they mean nothing before
    // that call.
    if (ldList_.getCount() == 0 || actItem_ == kNoItem) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}

ParsedObject* LdPropParser::newParsedObject(unsigned char displayId) {
    return new LdPropParsedObject(tokenId_, &ldList_, actItem_, immediateWB_, ldName_.c_str(), dsblPI_, forceOption_,
                                  displayId);
}
