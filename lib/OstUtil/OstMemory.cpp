#include "OstMemory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

unsigned char __do_out_of_memory_print__ = 1;

void* ostAllocate(std::size_t size, void* (*rawAlloc)(std::size_t)) noexcept {
    if (size == 0) {
        size = 1;  // every allocation yields a distinct pointer
    }
    void* mem = rawAlloc != nullptr ? rawAlloc(size) : std::malloc(size);
    if (mem == nullptr && __do_out_of_memory_print__ != 0) {
        std::puts("!!! SYSTEM IS OUT OF MEMORY !!!");
    }
    return mem;
}

void ostRelease(void* mem) noexcept {
    if (mem != nullptr) {
        std::free(mem);
    }
}

// The global allocation functions. AddressSanitizer supplies its own
// operator new/delete to track heap misuse, so the replacement is left out
// of sanitizer builds (the sanitizer then reports exhaustion itself).
#if !defined(__SANITIZE_ADDRESS__)

namespace {

// A plain new-expression may not yield null (the compiler constructs into
// the result without a test), so exhaustion there ends the run after the
// message; new (std::nothrow) gives callers the null result to test.
void* allocateOrStop(std::size_t size) noexcept {
    void* mem = ostAllocate(size);
    if (mem == nullptr) {
        std::fflush(stdout);
        std::_Exit(1);
    }
    return mem;
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrStop(size); }

void* operator new[](std::size_t size) { return allocateOrStop(size); }

void* operator new(std::size_t size, std::nothrow_t const&) noexcept { return ostAllocate(size); }

void* operator new[](std::size_t size, std::nothrow_t const&) noexcept { return ostAllocate(size); }

void operator delete(void* mem) noexcept { ostRelease(mem); }

void operator delete[](void* mem) noexcept { ostRelease(mem); }

void operator delete(void* mem, std::size_t) noexcept { ostRelease(mem); }

void operator delete[](void* mem, std::size_t) noexcept { ostRelease(mem); }

void operator delete(void* mem, std::nothrow_t const&) noexcept { ostRelease(mem); }

void operator delete[](void* mem, std::nothrow_t const&) noexcept { ostRelease(mem); }

#endif
