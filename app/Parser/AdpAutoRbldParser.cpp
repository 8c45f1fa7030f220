/*
 * Takes the command word and a single action from the token list and keeps the action's token id
 * for the parsed objects. One handler, bound to the command word, does both, so the action words
 * get no handler of their own here.
 */
#include "AdpAutoRbldParser.h"

#include "AdpAutoRbldParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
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
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPAUTORBLD)) return -1;
    // The sum is computed as unsigned int, so an index of 255 gives 256 and does not wrap to 0.
    return ParserUtil::takeAction(
        tokens, index + 1u, [](unsigned short id) { return id == TOKEN_ENBL || id == TOKEN_DSBL || id == TOKEN_DSPLY; },
        &action_);
}

ParsedObject* AdpAutoRbldParser::newParsedObject(unsigned char displayId) {
    return new AdpAutoRbldParsedObject(tokenId_, action_, displayId);
}
