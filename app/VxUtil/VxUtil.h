#ifndef BREVANT_VXUTIL_H
#define BREVANT_VXUTIL_H

// Print, log and error functions used by every module.

#include <string>

#include "FileHandle.h"
#include "FileLogger.h"
#include "OstString.h"
#include "VxError.h"
#include "VxPrint.h"

// ---- printing ---------------------------------------------------------

// Prints catalogue message mesgId formatted printf-style with the
// arguments; an id without text prints nothing.
void PRINT_MESSAGE(unsigned int mesgId, ...);
// Writes catalogue message mesgId formatted with the arguments into the
// open file fp (not to the screen, not to the print file). Returns 0, or
// -1 when the write fails; an id without text writes nothing (0).
int FPRINT_MESSAGE(FileHandle* fp, unsigned int mesgId, ...);
// Appends to `text` what PRINT_MESSAGE(mesgId, ...) would print (up to a
// zero byte of it); an id without text appends nothing. For printers that
// make a whole line of several messages and print it at once.
void APPEND_MESSAGE(std::string& text, unsigned int mesgId, ...);
// Prints a ready text through the print object.
void VX_PRINT(string const& printString);
void ENABLE_FILE_OUTPUT();
void DISABLE_FILE_OUTPUT();
void DISABLE_SCREEN_OUTPUT();

// Records the application error number and prints its text formatted with
// the arguments (no line break added); an empty text prints nothing.
void SET_PRINT_ERROR(int errorNumber, ...);

// ---- application log --------------------------------------------------

// Log options: 0 normal, 1 rewrite (the log is emptied once, at its first
// entry of the run), 2 no logging.
enum { LOG_OPTION_NORMAL = 0, LOG_OPTION_REWRITE = 1, LOG_OPTION_NONE = 2 };

// Writes logMsg when the option is not 2 and logLevel reaches the level.
void VXAPPLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
              string const& logMsg);
// Writes the application-log text appLogId formatted with the arguments.
void VXAPPLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
              unsigned int appLogId, ...);
// Writes the failure of the firmware command `opcode` with its status to the
// application log at error level: "TDX opcode 0x... returned with error code
// 0x..." (a debug text; the application-log texts of the same number name
// the successes of commands).
void VXAPPLOG_FW_FAILURE(char const* fileName, int lineNumber, unsigned int opcode, int status);
// Writes logMsg to the application log and prints it.
void VXAPPLOG_AND_PRINT(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
                        string const& logMsg);
void VXAPPLOG_SET_OPTION(unsigned char logOption);
void VXAPPLOG_SET_FILE_NAME(string const& logFileName);
FileLogger& VXAPPLOG_GET_LOGGER();

// ---- debug log --------------------------------------------------------

// Writes the debug text debugLogId formatted with the arguments.
void VXLOG(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
           unsigned int debugLogId, ...);
void VXLOG_SET_LEVEL(unsigned char logLevel);
void VXLOG_SET_OPTION(unsigned char logOption);
void VXLOG_SET_FILE_NAME(string const& logFileName);
FileLogger& VXLOG_GET_LOGGER();

// Both logs as at the start of a process: built-in file, level and option
// (for a caller that runs several commands in one process).
void VXLOG_RESET_ALL();

#endif
