#include "AdpShutDownParser.h"

#include "AdpShutDownParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "TokenValidator.h"

static ParserFactoryRegistration<AdpShutDownParser> gAdpShutDownParserRegDummy;

AdpShutDownParser::AdpShutDownParser(unsigned short tokenId) : Parser(tokenId) {
    addMasterToken(kTokenAdpShutDown, "ADPSHUTDOWN");
    addMasterToken(kTokenAAll, "aAll");
    addMasterToken(kTokenA, "a");
}

AdpShutDownParser::~AdpShutDownParser() {}

Parser* AdpShutDownParser::create(unsigned short tokenId) { return new AdpShutDownParser(tokenId); }

ArrayList<unsigned short>* AdpShutDownParser::getSupportedTokenId() {
    ArrayList<unsigned short>* ids = new ArrayList<unsigned short>(1);
    ids->add(kTokenAdpShutDown);
    return ids;
}

ParsedObjectList* AdpShutDownParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) return nullptr;
    if (parseTokenList(tokens) == -1) return nullptr;
    ParsedObjectList* objects = new ParsedObjectList(4);
    for (unsigned int i = 0; i < getCtlDisplayIdCount(); ++i) {
        objects->add(new AdpShutDownParsedObject(tokenId_, getCtlDisplayId(static_cast<unsigned char>(i))));
    }
    return objects;
}
