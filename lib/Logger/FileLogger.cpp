#include "FileLogger.h"

#include "FileIO.h"
#include "OstrelLog.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths that rewrite mode has emptied in this run: each is emptied once,
// at its first entry, so a log shared by two loggers keeps both entries.
std::set<std::string>& rewrittenFiles() {
    static std::set<std::string> files;
    return files;
}

}  // namespace

FileLogger::FileLogger(string const& logFileName, unsigned char moduleId, unsigned char logLevel)
    : Logger(moduleId, logLevel), logFileName_(logFileName), mode_(kModeAppend), privateFile_(false) {}

void FileLogger::resetRewrittenFiles() { rewrittenFiles().clear(); }

long FileLogger::getFileSize() const {
    int fd = ::open(logFileName_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return -1;
    }
    struct stat st;
    long size = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        size = static_cast<long>(st.st_size);
    }
    ::close(fd);
    return size;
}

void FileLogger::rotate() {
    FileIO* io = FileIO::getInstance();
    string backup = logFileName_ + string(".1");
    errno = 0;
    if (io->remove(backup.c_str()) != 0 && errno != ENOENT) {
        // The old backup cannot be removed: keep writing to the live log
        // rather than losing it.
        return;
    }
    // When the rename fails the live log stays as it is.
    io->rename(logFileName_.c_str(), backup.c_str());
}

void FileLogger::writeLog(char const* fileName, int lineNumber, unsigned char moduleId, unsigned char logLevel,
                          string const& message) {
    if (logLevel < logLevel_ || message.length() == 0) {
        return;
    }

    std::time_t now = std::time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%02d/%02d/%04d %2.2d:%2.2d:%2.2d ", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);

    long size = getFileSize();
    if (size > 0x7FFFF) {
        rotate();
    }

    std::string path(logFileName_.c_str());
    bool rewrite = mode_ == kModeRewrite && rewrittenFiles().count(path) == 0;
    char const* mode = rewrite ? "w" : "a";
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopenByRules(path.c_str(), mode, privateFile_);
    if (fh == nullptr) {
        return;
    }
    if (rewrite) {
        rewrittenFiles().insert(path);
    }
    io->fprintf(fh, "%s (%s)(%s) %s %d : %s\n", stamp, ostrelLogPtr_->getModuleName(moduleId).c_str(),
                ostrelLogPtr_->getLevelName(logLevel).c_str(), fileName != nullptr ? fileName : "", lineNumber,
                message.c_str());
    io->fclose(fh);
}
