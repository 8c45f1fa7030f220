// A file a command reads whole, opened once by the name it was given and
// read by offset through that one descriptor, so that what the command
// measured is what it reads. The open goes through the file layer's
// no-follow opener (no link followed at the name, no wait on a FIFO,
// regular files only). Any change made to the file while it is open (it
// shrinks or grows, it is written in place, another file is put in its
// place) makes the reads fail, so that a command never hands on a mixture.
#ifndef BREVANT_STABLEFILE_H
#define BREVANT_STABLEFILE_H

#include <cstddef>
#include <cstdint>
#include <string>

class FileHandle;

class StableFile {
public:
    enum OpenResult { kOpened = 0, kCannotOpen, kNotRegular };

    StableFile() = default;
    ~StableFile();
    StableFile(const StableFile&) = delete;
    StableFile& operator=(const StableFile&) = delete;

    // Opens `name` for reading (a file already open is closed first).
    OpenResult open(const char* name);
    bool isOpen() const { return handle_ != nullptr; }
    // The length, from the open descriptor: the full 64-bit size.
    std::uint64_t size() const { return identity_.size; }

    // Reads exactly `n` bytes at `offset`: false when fewer came or the
    // file is no longer as it was opened.
    bool read(std::uint64_t offset, void* buffer, std::size_t n);
    // Whether the file is still as it was opened: the same length and
    // modification and change times, and the name still leads to it.
    bool unchanged() const;

private:
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t size = 0;
        std::int64_t modified = 0;  // nanoseconds
        std::int64_t changed = 0;   // nanoseconds
        bool operator==(const Identity& o) const {
            return device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
                   changed == o.changed;
        }
    };
    // Of the open descriptor; false when it cannot be examined.
    bool describeOpen(Identity* out) const;
    void close();

    FileHandle* handle_ = nullptr;
    std::string name_;
    Identity identity_;
};

#endif
