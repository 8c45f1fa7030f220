// Integer value of a number token (id TOKEN_NUMBER).
#ifndef BREVANT_TOKENVALUEINT_H
#define BREVANT_TOKENVALUEINT_H

#include "TokenValue.h"

#include <string>

class TokenValueInt : public TokenValue {
public:
    explicit TokenValueInt(int value);
    // A number as typed: `digits` its decimal digits; the int value is the
    // number, or INT_MAX for one that an int does not hold.
    explicit TokenValueInt(const std::string& digits);
    ~TokenValueInt() override;

    int getValue() const;
    // The number as typed, up to ULLONG_MAX (which also stands for any
    // larger number).
    unsigned long long getTypedValue() const { return typed_; }
    // The digits as typed (leading zeros dropped), for messages.
    const string& getTypedText() const { return typedText_; }
    // The value formatted with "%d".
    string toString() const override;

private:
    int value_;
    unsigned long long typed_;
    string typedText_;
};

#endif
