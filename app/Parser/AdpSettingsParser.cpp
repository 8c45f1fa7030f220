/*
 * Collects a direction and a file name for the settings command and passes both to an
 * AdpSettingsPo. The direction is kept in readWrite_, which starts as Read.
 */
#include "AdpSettingsParser.h"

#include "AdpSettingsPo.h"
#include "ParserUtil.h"
#include "Token.h"

AdpSettingsParser::AdpSettingsParser(unsigned short tokenId) : Parser(tokenId), readWrite_(0) {
    addMasterToken(TOKEN_ADPSETTINGS, "AdpSettings");
    addMasterToken(TOKEN_READ, "Read");
    addMasterToken(TOKEN_WRITE, "Write");
    addMasterToken(TOKEN_F, "f");
    addMasterToken(TOKEN_A, "a");
    registerHandler(TOKEN_READ, &AdpSettingsParser::handleReadWriteToken);
    registerHandler(TOKEN_WRITE, &AdpSettingsParser::handleReadWriteToken);
    // The name is held by ParserUtil, not by this object: its handler takes it and newParsedObject
    // fetches it with getFileName, so the handler has to run first.
    registerHandler(TOKEN_F, &ParserUtil::handleFileToken);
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

ParsedObject* AdpSettingsParser::newParsedObject(unsigned char displayId) {
    return new AdpSettingsPo(tokenId_, ParserUtil::getFileName(), readWrite_, displayId);
}
