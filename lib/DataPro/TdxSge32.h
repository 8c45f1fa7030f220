// One 32-bit scatter-gather element of a firmware frame.
#ifndef TDXSGE32_H
#define TDXSGE32_H

#include <cstddef>
#include <cstdint>

typedef struct _TDX_SGE32 {
    std::uint32_t address;
    std::uint32_t count;
} _TDX_SGE32;

static_assert(sizeof(_TDX_SGE32) == 8, "scatter-gather element is 8 bytes");

#endif
