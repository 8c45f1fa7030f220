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
    // Whether the scanner dropped a character other than a comma or a blank
    // between this word and the next (or the end of the line): the word
    // then did not stand as it was typed, as the 1 of -L-1 does not.
    bool hasStrayAfter() const { return strayAfter_; }
    void setStrayAfter() { strayAfter_ = true; }

private:
    unsigned short tokenId_;
    TokenValue* tokenValuePtr_;
    bool processedFlag_;
    bool strayAfter_ = false;
};

#endif
