// One word of the command line: its token id (see TokenIds.h), an optional
// value and the flag a parser sets once it has consumed the token.
//
// The value of a secret option (a security key, a pass phrase: see
// SecretOptions.h) is marked secret by the scanner. A message that names a
// token shows shownText(), which is kSecretShown for such a value, and the
// value's text is wiped when the token is deleted.
#ifndef BREVANT_TOKEN_H
#define BREVANT_TOKEN_H

#include "TokenValue.h"

class Token {
public:
    // What messages show in place of a secret value.
    static const char kSecretShown[];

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
    // Whether the scanner dropped a "-" right before this word (blanks
    // between them aside): a number so typed was negative, as the 1 of
    // -SetDelay -1 was, and no option takes a negative number.
    bool hasSignDropped() const { return signDropped_; }
    void setSignDropped() { signDropped_ = true; }
    // Whether a keyword was typed with its leading "-" (the token's text
    // holds the word without it).
    bool isDashed() const { return dashed_; }
    void setDashed() { dashed_ = true; }
    // Whether a parser took this number as a value wider than an int (see
    // ParserUtil::takeNumberIn); any other number above 2147483647 is
    // refused.
    bool isTakenWide() const { return takenWide_; }
    void setTakenWide() { takenWide_ = true; }

    bool isSecret() const { return secret_; }
    void markSecret() { secret_ = true; }
    // The value as a message may show it: its text, kSecretShown for a
    // secret value, empty for a token without a value.
    string shownText() const;

private:
    unsigned short tokenId_;
    TokenValue* tokenValuePtr_;
    bool processedFlag_;
    bool strayAfter_ = false;
    bool signDropped_ = false;
    bool dashed_ = false;
    bool takenWide_ = false;
    bool secret_ = false;
};

#endif
