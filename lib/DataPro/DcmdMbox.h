// The 12-byte DCMD mailbox: command arguments seen as bytes, half-words or
// words. Callers fill it before building the command.
#ifndef DCMDMBOX_H
#define DCMDMBOX_H

#include <cstdint>

typedef union _DCMD_MBOX {
    std::uint8_t b[12];
    std::uint16_t s[6];
    std::uint32_t w[3];
} DCMD_MBOX;

static_assert(sizeof(DCMD_MBOX) == 12, "DCMD mailbox is 12 bytes");

#endif
