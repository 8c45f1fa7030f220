/*
 * Ties every logger to the one shared OstrelLog name table.
 */
#include "Logger.h"

#include "OstrelLog.h"

Logger::Logger(unsigned char moduleId, unsigned char logLevel)
    : moduleId_(moduleId), logLevel_(logLevel), ostrelLogPtr_(OstrelLog::getInstance()) {}
