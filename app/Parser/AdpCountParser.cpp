#include "AdpCountParser.h"

#include "AdpCountParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"
#include "TokenValidator.h"

static ParserFactoryRegistration<AdpCountParser> gAdpCountParserRegDummy;

AdpCountParser::AdpCountParser(unsigned short tokenId) : Parser(tokenId) {
    registerHandler(kTokenAdpCount, &AdpCountParser::handleAdpCountToken);
}

AdpCountParser::~AdpCountParser() {}

Parser* AdpCountParser::create(unsigned short tokenId) { return new AdpCountParser(tokenId); }

ArrayList<unsigned short>* AdpCountParser::getSupportedTokenId() {
    ArrayList<unsigned short>* ids = new ArrayList<unsigned short>(1);
    ids->add(kTokenAdpCount);
    return ids;
}

int AdpCountParser::handleAdpCountToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token->getTokenId() != kTokenAdpCount) return -1;
    token->setProcessedFlag(true);
    return 0;
}

ParsedObjectList* AdpCountParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) return nullptr;
    if (parseTokenList(tokens) != 0) return nullptr;
    ParsedObjectList* objects = new ParsedObjectList(1);
    objects->add(new AdpCountParsedObject(tokenId_));
    return objects;
}
