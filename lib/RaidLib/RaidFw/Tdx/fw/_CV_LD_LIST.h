/*
 * A two-word header and 64 fixed slots, 8 + 64 * 16 = 1032 bytes; a slot pairs a logical drive's
 * reference with its state and size.
 */
#pragma once
// Logical-drive list (fixed 1032 bytes, 64 entries; the first ldCount are meaningful).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_REF.h"

struct _CV_LD_LIST_ENTRY {
    _CV_LD_REF ref;
    std::uint8_t state;
    // Fills 5 to 7 so that the 64-bit size lands on 8.
    std::uint8_t reserved[3];
    std::uint64_t size;  // blocks
};
static_assert(sizeof(_CV_LD_LIST_ENTRY) == 16, "_CV_LD_LIST_ENTRY is 16 bytes");
static_assert(offsetof(_CV_LD_LIST_ENTRY, state) == 4, "state at 4");
static_assert(offsetof(_CV_LD_LIST_ENTRY, size) == 8, "size at 8");

struct _CV_LD_LIST {
    std::uint32_t ldCount;
    std::uint32_t reserved;
    _CV_LD_LIST_ENTRY ldList[64];
};
static_assert(sizeof(_CV_LD_LIST) == 1032, "_CV_LD_LIST is 1032 bytes");
static_assert(offsetof(_CV_LD_LIST, ldList) == 8, "ldList at 8");
