#ifndef BREVANT_VERBIXERRORSTRINGS_H
#define BREVANT_VERBIXERRORSTRINGS_H

#include "OstString.h"

// Application error texts: code = module (high byte, 0-7) * 256 + index
// (low byte, 0-31). Unknown codes give an empty text.
class VerbixErrorStrings {
public:
    virtual ~VerbixErrorStrings() = default;
    static string const& getErrorString(short errorNumber);
};

#endif
