// The application log and the debug log.

#include "VxUtil.h"

#include "HostPlatform.h"
#include "VerbixDebugStrings.h"
#include "VxAppLogDebugStrings.h"
#include "VxFormat.h"

#include <cstdarg>
#include <string>

namespace {

// One log's writer with its option. The level lives in the logger, the option here, and the log
// functions test both before they write.
struct LogState {
    LogState(char const* path) : logger(string(path), LOG_MODULE_VERBIX, LOG_LEVEL_DEBUG), option(LOG_OPTION_NORMAL) {
        logger.setPrivateFile(hostPlatform().privateLogFiles);
    }
    FileLogger logger;
    int option;
};

// Built at the first call and the same object from then on, so settings made before the first
// entry apply to it.
LogState& appLog() {
    static LogState state(hostPlatform().appLogFile);
    return state;
}

// Separate from appLog(), so that file, level and option can differ between the two logs.
LogState& debugLog() {
    static LogState state(hostPlatform().debugLogFile);
    return state;
}

// The debug text of a failed firmware command: its opcode and status.
unsigned short const kFwFailureText = 0x0301;

// A value above 2 counts as no logging: 7 becomes LOG_OPTION_NONE.
unsigned char clampOption(unsigned char logOption) {
    return logOption > LOG_OPTION_NONE ? static_cast<unsigned char>(LOG_OPTION_NONE) : logOption;
}

}  // namespace

void VXAPPLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
              string const& logMsg) {
    LogState& s = appLog();
    if (s.option == LOG_OPTION_NONE || logLevel < s.logger.getLogLevel()) {
        return;
    }
    s.logger.writeLog(fileName, lineNumber, moduleId, logLevel, logMsg);
}

void VXAPPLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
              unsigned int appLogId, ...) {
    LogState& s = appLog();
    // Tested before the lookup, so that a suppressed entry costs no formatting.
    if (s.option == LOG_OPTION_NONE || logLevel < s.logger.getLogLevel()) {
        return;
    }
    string const& text = GET_APPLOG_DEBUG_STRING(appLogId);
    if (text.length() == 0) {
        return;
    }
    std::va_list ap;
    va_start(ap, appLogId);
    std::string formatted = vxVFormat(text.c_str(), ap);
    va_end(ap);
    // The conversion goes through a C string, so the entry ends at the first zero byte of the
    // formatted text.
    s.logger.writeLog(fileName, lineNumber, moduleId, logLevel, string(formatted.c_str()));
}

void VXAPPLOG_FW_FAILURE(char const* fileName, int lineNumber, unsigned int opcode, int status) {
    LogState& s = appLog();
    // The level of this entry is fixed, so it is dropped only when logging is off or the logger's
    // level is above error.
    if (s.option == LOG_OPTION_NONE || LOG_LEVEL_ERROR < s.logger.getLogLevel()) {
        return;
    }
    string const& text = GET_DEBUG_STRING(kFwFailureText);
    // Passed as unsigned to suit a hexadecimal conversion: with a 32-bit int, a status of -1
    // arrives as 0xFFFFFFFF.
    std::string formatted = vxFormat(text.c_str(), opcode, static_cast<unsigned int>(status));
    s.logger.writeLog(fileName, lineNumber, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR, string(formatted.c_str()));
}

// The log's option and level hold back only the entry; the text is printed in either case.
void VXAPPLOG_AND_PRINT(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
                        string const& logMsg) {
    VXAPPLOG(fileName, lineNumber, moduleId, logLevel, logMsg);
    VX_PRINT(logMsg);
}

void VXAPPLOG_SET_OPTION(unsigned char logOption) {
    LogState& s = appLog();
    s.option = clampOption(logOption);
    // Only the rewrite option touches the file mode; VXLOG_RESET_ALL is what sets append again.
    if (s.option == LOG_OPTION_REWRITE) {
        s.logger.setLogFileMode(FileLogger::kModeRewrite);
    }
}

void VXAPPLOG_SET_FILE_NAME(string const& logFileName) {
    FileLogger& logger = appLog().logger;
    logger.setLogFileName(logFileName);
    // Only the built-in name in /tmp is a private file; a name the user
    // chose follows no link either.
    bool builtIn = logFileName == string(hostPlatform().appLogFile);
    // Worked out anew for each name, so going back to the built-in name brings the platform's
    // private setting back too.
    logger.setPrivateFile(hostPlatform().privateLogFiles && builtIn);
}

FileLogger& VXAPPLOG_GET_LOGGER() { return appLog().logger; }

// Works as the VXAPPLOG overload that takes a text id, but with the debug log's own state and the
// debug texts.
void VXLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
           unsigned int debugLogId, ...) {
    LogState& s = debugLog();
    if (s.option == LOG_OPTION_NONE || logLevel < s.logger.getLogLevel()) {
        return;
    }
    string const& text = GET_DEBUG_STRING(debugLogId);
    if (text.length() == 0) {
        return;
    }
    std::va_list ap;
    va_start(ap, debugLogId);
    std::string formatted = vxVFormat(text.c_str(), ap);
    va_end(ap);
    s.logger.writeLog(fileName, lineNumber, moduleId, logLevel, string(formatted.c_str()));
}

void VXLOG_SET_LEVEL(unsigned char logLevel) {
    // A level above LOG_LEVEL_FATAL is lowered to it, so fatal entries still pass the level test
    // in VXLOG; silencing them takes LOG_OPTION_NONE.
    debugLog().logger.setLogLevel(logLevel > LOG_LEVEL_FATAL ? static_cast<unsigned char>(LOG_LEVEL_FATAL) : logLevel);
}

void VXLOG_SET_OPTION(unsigned char logOption) {
    LogState& s = debugLog();
    s.option = clampOption(logOption);
    if (s.option == LOG_OPTION_REWRITE) {
        s.logger.setLogFileMode(FileLogger::kModeRewrite);
    }
}

void VXLOG_SET_FILE_NAME(string const& logFileName) {
    FileLogger& logger = debugLog().logger;
    logger.setLogFileName(logFileName);
    bool builtIn = logFileName == string(hostPlatform().debugLogFile);
    logger.setPrivateFile(hostPlatform().privateLogFiles && builtIn);
}

FileLogger& VXLOG_GET_LOGGER() { return debugLog().logger; }

void VXLOG_RESET_ALL() {
    // Asking for both states also creates a log that has not been used yet, so the reset needs no
    // earlier call.
    for (LogState* s : {&appLog(), &debugLog()}) {
        const char* path = s == &appLog() ? hostPlatform().appLogFile : hostPlatform().debugLogFile;
        s->logger.setLogFileName(string(path));
        s->logger.setLogFileMode(FileLogger::kModeAppend);
        s->logger.setLogLevel(LOG_LEVEL_DEBUG);
        s->logger.setPrivateFile(hostPlatform().privateLogFiles);
        s->option = LOG_OPTION_NORMAL;
    }
    // A static call that serves both loggers, hence outside the loop.
    FileLogger::resetRewrittenFiles();
}
