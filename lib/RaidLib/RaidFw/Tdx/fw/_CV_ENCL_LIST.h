/*
 * Count-prefixed array of enclosure records: 8 + 32 * 144 = 4616 bytes.
 */
#pragma once
// Enclosure list (fixed 4616 bytes, 32 entries).
#include <cstddef>
#include <cstdint>
#include "_CV_ENCL_INFO.h"

struct _CV_ENCL_LIST {
    std::uint32_t count;
    // The records need only 2-byte alignment; without this word encl would start at 4.
    std::uint32_t pad;
    _CV_ENCL_INFO encl[32];
};
static_assert(sizeof(_CV_ENCL_LIST) == 4616, "_CV_ENCL_LIST is 4616 bytes");
static_assert(offsetof(_CV_ENCL_LIST, encl) == 8, "encl at 8");
