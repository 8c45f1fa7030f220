#include "PciLinkSpeedParser.h"

#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PciLinkSpeedParsedObject.h"
#include "Token.h"

static ParserFactoryRegistration<PciLinkSpeedParser> gPciLinkSpeedParserRegDummy;

PciLinkSpeedParser::PciLinkSpeedParser(unsigned short tokenId) : Parser(tokenId), PciLinkSpeed_(0) {
    addMasterToken(TOKEN_PCISETLINKSPEED, "PciSetLinkSpeed");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_PCISETLINKSPEED, &PciLinkSpeedParser::handleAdpOpToken);
}

ParsedObject* PciLinkSpeedParser::newParsedObject(unsigned char displayId) {
    return new PciLinkSpeedParsedObject(tokenId_, PciLinkSpeed_, displayId);
}

int PciLinkSpeedParser::handleAdpOpToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || token->getTokenId() != TOKEN_PCISETLINKSPEED) return -1;
    token->setProcessedFlag(true);
    tokenId_ = TOKEN_PCISETLINKSPEED;
    if (index + 1u >= tokens->getCount()) return -1;
    Token* speed = tokens->get(static_cast<unsigned char>(index + 1u));
    int value = 0;
    if (speed == nullptr || speed->getTokenId() != TOKEN_NUMBER || ParserUtil::getIntValue(speed, &value) != 0)
        return -1;
    // The code is one byte: a larger number would be cut to another speed,
    // and 0 names no speed.
    if (value < 1 || value > 0xFF) return -1;
    speed->setProcessedFlag(true);
    PciLinkSpeed_ = static_cast<unsigned char>(value);
    return 0;
}
