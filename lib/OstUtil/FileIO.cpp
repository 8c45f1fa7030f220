#include "FileIO.h"

#include "FileIOLibStdC.h"

FileIO* FileIO::getInstance() {
    static FileIOLibStdC instance;
    return &instance;
}
