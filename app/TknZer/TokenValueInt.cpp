/*
 * Keeps a number in three forms: an int capped at INT_MAX, a wide unsigned value and a text.
 */
#include "TokenValueInt.h"

#include <climits>
#include <cstdio>

// A negative value gives typed_ 0, while typedText_ keeps the sign.
TokenValueInt::TokenValueInt(int value)
    : value_(value), typed_(value < 0 ? 0u : static_cast<unsigned long long>(value)) {
    typedText_ = toString();
}

TokenValueInt::TokenValueInt(const std::string& digits) : value_(0), typed_(0) {
    // The last digit always stays, so "000" becomes "0".
    std::size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == '0') ++first;
    for (std::size_t i = first; i < digits.size(); ++i) {
        const unsigned d = static_cast<unsigned>(digits[i] - '0');
        // Tested before multiplying, because typed_ * 10 + d could wrap around.
        if (typed_ > (ULLONG_MAX - d) / 10u) {
            typed_ = ULLONG_MAX;
            break;
        }
        typed_ = typed_ * 10u + d;
    }
    value_ = typed_ > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(typed_);
    typedText_ = string(digits.substr(first).c_str());
}

TokenValueInt::~TokenValueInt() {}

int TokenValueInt::getValue() const { return value_; }

string TokenValueInt::toString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value_);
    return string(buf);
}
