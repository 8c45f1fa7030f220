// The 32-byte block of a firmware DCMD (and driver command) packet.
#ifndef TLDCMDDESCRIPTOR_H
#define TLDCMDDESCRIPTOR_H

#include <cstddef>
#include <cstdint>

struct TlDcmdDescriptor {
    std::uint32_t dataLength;
    std::uint32_t opcode;
    std::uint32_t controlCode;
    std::uint8_t direction;  // 0 none, 1 to the firmware, 2 from it, 3 both
    std::uint8_t reserved[3];
    std::uint32_t mbox[3];
    std::uint32_t dataAddress;  // 32-bit address of the data
};

static_assert(sizeof(TlDcmdDescriptor) == 32, "DCMD descriptor is 32 bytes");
static_assert(offsetof(TlDcmdDescriptor, opcode) == 4, "opcode at 4");
static_assert(offsetof(TlDcmdDescriptor, controlCode) == 8, "control code at 8");
static_assert(offsetof(TlDcmdDescriptor, direction) == 12, "direction at 12");
static_assert(offsetof(TlDcmdDescriptor, mbox) == 16, "mailbox at 16");
static_assert(offsetof(TlDcmdDescriptor, dataAddress) == 28, "data address at 28");

#endif
