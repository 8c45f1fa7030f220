/*
 * Base for loggers: it keeps a module number, a level threshold and the shared name tables, and
 * leaves the output to a subclass's writeLog.
 */
#ifndef BREVANT_LOGGER_H
#define BREVANT_LOGGER_H

#include "OstString.h"

class OstrelLog;

// Levels and the module number this program logs with.
enum {
    LOG_LEVEL_DEBUG = 0,
    LOG_LEVEL_INFO = 1,
    LOG_LEVEL_WARNING = 2,
    LOG_LEVEL_ERROR = 3,
    LOG_LEVEL_FATAL = 4,
    LOG_MODULE_VERBIX = 3
};

class Logger {
public:
    Logger(unsigned char moduleId, unsigned char logLevel);
    virtual ~Logger() = default;

    // FileLogger drops messages with logLevel below logLevel_: a threshold of 2 keeps warnings,
    // errors and fatals.
    virtual void writeLog(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
                          string const& message) = 0;

    void setLogLevel(unsigned char logLevel) { logLevel_ = logLevel; }
    unsigned char getLogLevel() const { return logLevel_; }
    unsigned char getModuleId() const { return moduleId_; }

protected:
    unsigned char moduleId_;
    unsigned char logLevel_;
    OstrelLog* ostrelLogPtr_;
};

#endif
