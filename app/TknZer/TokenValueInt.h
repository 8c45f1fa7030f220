// Integer value of a number token (id TOKEN_NUMBER).
#ifndef BREVANT_TOKENVALUEINT_H
#define BREVANT_TOKENVALUEINT_H

#include "TokenValue.h"

class TokenValueInt : public TokenValue {
public:
    explicit TokenValueInt(int value);
    ~TokenValueInt() override;

    int getValue() const;
    // The value formatted with "%d".
    string toString() const override;

private:
    int value_;
};

#endif
