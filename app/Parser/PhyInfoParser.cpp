/*
 * Reads the number that follows the phy word and passes it to an AdpPhyInfoParsedObject; the
 * number is 0 until the handler has run. numberAfter is static because PhySetLinkSpeedParser reads
 * its numbers with it too.
 */
#include "PhyInfoParser.h"

#include <new>

#include "AdpPhyInfoParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"

static ParserFactoryRegistration<PhyInfoParser> gPhyInfoParserRegDummy;

PhyInfoParser::PhyInfoParser(unsigned short tokenId) : Parser(tokenId), phyNo_(0) {
    addMasterToken(TOKEN_PHYINFO, "PhyInfo");
    addMasterToken(TOKEN_PHY, "Phy");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_PHY, &PhyInfoParser::handleTokenPhy);
}

int PhyInfoParser::numberAfter(ArrayList<Token*>* tokens, unsigned index, unsigned* value) {
    int number = 0;
    // Negative numbers are refused before the cast, since -1 would turn into the largest unsigned
    // value. On failure *value keeps what it had.
    if (!ParserUtil::takeNumber(tokens, index + 1u, &number) || number < 0) {
        return -1;
    }
    *value = static_cast<unsigned>(number);
    return 0;
}

int PhyInfoParser::handleTokenPhy(ArrayList<Token*>* tokens, unsigned char index) {
    if (!ParserUtil::takeFlag(tokens, index, TOKEN_PHY)) {
        return -1;
    }
    return numberAfter(tokens, index, &phyNo_);
}

ParsedObject* PhyInfoParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) AdpPhyInfoParsedObject(TOKEN_PHYINFO, phyNo_, displayId);
}
