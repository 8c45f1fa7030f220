/*
 * Carries a stdio stream behind the FileHandle type.
 */
#ifndef BREVANT_FILEHANDLELIBSTDC_H
#define BREVANT_FILEHANDLELIBSTDC_H

#include "FileHandle.h"

#include <cstdio>

class FileHandleLibStdC : public FileHandle {
public:
    explicit FileHandleLibStdC(std::FILE* fp = nullptr) : _fp(fp) {}
    /* Does not close the stream; deleting the handle alone leaves _fp open. */
    ~FileHandleLibStdC() override = default;

    std::FILE* getFp() const { return _fp; }
    void setFp(std::FILE* fp) { _fp = fp; }

private:
    std::FILE* _fp;
};

#endif
