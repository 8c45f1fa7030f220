// Text value of a keyword or value token; holds its own copy of the text.
#ifndef BREVANT_TOKENVALUESTR_H
#define BREVANT_TOKENVALUESTR_H

#include "TokenValue.h"

class TokenValueStr : public TokenValue {
public:
    explicit TokenValueStr(const string& value);
    ~TokenValueStr() override;

    // The stored text.
    string& getValue();
    const string& getValue() const;
    // A copy of the stored text.
    string toString() const override;

private:
    string value_;
};

#endif
