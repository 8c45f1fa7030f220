#include "ForeignCfgParser.h"

#include <new>

#include "ForeignCfgParsedObject.h"
#include "KeyOptionToken.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<ForeignCfgParser> gForeignCfgParserRegDummy;

namespace {

bool isAction(unsigned short id) {
    return id == TOKEN_SCAN || id == TOKEN_DSPLY || id == TOKEN_PREVIEW || id == TOKEN_IMPORT || id == TOKEN_CLEAR;
}

}  // namespace

ForeignCfgParser::ForeignCfgParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_CFGFOREIGN, "CfgForeign");
    addMasterToken(TOKEN_SCAN, "Scan");
    addMasterToken(TOKEN_DSPLY, "Dsply");
    addMasterToken(TOKEN_PREVIEW, "Preview");
    addMasterToken(TOKEN_IMPORT, "Import");
    addMasterToken(TOKEN_CLEAR, "Clear");
    addMasterToken(TOKEN_A, "a");
    addMasterToken(TOKEN_AALL, "aAll");
    for (unsigned short action : {TOKEN_SCAN, TOKEN_DSPLY, TOKEN_PREVIEW, TOKEN_IMPORT, TOKEN_CLEAR})
        registerHandler(action, &ForeignCfgParser::handleActToken);
    registerHandler(TOKEN_SECURITYKEY, &ForeignCfgParser::handlePassPhrase);
    registerHandler(TOKEN_PASSPHRASE, &ForeignCfgParser::handlePassPhrase);
}

// The action, and for every action but -Scan the index that may follow it.
// An index names one configuration: 255 and above, which an 8-bit index
// would take for "all" or for another configuration, are refused.
int ForeignCfgParser::handleActToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* action = ParserUtil::tokenAt(tokens, index);
    if (action == nullptr || !isAction(action->getTokenId())) return -1;
    action->setProcessedFlag(true);
    act_ = action->getTokenId();
    if (act_ == TOKEN_SCAN) return 0;
    Token* next = ParserUtil::tokenAt(tokens, index + 1u);
    if (next == nullptr) return -1;
    if (next->getTokenId() != TOKEN_NUMBER) return 0;
    unsigned long long value = 0;
    if (ParserUtil::takeNumberIn(tokens, index + 1u, 0u, kAllConfigs - 1u, &value) != 0) return -1;
    index_ = static_cast<unsigned char>(value);
    return 0;
}

// "-SecurityKey text" or "-Passphrase text"; the text is taken without a
// copy left behind.
int ForeignCfgParser::handlePassPhrase(ArrayList<Token*>* tokens, unsigned char index) {
    Token* option = ParserUtil::tokenAt(tokens, index);
    if (option == nullptr) return -1;
    const unsigned short id = option->getTokenId();
    if (id != TOKEN_SECURITYKEY && id != TOKEN_PASSPHRASE) return -1;
    optPassphrase_ = id == TOKEN_PASSPHRASE ? kPassPhrase : kSecurityKey;
    return KeyOptionToken::takeValue(tokens, index, id, &passPhrase_);
}

ParsedObject* ForeignCfgParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) ForeignCfgParsedObject(tokenId_, act_, index_, passPhrase_, optPassphrase_, displayId);
}
