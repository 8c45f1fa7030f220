/*
 * Turns the block word typed with -Version into the selector of a CliVersionPo. The five block
 * words share one handler, which translates the token id and stores the result in suboption_.
 * newParsedObject hands that value on with the command id, so the handler has to run first;
 * otherwise the object gets 0.
 */
#include "CliVersionParser.h"

#include <new>

#include "CliVersionPo.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"

static ParserFactoryRegistration<CliVersionParser> gCliVersionParserRegDummy;

CliVersionParser::CliVersionParser(unsigned short tokenId) : Parser(tokenId), suboption_(0) {
    addMasterToken(TOKEN_VERSION, "Version");
    addMasterToken(TOKEN_CTRL, "ctrl");
    addMasterToken(TOKEN_CLI, "cli");
    addMasterToken(TOKEN_DRIVER, "driver");
    addMasterToken(TOKEN_PD, "pd");
    addMasterToken(TOKEN_UEFI, "uEfi");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    for (unsigned short id : {TOKEN_CTRL, TOKEN_CLI, TOKEN_UEFI, TOKEN_DRIVER, TOKEN_PD}) {
        registerHandler(id, &CliVersionParser::handleSuboptionToken);
    }
}

// Each block word overwrites suboption_, so the last one handled counts. An unexpected token is
// refused before it is marked processed.
int CliVersionParser::handleSuboptionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr) {
        return -1;
    }
    switch (token->getTokenId()) {
        case TOKEN_CTRL:
            suboption_ = CliVersionPo::kCtrl;
            break;
        case TOKEN_CLI:
            suboption_ = CliVersionPo::kCli;
            break;
        case TOKEN_UEFI:
            suboption_ = CliVersionPo::kUefi;
            break;
        case TOKEN_DRIVER:
            suboption_ = CliVersionPo::kDriver;
            break;
        case TOKEN_PD:
            suboption_ = CliVersionPo::kPd;
            break;
        default:
            return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

ParsedObject* CliVersionParser::newParsedObject(unsigned char displayId) {
    // The nothrow form yields null when memory runs out, so the caller has to test the result.
    return new (std::nothrow) CliVersionPo(tokenId_, suboption_, displayId);
}
