/*
 * Declares lookup of application-log texts by id; the inline function just forwards to the static
 * method, so callers need no object.
 */
#ifndef BREVANT_VXAPPLOGDEBUGSTRINGS_H
#define BREVANT_VXAPPLOGDEBUGSTRINGS_H

#include "OstString.h"

// Application-log texts, addressed like the error texts.
class VxAppLogDebugStrings {
public:
    virtual ~VxAppLogDebugStrings() = default;
    static string const& getDebugString(unsigned short debugStringId);
};

inline string const& GET_APPLOG_DEBUG_STRING(unsigned short debugStringId) {
    return VxAppLogDebugStrings::getDebugString(debugStringId);
}

#endif
