#include "AdpDiagParser.h"

#include "AdpDiagParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<AdpDiagParser> gAdpDiagParserRegDummy;

AdpDiagParser::AdpDiagParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPDIAG, "AdpDiag");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPDIAG, &AdpDiagParser::handleTokenDiag);
}

// The command word, then a number of seconds when one follows; anything
// else after it is left to its own handler.
int AdpDiagParser::handleTokenDiag(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_ADPDIAG)) return -1;
    if (ParserUtil::tokenAt(tokens, index + 1u) == nullptr) return -1;
    int seconds = 0;
    if (ParserUtil::takeNumber(tokens, index + 1u, &seconds)) duration_ = static_cast<unsigned int>(seconds);
    return 0;
}

ParsedObject* AdpDiagParser::newParsedObject(unsigned char displayId) {
    return new AdpDiagParsedObject(tokenId_, duration_, displayId);
}
