// Abstract value of a command-line token: an integer or a text.
#ifndef BREVANT_TOKENVALUE_H
#define BREVANT_TOKENVALUE_H

#include "OstString.h"

class TokenValue {
public:
    TokenValue() = default;
    TokenValue(const TokenValue&) = delete;
    TokenValue& operator=(const TokenValue&) = delete;

    // Does nothing; kept so that every value kind shares the same operations.
    virtual void dummy();
    // The value as a new text.
    virtual string toString() const = 0;
    virtual ~TokenValue() = 0;
};

#endif
