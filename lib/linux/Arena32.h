// A block of memory below 4 GiB, for everything the controller-access
// library is given a 32-bit address of. The library packets carry 32-bit
// addresses; data is copied into such a block before a call and back after.
#ifndef ARENA32_H
#define ARENA32_H

#include <cstddef>
#include <cstdint>

class Arena32 {
public:
    // A zeroed block of `size` bytes; ok() is false when none below 4 GiB
    // could be had.
    explicit Arena32(std::size_t size);
    ~Arena32();

    Arena32(const Arena32&) = delete;
    Arena32& operator=(const Arena32&) = delete;

    bool ok() const { return base_ != nullptr; }
    std::uint8_t* data() const { return base_; }
    std::size_t size() const { return size_; }
    // The 32-bit address of byte `offset` of the block.
    std::uint32_t address(std::size_t offset = 0) const;

    // True when [p, p + size) lies below 4 GiB.
    static bool fits32(const void* p, std::size_t size);

private:
    std::uint8_t* base_;
    std::size_t size_;
    std::size_t mapped_;
};

#endif
