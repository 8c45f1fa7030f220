#include "FileIO.h"

#include "FileIOLibStdC.h"
#include "KernelFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The directory part of a name ("." for a bare name).
std::string directoryOf(const std::string& name) {
    const std::string::size_type slash = name.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
}

}  // namespace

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
    const std::string dir = directoryOf(fName);
    if (::stat(dir.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return errno;
    return 0;
}

int FileIO::writeError(char const* fName) {
    struct stat st;
    if (fName == nullptr || ::lstat(fName, &st) != 0) return 0;
    // Opened by the one opener of the files a user names, as the writes
    // open it (no link followed, a regular file only), appending so that
    // nothing in it changes.
    errno = 0;
    FileHandle* fh = getInstance()->fopenNoFollow(fName, "a");
    if (fh == nullptr) return errno != 0 ? errno : EINVAL;
    getInstance()->fclose(fh);
    // A run with the rights of another user (set-user-id) writes only what
    // the user who started it may write.
    if (::access(fName, W_OK) != 0) return errno;
    return 0;
}

bool FileIO::isKernelFile(char const* fName) {
    if (fName == nullptr || *fName == '\0') return false;
    char resolved[PATH_MAX];
    if (::realpath(directoryOf(fName).c_str(), resolved) == nullptr) return false;
    const std::string dir(resolved);
    for (const char* const* tree = kernelFileTrees(); *tree != nullptr; ++tree) {
        const std::size_t n = std::strlen(*tree);
        if (dir.compare(0, n, *tree) == 0 && (dir.size() == n || dir[n] == '/')) return true;
    }
    return false;
}
