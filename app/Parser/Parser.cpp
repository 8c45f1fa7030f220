/*
 * Drives the parsing of one command line from tokens to parsed objects. Derived constructors add
 * accepted words and token handlers; parse() then has the tokens validated, walks them through the
 * handlers and builds one object per adapter id collected. Handlers communicate through fields and
 * through each token's processed flag, and a nonzero result from one ends the walk. A parser keeps
 * what its handlers gathered and nothing here resets it, so each instance suits one line.
 */
#include "Parser.h"

#include <memory>

#include "ArrayListIterator.h"
#include "OstString.h"
#include "ParserUtil.h"
#include "Token.h"
#include "TokenValidator.h"
#include "TokenValueInt.h"
#include "TokenValueStr.h"
#include "VxUtil.h"

namespace {
TokenHandlerMethod emptyHandler() { return TokenHandlerMethod(static_cast<CBFunctorBase::DummyInit*>(nullptr)); }
}  // namespace

Parser::Parser(unsigned short tokenId)
    : masterTokenListPtr_(nullptr),
      handlerMethodIndex_(0),
      ctlDisplayIdList_(4),
      tokenId_(tokenId),
      defaultMethod_(makeFunctor(static_cast<TokenHandlerMethod*>(nullptr), *this, &Parser::defaultMethod)) {
    // Every slot gets a known empty state, although lookups read only the slots below
    // handlerMethodIndex_.
    for (unsigned i = 0; i < kMaxHandlers; ++i) {
        list_[i].tokenId = 0;
        list_[i].method = emptyHandler();
    }
    // Registered before any derived constructor body runs, so a derived class can replace these
    // three by registering the same id again.
    registerHandler(tokenId_, &Parser::handleFirstToken);
    registerHandler(TOKEN_A, &Parser::handleTokenA);
    registerHandler(TOKEN_AALL, &Parser::handleTokenAAll);
}

// The accepted words were allocated by addMasterToken() and belong to the parser, so each token is
// deleted before the list that points to it.
Parser::~Parser() {
    if (masterTokenListPtr_ != nullptr) {
        for (unsigned char i = 0; i < masterTokenListPtr_->getCount(); ++i) {
            delete masterTokenListPtr_->get(i);
        }
        delete masterTokenListPtr_;
    }
}

int Parser::registerTokenHandlerMethod(unsigned short tokenId, TokenHandlerMethod method) {
    // A full table refuses the handler and stays unchanged.
    if (handlerMethodIndex_ >= kMaxHandlers) return -1;
    list_[handlerMethodIndex_].tokenId = tokenId;
    list_[handlerMethodIndex_].method = method;
    ++handlerMethodIndex_;
    return 0;
}

void Parser::addMasterToken(unsigned short tokenId, const char* keyword) {
    // The list is created with the first word, so it stays null in a parser that adds none.
    if (masterTokenListPtr_ == nullptr) masterTokenListPtr_ = new ArrayList<Token*>(4);
    masterTokenListPtr_->add(new Token(tokenId, new TokenValueStr(string(keyword))));
}

TokenHandlerMethod Parser::findTokenHandlerMethod(unsigned short tokenId) {
    // Searches from the newest entry back, which is what makes overriding work: MuxModeParser's
    // handler for its command word sits in a later slot than handleFirstToken() and is found
    // first.
    for (unsigned i = handlerMethodIndex_; i > 0; --i) {
        if (list_[i - 1].tokenId == tokenId) return list_[i - 1].method;
    }
    return defaultMethod_;
}

int Parser::parseTokenList(ArrayList<Token*>* tokens) {
    int result = 0;
    if (tokens == nullptr) return -1;
    for (unsigned char i = 0; i < tokens->getCount(); ++i) {
        Token* token = tokens->get(i);
        // A handler may consume tokens ahead of its own. After handleTokenA() takes the numbers 0
        // and 1 behind its word, the loop skips both here instead of reporting them as unknown.
        if (token == nullptr || token->isProcessed()) continue;
        TokenHandlerMethod handler = findTokenHandlerMethod(token->getTokenId());
        result = handler(tokens, i);
        if (result != 0) break;
    }
    return result;
}

