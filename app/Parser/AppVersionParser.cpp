#include "AppVersionParser.h"

#include "AppVersionParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValidator.h"
#include "TokenValueStr.h"

AppVersionParser::AppVersionParser(unsigned short tokenId) : Parser(tokenId), helpCmd_() {
    addMasterToken(TOKEN_V, "v");  // the master list, capacity 4
    registerHandler(TOKEN_V, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_HELP, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_H, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_QUESTION_MARK, &AppVersionParser::handleAppVersionToken);
}

bool AppVersionParser::servesToken(unsigned short tokenId) {
    for (unsigned short id : kTokenIds) {
        if (id == tokenId) return true;
    }
    return false;
}

int AppVersionParser::handleAppVersionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || !servesToken(token->getTokenId())) {
        return -1;
    }
    token->setProcessedFlag(true);
    const unsigned next = index + 1u;
    Token* following = ParserUtil::tokenAt(tokens, next);
    if (following == nullptr) {
        return -1;
    }
    if (following->getTokenId() == TOKEN_A) {
        // Left to the base's -a handler, which collects the adapter numbers.
        following->setProcessedFlag(false);
        return 0;
    }
    return ParserUtil::takeText(tokens, next, &helpCmd_) ? 0 : -1;
}

ParsedObjectList* AppVersionParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) {
        return nullptr;
    }
    ArrayList<unsigned char> adapter0(1);
    adapter0.add(0);
    if (tokenId_ == TOKEN_V) {
        // A refused word after -v (for instance -aALL) only ends the walk;
        // the banner is still printed, once, for adapter 0.
        (void)parseTokenList(tokens);
        return newParsedObjects(getCtlDisplayIdCount() == 0 ? adapter0 : ctlDisplayIdList_);
    }
    // The help forms: without a usable word the general help is wanted.
    if (parseTokenList(tokens) == -1) {
        helpCmd_ = "default";
    }
    return newParsedObjects(adapter0);
}

ParsedObject* AppVersionParser::newParsedObject(unsigned char displayId) {
    return new AppVersionParsedObject(tokenId_, helpCmd_, displayId);
}

static ParserFactoryRegistration<AppVersionParser> gAppVersionParserRegDummy;
