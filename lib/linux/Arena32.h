// A block of memory below 4 GiB, for everything the controller-access
// library is given a 32-bit address of. The library packets carry 32-bit
// addresses; data is copied into such a block before a call and back after.
// One block serves a whole run: it is mapped at the first use, grown when a
// command needs more, and unmapped when its owner goes.
#ifndef ARENA32_H
#define ARENA32_H

#include <cstddef>
#include <cstdint>

class Arena32 {
public:
    Arena32();
    ~Arena32();

    Arena32(const Arena32&) = delete;
    Arena32& operator=(const Arena32&) = delete;

    // Makes the block at least `size` bytes long and zeroes its first `size`
    // bytes; false (and no block) when none below 4 GiB could be had.
    bool acquire(std::size_t size);

    std::uint8_t* data() const { return base_; }
    // The 32-bit address of byte `offset` of the block.
    std::uint32_t address(std::size_t offset = 0) const;

    // True when [p, p + size) lies below 4 GiB.
    static bool fits32(const void* p, std::size_t size);

private:
    void release();

    std::uint8_t* base_;
    std::size_t mapped_;
};

#endif
