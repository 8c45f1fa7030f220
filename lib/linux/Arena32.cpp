#include "Arena32.h"

#include <sys/mman.h>

namespace {
#ifdef MAP_32BIT
const int kLowFlag = MAP_32BIT;  // the kernel places the block in the low 2 GiB
#else
const int kLowFlag = 0;  // no such request here: whatever comes back is checked
#endif
}  // namespace

Arena32::Arena32(std::size_t size) : base_(nullptr), size_(size), mapped_(0) {
    std::size_t len = size ? size : 1;
    void* p = ::mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | kLowFlag, -1, 0);
    if (p == MAP_FAILED) return;
    if (!fits32(p, len)) {
        ::munmap(p, len);
        return;
    }
    base_ = static_cast<std::uint8_t*>(p);  // anonymous mappings start zeroed
    mapped_ = len;
}

Arena32::~Arena32() {
    if (base_) ::munmap(base_, mapped_);
}

std::uint32_t Arena32::address(std::size_t offset) const {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(base_) + offset);
}

bool Arena32::fits32(const void* p, std::size_t size) {
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
    return a <= 0xFFFFFFFFu && size <= 0x100000000u - a;
}
