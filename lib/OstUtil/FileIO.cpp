#include "FileIO.h"

#include "FileIOLibStdC.h"

FileIO* FileIO::getInstance() {
    static FileIOLibStdC instance;
    return &instance;
}

FileHandle* FileIO::fopenByRules(char const* fName, char const* mode, bool privateFile, bool noFollow) {
    if (privateFile) {
        return fopenPrivate(fName, mode);
    }
    return noFollow ? fopenNoFollow(fName, mode) : fopen(fName, mode);
}
