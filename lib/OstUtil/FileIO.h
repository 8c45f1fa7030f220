#ifndef BREVANT_FILEIO_H
#define BREVANT_FILEIO_H

// The file layer. Every operation behaves as the C library function of the
// same name; fseek takes -2 for "from the start" and -1 for "from the end"
// (other whence values are passed on unchanged).

#include "FileHandle.h"

#include <cstdarg>
#include <cstddef>

class FileIO {
public:
    static constexpr int kSeekStart = -2;
    static constexpr int kSeekEnd = -1;

    // The single file layer (a FileIOLibStdC), never null.
    static FileIO* getInstance();

    virtual ~FileIO() = default;

    // New handle owned by the caller (give it back with fclose), or null.
    virtual FileHandle* fopen(char const* fName, char const* mode) = 0;
    // Opens a file with a fixed name in a shared directory such as /tmp:
    // symbolic links are not followed, a new file is created with mode
    // 0600, and anything but a regular file of the running user with a
    // single link is refused (null). Modes: "r", "w", "a" (optionally with
    // "+" and "b").
    virtual FileHandle* fopenPrivate(char const* fName, char const* mode) = 0;
    // Opens a file by a name it was given (a fixed name in the working
    // directory, or one the user named) without following a symbolic link
    // at the name and without waiting on a FIFO; anything but a regular file
    // is refused (null, and `*notRegular` set when given), and so is, for
    // writing, a file with more than one link, whose other name would then
    // be written through. A new file gets the usual permissions. Modes as
    // fopenPrivate.
    virtual FileHandle* fopenNoFollow(char const* fName, char const* mode, bool* notRegular = nullptr) = 0;
    // fopenPrivate when `privateFile`, else fopenNoFollow: how a log or
    // print file is opened. Neither follows a link, so a name the user gave
    // cannot lead the writes to another file.
    FileHandle* fopenByRules(char const* fName, char const* mode, bool privateFile);
    // Whether something is at `fName` that fopenNoFollow refuses to write
    // to: a symbolic link, anything but a regular file, or a regular file
    // with a second name. False when nothing is there (it would be created).
    static bool refusesForWriting(char const* fName);
    // Why no file can be made at `fName` when nothing is there yet (an errno
    // value: a missing or unwritable directory, a name too long), 0 when
    // something is there or it can be created.
    static int creationError(char const* fName);
    // Why the file at `fName` cannot take a run's writes when one is there
    // (an errno value: a file this run may not write, by the rights of the
    // process or of the user who started it, or a file on a read-only file
    // system), 0 when nothing is there or it can be written. Nothing is
    // written, and the file is not created.
    static int writeError(char const* fName);
    // Whether `fName`, there or not yet, lies among the kernel's own files
    // (kernelFileTrees(), after the links of its directory are resolved):
    // such a file takes lines as requests to the kernel, not as a log.
    static bool isKernelFile(char const* fName);
    virtual int fclose(FileHandle* fHandle) = 0;
    virtual std::size_t fread(void* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) = 0;
    virtual std::size_t fwrite(void const* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) = 0;
    virtual int fseek(FileHandle* fHandle, long offset, int whence) = 0;
    virtual long ftell(FileHandle* fHandle) = 0;
    virtual int fprintf(FileHandle* fHandle, char const* format, ...) = 0;
    virtual int vfprintf(FileHandle* fHandle, char const* format, std::va_list ap) = 0;
    virtual char* fgets(char* str, int num, FileHandle* fHandle) = 0;
    virtual int ferror(FileHandle* fHandle) = 0;
    virtual int fflush(FileHandle* fHandle) = 0;
    virtual int fscanf(FileHandle* fHandle, char const* format, ...) = 0;
    virtual int feof(FileHandle* fHandle) = 0;
    virtual int remove(char const* path) = 0;
    virtual int rename(char const* afilename, char const* newname) = 0;
};

#endif
