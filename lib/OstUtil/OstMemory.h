#ifndef BREVANT_OSTMEMORY_H
#define BREVANT_OSTMEMORY_H

// The program's allocation functions. When memory runs out they print
// "!!! SYSTEM IS OUT OF MEMORY !!!" and a line feed and never throw:
// new (std::nothrow) then returns null for the caller to test; a plain
// new-expression, which must not yield null, ends the run with exit
// status 1. The replacement is left out of AddressSanitizer builds, where
// the sanitizer's own allocator runs.

#include <cstddef>

// Enables the out-of-memory message (initially 1; nothing changes it).
extern unsigned char __do_out_of_memory_print__;

// Allocates size bytes with rawAlloc (malloc when null); on failure prints
// the out-of-memory message when enabled and returns null.
void* ostAllocate(std::size_t size, void* (*rawAlloc)(std::size_t) = nullptr) noexcept;
// Releases memory from ostAllocate; null does nothing.
void ostRelease(void* mem) noexcept;

#endif
