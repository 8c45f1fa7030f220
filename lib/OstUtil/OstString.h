/*
 * Adds no state to apstring: constructors and assignments hand their argument to the base, and the
 * assignments are redeclared so that their result is string& rather than apstring&.
 */
#ifndef BREVANT_OSTSTRING_H
#define BREVANT_OSTSTRING_H

// The program's character string type.

#include "apstring.h"

class string : public apstring {
public:
    string() = default;
    string(char const* s) : apstring(s) {}
    string(apstring const& str) : apstring(str) {}
    string(string const& str) = default;
    ~string() override = default;

    string& operator=(string const& rhs) = default;
    string& operator=(char const* s) {
        apstring::operator=(s);
        return *this;
    }
    string& operator=(char ch) {
        apstring::operator=(ch);
        return *this;
    }
};

#endif
