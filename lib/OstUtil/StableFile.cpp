/*
 * Takes a snapshot of the file's identity at open and compares against it after each read, so a
 * read succeeds only if descriptor and name still match. Reads use pread, which leaves the
 * stream's position alone. close() drops the handle and the snapshot together; open() starts with
 * it, so size() is 0 after a failed open.
 */
#include "StableFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "FileHandleLibStdC.h"
#include "FileIO.h"

namespace {

std::int64_t nanoseconds(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + static_cast<std::int64_t>(t.tv_nsec);
}

// Gives -1 for a null handle, for another kind of FileHandle and for one without a stream; callers
// take that as failure.
int descriptorOf(FileHandle* handle) {
    FileHandleLibStdC* h = dynamic_cast<FileHandleLibStdC*>(handle);
    return h != nullptr && h->getFp() != nullptr ? ::fileno(h->getFp()) : -1;
}

}  // namespace

StableFile::~StableFile() { close(); }

void StableFile::close() {
    if (handle_ != nullptr) {
        FileIO::getInstance()->fclose(handle_);
        handle_ = nullptr;
    }
    identity_ = Identity();
}

StableFile::OpenResult StableFile::open(const char* name) {
    close();
    if (name == nullptr) {
        return kCannotOpen;
    }
    bool notRegular = false;
    handle_ = FileIO::getInstance()->fopenNoFollow(name, "rb", &notRegular);
    if (handle_ == nullptr) {
        return notRegular ? kNotRegular : kCannotOpen;
    }
    name_ = name;
    // Without a snapshot later reads would have nothing to compare with, so the open fails as a
    // whole.
    if (!describeOpen(&identity_)) {
        close();
        return kCannotOpen;
    }
    return kOpened;
}

bool StableFile::describeOpen(Identity* out) const {
    const int fd = descriptorOf(handle_);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 0) {
        return false;
    }
    out->device = static_cast<std::uint64_t>(st.st_dev);
    out->inode = static_cast<std::uint64_t>(st.st_ino);
    out->size = static_cast<std::uint64_t>(st.st_size);
    out->modified = nanoseconds(st.st_mtim);
    out->changed = nanoseconds(st.st_ctim);
    return true;
}

bool StableFile::unchanged() const {
    Identity now;
    if (handle_ == nullptr || !describeOpen(&now) || !(now == identity_)) {
        return false;
    }
    // The name must still lead to the file that was opened.
    struct stat named;
    // lstat does not follow a link, so a symbolic link put at the name counts as a change even if
    // it leads to the same file.
    return ::lstat(name_.c_str(), &named) == 0 && static_cast<std::uint64_t>(named.st_dev) == identity_.device &&
           static_cast<std::uint64_t>(named.st_ino) == identity_.inode;
}

bool StableFile::read(std::uint64_t offset, void* buffer, std::size_t n) {
    const int fd = descriptorOf(handle_);
    // Subtracts instead of adding, so a huge n cannot wrap: with size 100 and offset 90, n = 11 is
    // refused.
    if (fd < 0 || offset > identity_.size || n > identity_.size - offset) {
        return false;
    }
    unsigned char* at = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd, at + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file ended before the size noted at open.
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    // Checked after the copy to catch a change made during it; on false the buffer may be filled
    // and must be discarded.
    return unchanged();
}
