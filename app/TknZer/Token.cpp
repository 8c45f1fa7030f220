/*
 * Pairs a token id with an owned value and some flags. A secret is masked when shown, and its text
 * is wiped before the value is freed.
 */
#include "Token.h"

#include "TokenValueStr.h"

const char Token::kSecretShown[] = "******";

Token::Token(unsigned short tokenId, TokenValue* value)
    : tokenId_(tokenId), tokenValuePtr_(value), processedFlag_(false) {}

Token::~Token() {
    if (secret_) {
        // The cast gives null for an integer or an absent value, and nothing is wiped then.
        TokenValueStr* text = dynamic_cast<TokenValueStr*>(tokenValuePtr_);
        if (text != nullptr) {
            text->getValue().wipe();
        }
    }
    delete tokenValuePtr_;
}

unsigned short Token::getTokenId() const { return tokenId_; }

TokenValue* Token::getTokenValue() const { return tokenValuePtr_; }

bool Token::isProcessed() const { return processedFlag_; }

void Token::setProcessedFlag(bool processed) { processedFlag_ = processed; }

string Token::shownText() const {
    if (secret_) {
        return string(kSecretShown);
    }
    return tokenValuePtr_ != nullptr ? tokenValuePtr_->toString() : string("");
}
