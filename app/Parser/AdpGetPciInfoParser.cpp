#include "AdpGetPciInfoParser.h"

#include "AdpGetPciInfoParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValidator.h"

#ifdef BREVANT_LINUX
static ParserFactoryRegistration<AdpGetPciInfoParser> gAdpGetPciInfoParserRegDummy;
#endif

AdpGetPciInfoParser::AdpGetPciInfoParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(TOKEN_ADPGETPCIINFO, "AdpGetPciInfo");
    addMasterToken(TOKEN_AALL, "aAll");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_ADPGETPCIINFO, &AdpGetPciInfoParser::handleAdpGetPciInfoToken);
}

AdpGetPciInfoParser::~AdpGetPciInfoParser() {}

Parser* AdpGetPciInfoParser::create(unsigned short tokenId) { return new AdpGetPciInfoParser(tokenId); }

ArrayList<unsigned short>* AdpGetPciInfoParser::getSupportedTokenId() {
    ArrayList<unsigned short>* ids = new ArrayList<unsigned short>(1);
    ids->add(TOKEN_ADPGETPCIINFO);
    return ids;
}

int AdpGetPciInfoParser::handleAdpGetPciInfoToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || token->getTokenId() != TOKEN_ADPGETPCIINFO) return -1;
    token->setProcessedFlag(true);
    tokenId_ = TOKEN_ADPGETPCIINFO;
    return 0;
}

ParsedObjectList* AdpGetPciInfoParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) return nullptr;
    if (parseTokenList(tokens) != 0) return nullptr;
    unsigned char count = getCtlDisplayIdCount();
    ParsedObjectList* objects = new ParsedObjectList(count);
    for (unsigned char i = 0; i < count; ++i) {
        objects->add(new AdpGetPciInfoParsedObject(tokenId_, getCtlDisplayId(i)));
    }
    return objects;
}
