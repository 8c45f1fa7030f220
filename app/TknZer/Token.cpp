#include "Token.h"

Token::Token(unsigned short tokenId, TokenValue* value)
    : tokenId_(tokenId), tokenValuePtr_(value), processedFlag_(false) {}

Token::~Token() { delete tokenValuePtr_; }

unsigned short Token::getTokenId() const { return tokenId_; }

TokenValue* Token::getTokenValue() const { return tokenValuePtr_; }

bool Token::isProcessed() const { return processedFlag_; }

void Token::setProcessedFlag(bool processed) { processedFlag_ = processed; }
