/*
 * Fills the module and level name tables once, when the single instance is first requested, then
 * answers lookups by number with references into them.
 */
#include "OstrelLog.h"

OstrelLog::OstrelLog() {
    // Position is the module number: "Verbix" must stay at index 3 to match LOG_MODULE_VERBIX.
    static char const* const kModules[kModuleCount] = {"Ostrel Monitor", "Controller Mgmt", "Corvlib Wrapper",
                                                       "Verbix",         "Ostrel Log",      "Popup Log",
                                                       "Email Log",      "Unknown Module"};
    static char const* const kLevels[kLevelCount] = {"Debug", "Info", "Warning", "Error", "Fatal"};
    for (unsigned int i = 0; i < kModuleCount; ++i) {
        logModuleName_[i] = kModules[i];
    }
    for (unsigned int i = 0; i < kLevelCount; ++i) {
        logLevelName_[i] = kLevels[i];
    }
}

OstrelLog* OstrelLog::getInstance() {
    static OstrelLog instance;
    return &instance;
}

string const& OstrelLog::getModuleName(unsigned char moduleId) const {
    // Module 9 is clamped to index 7, so the catch-all name must stay last.
    return logModuleName_[moduleId < kModuleCount ? moduleId : kModuleCount - 1];
}

string const& OstrelLog::getLevelName(unsigned char logLevel) const {
    return logLevelName_[logLevel < kLevelCount ? logLevel : kLevelCount - 1];
}
