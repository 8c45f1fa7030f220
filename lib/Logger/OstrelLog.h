#ifndef BREVANT_OSTRELLOG_H
#define BREVANT_OSTRELLOG_H

#include "OstString.h"

// Module and level names written into log lines.
class OstrelLog {
public:
    static constexpr unsigned char kModuleCount = 8;
    static constexpr unsigned char kLevelCount = 5;

    static OstrelLog* getInstance();
    virtual ~OstrelLog() = default;

    // Numbers above 7 give "Unknown Module".
    string const& getModuleName(unsigned char moduleId) const;
    // Levels above 4 give "Fatal".
    string const& getLevelName(unsigned char logLevel) const;

private:
    OstrelLog();
    string logModuleName_[kModuleCount];
    string logLevelName_[kLevelCount];
};

#endif
