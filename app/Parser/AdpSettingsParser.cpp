#include "AdpSettingsParser.h"

#include "AdpSettingsPo.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValidator.h"

#ifdef BREVANT_LINUX
static ParserFactoryRegistration<AdpSettingsParser> gAdpSettingsParserRegDummy;
#endif

AdpSettingsParser::AdpSettingsParser(unsigned short tokenId) : Parser(tokenId), readWrite_(0) {
    addMasterToken(TOKEN_ADPSETTINGS, "AdpSettings");
    addMasterToken(TOKEN_READ, "Read");
    addMasterToken(TOKEN_WRITE, "Write");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_READ, &AdpSettingsParser::handleReadWriteToken);
    registerHandler(TOKEN_WRITE, &AdpSettingsParser::handleReadWriteToken);
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
}

AdpSettingsParser::~AdpSettingsParser() {}

Parser* AdpSettingsParser::create(unsigned short tokenId) { return new AdpSettingsParser(tokenId); }

ArrayList<unsigned short>* AdpSettingsParser::getSupportedTokenId() {
    ArrayList<unsigned short>* ids = new ArrayList<unsigned short>(1);
    ids->add(TOKEN_ADPSETTINGS);
    return ids;
}

int AdpSettingsParser::handleReadWriteToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr) return -1;
    if (token->getTokenId() == TOKEN_READ) {
        readWrite_ = 0;
    } else if (token->getTokenId() == TOKEN_WRITE) {
        readWrite_ = 1;
    } else {
        return -1;
    }
    token->setProcessedFlag(true);
    return 0;
}

ParsedObjectList* AdpSettingsParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) return nullptr;
    if (parseTokenList(tokens) != 0) return nullptr;
    unsigned char count = getCtlDisplayIdCount();
    ParsedObjectList* objects = new ParsedObjectList(count);
    string fileName = ParserUtil::getFileName();
    for (unsigned char i = 0; i < count; ++i) {
        objects->add(new AdpSettingsPo(tokenId_, fileName, readWrite_, getCtlDisplayId(i)));
    }
    return objects;
}
