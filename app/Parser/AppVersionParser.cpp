#include "AppVersionParser.h"

#include "AppVersionParsedObject.h"
#include "ParserFactoryRegistration.h"
#include "Token.h"
#include "TokenIds.h"
#include "TokenValidator.h"
#include "TokenValueStr.h"

namespace {

bool isVersionOrHelp(unsigned short id) {
    return id == TOKEN_V || id == TOKEN_HELP || id == TOKEN_H || id == TOKEN_QUESTION_MARK;
}

}  // namespace

AppVersionParser::AppVersionParser(unsigned short tokenId) : Parser(tokenId), helpCmd_() {
    addMasterToken(TOKEN_V, "v");  // the master list, capacity 4
    registerHandler(TOKEN_V, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_HELP, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_H, &AppVersionParser::handleAppVersionToken);
    registerHandler(TOKEN_QUESTION_MARK, &AppVersionParser::handleAppVersionToken);
}

AppVersionParser::~AppVersionParser() {}

Parser* AppVersionParser::create(unsigned short tokenId) { return new AppVersionParser(tokenId); }

ArrayList<unsigned short>* AppVersionParser::getSupportedTokenId() {
    ArrayList<unsigned short>* ids = new ArrayList<unsigned short>(4);
    if (ids == nullptr) {
        return nullptr;
    }
    ids->add(TOKEN_V);
    ids->add(TOKEN_HELP);
    ids->add(TOKEN_H);
    ids->add(TOKEN_QUESTION_MARK);
    return ids;
}

int AppVersionParser::handleAppVersionToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token == nullptr || !isVersionOrHelp(token->getTokenId())) {
        return -1;
    }
    token->setProcessedFlag(true);
    unsigned int next = static_cast<unsigned int>(index) + 1;
    if (next >= tokens->getCount()) {
        return -1;
    }
    Token* following = tokens->get(static_cast<unsigned char>(next));
    if (following == nullptr) {
        return -1;
    }
    if (following->getTokenId() == TOKEN_A) {
        // Left to the base's -a handler, which collects the adapter numbers.
        following->setProcessedFlag(false);
        return 0;
    }
    if (following->getTokenId() == TOKEN_ALPHANUM_CONSTANT) {
        TokenValueStr* word = dynamic_cast<TokenValueStr*>(following->getTokenValue());
        if (word == nullptr) {
            return -1;
        }
        helpCmd_ = word->getValue();
        following->setProcessedFlag(true);
        return 0;
    }
    return -1;
}

ParsedObjectList* AppVersionParser::parse(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) {
        return nullptr;
    }
    ParsedObjectList* list = new ParsedObjectList(4);
    if (list == nullptr) {
        return nullptr;
    }
    bool built = true;
    if (tokenId_ == TOKEN_V) {
        // A refused word after -v (for instance -aALL) only ends the walk;
        // the banner is still printed, once, for adapter 0.
        (void)parseTokenList(tokens);
        unsigned char count = getCtlDisplayIdCount();
        if (count == 0) {
            built = addObject(list, 0);
        }
        for (unsigned char i = 0; built && i < count; ++i) {
            built = addObject(list, getCtlDisplayId(i));
        }
    } else {
        // The help forms: without a usable word the general help is wanted.
        if (parseTokenList(tokens) == -1) {
            helpCmd_ = "default";
        }
        built = addObject(list, 0);
    }
    if (!built) {
        for (unsigned char i = 0; i < list->getCount(); ++i) {
            delete list->get(i);
        }
        delete list;
        return nullptr;
    }
    return list;
}

bool AppVersionParser::addObject(ParsedObjectList* list, unsigned char displayId) {
    AppVersionParsedObject* po = new AppVersionParsedObject(tokenId_, helpCmd_, displayId);
    if (po == nullptr) {
        return false;
    }
    if (list->add(po) != 0) {
        delete po;
        return false;
    }
    return true;
}

static ParserFactoryRegistration<AppVersionParser> gAppVersionParserRegDummy;
