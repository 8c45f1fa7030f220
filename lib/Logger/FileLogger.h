#ifndef BREVANT_FILELOGGER_H
#define BREVANT_FILELOGGER_H

// A log that appends time-stamped lines to a file and moves the file to
// "<path>.1" once it holds 512 KiB or more.

#include "Logger.h"

class FileLogger : public Logger {
public:
    static constexpr long kRotateSize = 0x80000;  // 524,288 bytes
    static constexpr int kModeAppend = 0;
    static constexpr int kModeRewrite = 1;  // empty the file once per run, then append

    FileLogger(string const& logFileName, unsigned char moduleId, unsigned char logLevel);

    void writeLog(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
                  string const& message) override;

    void setLogFileMode(int mode) { mode_ = mode; }
    int getLogFileMode() const { return mode_; }
    void setLogFileName(string const& logFileName) { logFileName_ = logFileName; }
    string const& getLogFileName() const { return logFileName_; }
    // Size of the file in bytes, or -1 when it cannot be opened or examined.
    long getFileSize() const;

    // Whether the log is a fixed-name file in a shared directory (no
    // symbolic links followed, created 0600, regular files only): on in
    // the Solaris build, whose logs live in /tmp.
    void setPrivateFile(bool privateFile) { privateFile_ = privateFile; }
    bool getPrivateFile() const { return privateFile_; }

    // Otherwise the log is opened by its name without following a symbolic
    // link at it, and only as a regular file with no second name: the
    // built-in names in the working directory and every name the user gives.

    // Forgets which files rewrite mode has already emptied in this run.
    static void resetRewrittenFiles();

private:
    void rotate();
    string logFileName_;
    int mode_;
    bool privateFile_;
};

#endif
