#include "AdpAutoRbldParser.h"

#include "AdpAutoRbldParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"

static ParserFactoryRegistration<AdpAutoRbldParser> gAdpAutoRbldParserRegDummy;

AdpAutoRbldParser::AdpAutoRbldParser(unsigned short tokenId) : Parser(tokenId), action_(0) {
    addMasterToken(TOKEN_ADPAUTORBLD, "AdpAutoRbld");
    addMasterToken(TOKEN_ENBL, "Enbl");
    addMasterToken(TOKEN_DSBL, "Dsbl");
    addMasterToken(TOKEN_DSPLY, "Dsply");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPAUTORBLD, &AdpAutoRbldParser::handleAdpAutoRbldToken);
}

// The command word, then exactly one action anywhere after it (the adapter
// options are left to their own handlers).
int AdpAutoRbldParser::handleAdpAutoRbldToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* command = tokens->get(index);
    if (command == nullptr || command->getTokenId() != TOKEN_ADPAUTORBLD) {
        return -1;
    }
    command->setProcessedFlag(true);
    for (unsigned i = index + 1u; i < tokens->getCount(); ++i) {
        Token* token = tokens->get(static_cast<unsigned char>(i));
        const unsigned short id = token->getTokenId();
        if (id != TOKEN_ENBL && id != TOKEN_DSBL && id != TOKEN_DSPLY) {
            continue;
        }
        token->setProcessedFlag(true);
        if (action_ != 0) {
            return -1;
        }
        action_ = id;
    }
    return 0;
}

ParsedObject* AdpAutoRbldParser::newParsedObject(unsigned char displayId) {
    return new AdpAutoRbldParsedObject(tokenId_, action_, displayId);
}
