/*
 * Declares lookup of debug-log texts by id, with an inline shorthand that passes the id unchanged
 * to the static method.
 */
#ifndef BREVANT_VERBIXDEBUGSTRINGS_H
#define BREVANT_VERBIXDEBUGSTRINGS_H

#include "OstString.h"

// Debug-log texts, addressed like the error texts.
class VerbixDebugStrings {
public:
    virtual ~VerbixDebugStrings() = default;
    static string const& getDebugString(unsigned short debugStringId);
};

inline string const& GET_DEBUG_STRING(unsigned short debugStringId) {
    return VerbixDebugStrings::getDebugString(debugStringId);
}

#endif
