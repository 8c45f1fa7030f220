// One word of the command line: its token id (see TokenIds.h), an optional
// value and the flag a parser sets once it has consumed the token.
#ifndef BREVANT_TOKEN_H
#define BREVANT_TOKEN_H

#include "TokenValue.h"

class Token {
public:
    // Takes ownership of value, which may be null.
    Token(unsigned short tokenId, TokenValue* value);
    virtual ~Token();
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;

    unsigned short getTokenId() const;
    // The value, or null for a token built without one.
    TokenValue* getTokenValue() const;
    bool isProcessed() const;
    void setProcessedFlag(bool processed);

private:
    unsigned short tokenId_;
    TokenValue* tokenValuePtr_;
    bool processedFlag_;
};

#endif
