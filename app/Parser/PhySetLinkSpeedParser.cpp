/*
 * Reads two numbers after the phy word, first the PHY number and then the speed code, and passes
 * both to an AdpPhySetLinkSpeedParsedObject. PhyInfoParser::numberAfter does the reading.
 */
#include "PhySetLinkSpeedParser.h"

#include <new>

#include "AdpPhySetLinkSpeedParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "PhyInfoParser.h"
#include "Token.h"

static ParserFactoryRegistration<PhySetLinkSpeedParser> gPhySetLinkSpeedParserRegDummy;

PhySetLinkSpeedParser::PhySetLinkSpeedParser(unsigned short tokenId) : Parser(tokenId), phyNo_(0), phyLinkSpeed_(0) {
    addMasterToken(TOKEN_PHYSETLINKSPEED, "PhySetLinkSpeed");
    addMasterToken(TOKEN_PHY, "Phy");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_PHY, &PhySetLinkSpeedParser::handleTokenPhy);
}

int PhySetLinkSpeedParser::handleTokenPhy(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_PHY)) {
        return -1;
    }
    if (PhyInfoParser::numberAfter(tokens, index, &phyNo_) != 0) {
        return -1;
    }
    // numberAfter looks one place past the index it gets. With the phy word at 3, the first call
    // reads token 4 and this one reads token 5.
    return PhyInfoParser::numberAfter(tokens, index + 1u, &phyLinkSpeed_);
}

bool PhySetLinkSpeedParser::dashBelongsToValue(ArrayList<Token*>* tokens, unsigned at) const {
    // The test for 2 comes first because at is unsigned and at - 2 would wrap. With the phy word
    // at 3 and its number at 4, the answer is true for 5.
    return at >= 2u && ParserUtil::tokenAt(tokens, at - 1u)->getTokenId() == TOKEN_NUMBER &&
           ParserUtil::tokenAt(tokens, at - 2u)->getTokenId() == TOKEN_PHY;
}

ParsedObject* PhySetLinkSpeedParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) AdpPhySetLinkSpeedParsedObject(TOKEN_PHYSETLINKSPEED, phyNo_, phyLinkSpeed_, displayId);
}
