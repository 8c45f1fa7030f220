#include "FileIO.h"

#include "FileIOLibStdC.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

FileIO* FileIO::getInstance() {
    static FileIOLibStdC instance;
    return &instance;
}

FileHandle* FileIO::fopenByRules(char const* fName, char const* mode, bool privateFile) {
    return privateFile ? fopenPrivate(fName, mode) : fopenNoFollow(fName, mode);
}

bool FileIO::refusesForWriting(char const* fName) {
    struct stat st;
    if (fName == nullptr || ::lstat(fName, &st) != 0) {
        return false;
    }
    return !S_ISREG(st.st_mode) || st.st_nlink != 1;
}

int FileIO::creationError(char const* fName) {
    if (fName == nullptr || *fName == '\0') return ENOENT;
    struct stat st;
    if (::lstat(fName, &st) == 0) return 0;
    if (errno != ENOENT) return errno;
    // Nothing at the name: its directory must be one this run may add to.
    const std::string name(fName);
    const std::string::size_type slash = name.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    if (::stat(dir.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return errno;
    return 0;
}