// Reports a token that has no handler and returns 0, so by itself it does not stop the walk or
// fail the line.
int Parser::defaultMethod(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    TokenValue* value = token->getTokenValue();
    if (token->getTokenId() == TOKEN_NUMBER) {
        TokenValueInt* number = dynamic_cast<TokenValueInt*>(value);
        PRINT_MESSAGE(0x20002, number != nullptr ? number->getValue() : 0);
    } else {
        // A secret value (a key) is named by its placeholder.
        string text = token->shownText();
        PRINT_MESSAGE(0x20003, text.c_str());
    }
    return 0;
}

int Parser::handleFirstToken(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token->getTokenId() != tokenId_) return -1;
    token->setProcessedFlag(true);
    return 0;
}

int Parser::handleTokenA(ArrayList<Token*>* tokens, unsigned char index) {
    ArrayListIterator<Token*> it(tokens, index);
    Token* token = it.getCurrentItem();
    if (token->getTokenId() != TOKEN_A) return -1;
    token->setProcessedFlag(true);
    // Consumes the run of numbers after the word and stops at the first other token, which stays
    // unprocessed for its own handler.
    for (it.next(); !it.isDone(); it.next()) {
        Token* number = it.getCurrentItem();
        if (number->getTokenId() != TOKEN_NUMBER) break;
        TokenValueInt* value = dynamic_cast<TokenValueInt*>(number->getTokenValue());
        if (value == nullptr) {
            PRINT_MESSAGE(0x11, static_cast<int>(ParsedObject::kNoAdapter), "TokenValueInt");
            return -1;
        }
        // A number that does not fit (negative after a wrap, or above 250)
        // never selects another adapter.
        const int adapter = value->getValue();
        if (adapter < 0 || adapter > kMaxAdapterNumber) {
            PRINT_MESSAGE(0x1, "Invalid Adapter number.\n");
            return -1;
        }
        // The cast is exact because the check above limits the number to 0 through 250; 256 would
        // otherwise have selected adapter 0.
        ctlDisplayIdList_.add(static_cast<unsigned char>(adapter), true);
        number->setProcessedFlag(true);
    }
    return 0;
}

int Parser::handleTokenAAll(ArrayList<Token*>* tokens, unsigned char index) {
    Token* token = tokens->get(index);
    if (token->getTokenId() != TOKEN_AALL) return -1;
    // One marker id stands for all adapters, so newParsedObjects() builds a single object for it.
    ctlDisplayIdList_.add(ParsedObject::kAllAdapters);
    token->setProcessedFlag(true);
    return 0;
}

// The order matters: the word and sign checks come before the handlers, so a line they refuse has
// not touched the parser's fields. The width check runs last, and only when every handler returned
// 0.
bool Parser::acceptTokens(ArrayList<Token*>* tokens) {
    if (!TokenValidator::validateTokenList(tokens, masterTokenListPtr_)) return false;
    if (!ParserUtil::checkSigns(tokens, [this, tokens](unsigned at) { return dashBelongsToValue(tokens, at); })) {
        return false;
    }
    return parseTokenList(tokens) == 0 && ParserUtil::checkWidths(tokens);
}

// The default answer for the sign check: no dash is part of a value. A derived parser whose values
// may begin with a dash can override it.
bool Parser::dashBelongsToValue(ArrayList<Token*>*, unsigned) const { return false; }

ParsedObjectList* Parser::newParsedObjects(const ArrayList<unsigned char>& displayIds) {
    const unsigned char count = displayIds.getCount();
    // The capacity is at least 1 even without adapter ids. In that case the loop adds nothing and
    // the caller gets an empty list, not null; null is kept for failure.
    std::unique_ptr<ParsedObjectList> objects(new ParsedObjectList(count > 0 ? count : 1));
    for (unsigned char i = 0; i < count; ++i) {
        std::unique_ptr<ParsedObject> object(newParsedObject(displayIds.get(i)));
        // One failure discards everything: the current object is freed by its unique_ptr, the
        // earlier ones by the loop below, and the list by its own unique_ptr on return.
        if (object == nullptr || objects->add(object.get()) != 0) {
            for (unsigned char j = 0; j < objects->getCount(); ++j) delete objects->get(j);
            return nullptr;
        }
        // The list owns the object now.
        static_cast<void>(object.release());
    }
    // Ownership of the list passes to the caller.
    return objects.release();
}

ParsedObjectList* Parser::parse(ArrayList<Token*>* tokens) {
    if (!acceptTokens(tokens)) return nullptr;
    return newParsedObjects(ctlDisplayIdList_);
}
