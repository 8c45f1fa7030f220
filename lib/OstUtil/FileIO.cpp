#include "FileIO.h"

#include "FileIOLibStdC.h"

#include <sys/stat.h>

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
