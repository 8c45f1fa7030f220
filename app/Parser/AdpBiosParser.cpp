/*
 * Accepts the command word and one of a fixed set of actions, and hands the action's token id to
 * the parsed object. One table drives both the keywords given to the base class and the test that
 * picks out the action.
 */
#include "AdpBiosParser.h"

#include "AdpBiosParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<AdpBiosParser> gAdpBiosParserRegDummy;

namespace {
// A new row makes a word both a registered keyword and an accepted action, with no other change in
// this class.
const struct {
    unsigned short id;
    const char* keyword;
} kActions[] = {
    {TOKEN_ENBL, "Enbl"},
    {TOKEN_DSBL, "Dsbl"},
    {TOKEN_DSPLY, "Dsply"},
    {TOKEN_SOE, "SOE"},
    {TOKEN_BE, "BE"},
    {TOKEN_HCOE, "HCOE"},
    {TOKEN_HSM, "HSM"},
    {TOKEN_ENBLAUTOSELECTBOOTLD, "EnblAutoSelectBootLd"},
    {TOKEN_DSBLAUTOSELECTBOOTLD, "DsblAutoSelectBootLd"},
};
}  // namespace

AdpBiosParser::AdpBiosParser(unsigned short tokenId) : Parser(tokenId), action_(0) {
    addMasterToken(TOKEN_ADPBIOS, "AdpBIOS");
    for (const auto& a : kActions) addMasterToken(a.id, a.keyword);
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPBIOS, &AdpBiosParser::handleAdpBiosToken);
}

bool AdpBiosParser::isAction(unsigned short tokenId) {
    for (const auto& a : kActions) {
        if (a.id == tokenId) return true;
    }
    return false;
}

ParsedObject* AdpBiosParser::newParsedObject(unsigned char displayId) {
    return new AdpBiosParsedObject(tokenId_, action_, displayId);
}

int AdpBiosParser::handleAdpBiosToken(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPBIOS)) return -1;
    // The search starts behind the command word; action_ keeps the 0 from the constructor until an
    // action is stored.
    return ParserUtil::takeAction(tokens, index + 1u, &AdpBiosParser::isAction, &action_);
}
