#include "FileIOLibStdC.h"

#include "FileHandleLibStdC.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::FILE* streamOf(FileHandle* fHandle) {
    FileHandleLibStdC* h = dynamic_cast<FileHandleLibStdC*>(fHandle);
    return h != nullptr ? h->getFp() : nullptr;
}

// Opens `fName` without following a symbolic link at its name and refuses
// anything but a regular file (`*notRegular` then set when given). A file
// opened for writing must have no other name: a hard link planted under the
// name would lead the writes to another file. `shared`: the file lives in a
// directory others can write to, so it must also be the running user's own
// file with no other name, whatever the mode; a new file is then created
// 0600.
FileHandle* openFixedName(char const* fName, char const* mode, bool shared, bool* notRegular) {
    if (notRegular != nullptr) {
        *notRegular = false;
    }
    if (fName == nullptr || mode == nullptr) {
        return nullptr;
    }
    bool update = std::strchr(mode, '+') != nullptr;
    int flags;
    switch (mode[0]) {
        case 'r':
            flags = update ? O_RDWR : O_RDONLY;
            break;
        case 'w':
            flags = (update ? O_RDWR : O_WRONLY) | O_CREAT;
            break;
        case 'a':
            flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
            break;
        default:
            return nullptr;
    }
    const bool writing = mode[0] != 'r' || update;
    mode_t createMode = shared ? (S_IRUSR | S_IWUSR) : (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    // O_NONBLOCK keeps a planted FIFO from blocking the open; it is refused
    // below like every other file that is not a regular file.
    int fd = ::open(fName, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, createMode);
    if (fd < 0) {
        // A link at the name, or a FIFO without a reader, cannot be opened
        // at all; what is there tells which refusal it was.
        struct stat there;
        if (notRegular != nullptr && ::lstat(fName, &there) == 0 && !S_ISREG(there.st_mode)) {
            *notRegular = true;
        }
        return nullptr;
    }
    struct stat st;
    bool accepted = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!accepted && notRegular != nullptr) {
        *notRegular = true;
    }
    if (accepted && (shared || writing)) {
        accepted = st.st_nlink == 1;
    }
    if (accepted && shared) {
        accepted = st.st_uid == ::geteuid();
    }
    if (!accepted) {
        ::close(fd);
        return nullptr;
    }
    // A "w" file is emptied only once it is known to be acceptable.
    if (mode[0] == 'w' && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    int fl = ::fcntl(fd, F_GETFL);
    if (fl != -1) {
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    }
    char const* streamMode =
        mode[0] == 'r' ? (update ? "r+" : "r") : (mode[0] == 'a' ? (update ? "a+" : "a") : (update ? "r+" : "w"));
    std::FILE* fp = ::fdopen(fd, streamMode);
    if (fp == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return new FileHandleLibStdC(fp);
}

}  // namespace

FileHandle* FileIOLibStdC::fopen(char const* fName, char const* mode) {
    if (fName == nullptr || mode == nullptr) {
        return nullptr;
    }
    std::FILE* fp = std::fopen(fName, mode);
    if (fp == nullptr) {
        return nullptr;
    }
    return new FileHandleLibStdC(fp);
}

FileHandle* FileIOLibStdC::fopenPrivate(char const* fName, char const* mode) {
    return openFixedName(fName, mode, true, nullptr);
}

FileHandle* FileIOLibStdC::fopenNoFollow(char const* fName, char const* mode, bool* notRegular) {
    return openFixedName(fName, mode, false, notRegular);
}

int FileIOLibStdC::fclose(FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    int rc = fp != nullptr ? std::fclose(fp) : EOF;
    delete fHandle;
    return rc;
}

std::size_t FileIOLibStdC::fread(void* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::fread(ptr, size, nitems, fp) : 0;
}

std::size_t FileIOLibStdC::fwrite(void const* ptr, std::size_t size, std::size_t nitems, FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::fwrite(ptr, size, nitems, fp) : 0;
}

int FileIOLibStdC::fseek(FileHandle* fHandle, long offset, int whence) {
    std::FILE* fp = streamOf(fHandle);
    if (fp == nullptr) {
        return -1;
    }
    if (whence == kSeekStart) {
        whence = SEEK_SET;
    } else if (whence == kSeekEnd) {
        whence = SEEK_END;
    }
    return std::fseek(fp, offset, whence);
}

long FileIOLibStdC::ftell(FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::ftell(fp) : -1L;
}

int FileIOLibStdC::fprintf(FileHandle* fHandle, char const* format, ...) {
    va_list ap;
    va_start(ap, format);
    int rc = vfprintf(fHandle, format, ap);
    va_end(ap);
    return rc;
}

int FileIOLibStdC::vfprintf(FileHandle* fHandle, char const* format, std::va_list ap) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::vfprintf(fp, format, ap) : -1;
}

char* FileIOLibStdC::fgets(char* str, int num, FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::fgets(str, num, fp) : nullptr;
}

int FileIOLibStdC::ferror(FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::ferror(fp) : 1;
}

int FileIOLibStdC::fflush(FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::fflush(fp) : EOF;
}

int FileIOLibStdC::fscanf(FileHandle* fHandle, char const* format, ...) {
    va_list ap;
    va_start(ap, format);
    int rc = vfscanf_(fHandle, format, ap);
    va_end(ap);
    return rc;
}

int FileIOLibStdC::feof(FileHandle* fHandle) {
    std::FILE* fp = streamOf(fHandle);
    return fp != nullptr ? std::feof(fp) : 1;
}

int FileIOLibStdC::remove(char const* path) { return std::remove(path); }

int FileIOLibStdC::rename(char const* afilename, char const* newname) { return std::rename(afilename, newname); }

int vfscanf_(FileHandle* fHandle, char const* format, std::va_list ap) {
    FileHandleLibStdC* h = dynamic_cast<FileHandleLibStdC*>(fHandle);
    if (h == nullptr || h->getFp() == nullptr) {
        return EOF;
    }
    return std::vfscanf(h->getFp(), format, ap);
}
