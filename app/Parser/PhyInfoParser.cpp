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

int PhyInfoParser::numberAfter(ArrayList<Token*>* tokens, unsigned char index, unsigned* value) {
    Token* token = tokens != nullptr && index < 255 ? tokens->get(static_cast<unsigned char>(index + 1)) : nullptr;
    int number = 0;
    if (token == nullptr || token->getTokenId() != TOKEN_NUMBER || ParserUtil::getIntValue(token, &number) != 0 ||
        number < 0) {
        return -1;
    }
    token->setProcessedFlag(true);
    *value = static_cast<unsigned>(number);
    return 0;
}

int PhyInfoParser::handleTokenPhy(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens != nullptr ? tokens->get(index) : nullptr;
    if (token == nullptr || token->getTokenId() != TOKEN_PHY) {
        return -1;
    }
    token->setProcessedFlag(true);
    return numberAfter(tokens, index, &phyNo_);
}

ParsedObject* PhyInfoParser::newParsedObject(unsigned char displayId) {
    return new (std::nothrow) AdpPhyInfoParsedObject(TOKEN_PHYINFO, phyNo_, displayId);
}
