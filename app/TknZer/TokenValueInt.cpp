#include "TokenValueInt.h"

#include <cstdio>

TokenValueInt::TokenValueInt(int value) : value_(value) {}

TokenValueInt::~TokenValueInt() {}

int TokenValueInt::getValue() const { return value_; }

string TokenValueInt::toString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value_);
    return string(buf);
}
