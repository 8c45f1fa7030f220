#include "Arena32.h"

#include <cstring>
#include <sys/mman.h>

namespace {
#ifdef MAP_32BIT
const int kLowFlag = MAP_32BIT;  // the kernel places the block in the low 2 GiB
#else
const int kLowFlag = 0;  // no such request here: whatever comes back is checked
#endif

// Blocks grow in steps of this many bytes, so that a run whose commands
// move slightly different amounts maps once.
const std::size_t kStep = 64 * 1024;
}  // namespace

Arena32::Arena32() : base_(nullptr), mapped_(0) {}

Arena32::~Arena32() { release(); }

void Arena32::release() {
    if (base_) ::munmap(base_, mapped_);
    base_ = nullptr;
    mapped_ = 0;
}

bool Arena32::acquire(std::size_t size) {
    std::size_t len = size ? size : 1;
    if (base_ && len <= mapped_) {
        std::memset(base_, 0, len);
        return true;
    }
    release();
    if (len > 0xFFFFFFFFu) return false;
    std::size_t rounded = (len + kStep - 1) / kStep * kStep;
    void* p = ::mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | kLowFlag, -1, 0);
    if (p == MAP_FAILED) return false;
    if (!fits32(p, rounded)) {
        ::munmap(p, rounded);
        return false;
    }
    base_ = static_cast<std::uint8_t*>(p);  // anonymous mappings start zeroed
    mapped_ = rounded;
    return true;
}

std::uint32_t Arena32::address(std::size_t offset) const {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(base_) + offset);
}

bool Arena32::fits32(const void* p, std::size_t size) {
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
    return a <= 0xFFFFFFFFu && size <= 0x100000000u - a;
}
