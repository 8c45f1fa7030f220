/*
 * Wraps each stream it opens in a heap-allocated handle, which the other handle calls cast back to
 * reach the stream; a null handle gives an error value, or a zero count from fread and fwrite.
 */
#ifndef BREVANT_FILEIOLIBSTDC_H
#define BREVANT_FILEIOLIBSTDC_H

// The file layer over the C standard I/O library.

#include "FileIO.h"

#include <cstdarg>

class FileIOLibStdC : public FileIO {
public:
    FileHandle* fopen(char const* fName, char const* mode) override;
    FileHandle* fopenPrivate(char const* fName, char const* mode) override;
    // A file refused for having a second hard link leaves *notRegular false.
    FileHandle* fopenNoFollow(char const* fName, char const* mode, bool* notRegular = nullptr) override;
    // Deletes the handle even when closing fails, so it must not be used again.
    int fclose(FileHandle* fHandle) override;
    std::size_t fread(void* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) override;
    std::size_t fwrite(void const* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) override;
    int fseek(FileHandle* fHandle, long offset, int whence) override;
    long ftell(FileHandle* fHandle) override;
    int fprintf(FileHandle* fHandle, char const* format, ...) override;
    int vfprintf(FileHandle* fHandle, char const* format, std::va_list ap) override;
    char* fgets(char* str, int num, FileHandle* fHandle) override;
    int ferror(FileHandle* fHandle) override;
    int fflush(FileHandle* fHandle) override;
    int fscanf(FileHandle* fHandle, char const* format, ...) override;
    // Gives 1 without a stream, so a loop reading until the end stops.
    int feof(FileHandle* fHandle) override;
    int remove(char const* path) override;
    int rename(char const* afilename, char const* newname) override;
};

// vfscanf on the handle's stream.
int vfscanf_(FileHandle* fHandle, char const* format, std::va_list ap);

#endif
