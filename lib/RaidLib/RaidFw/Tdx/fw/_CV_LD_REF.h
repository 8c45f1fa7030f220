#pragma once
// Firmware reference of a logical drive: target id, a reserved byte and the
// sequence number. Mailbox word 0 of most logical-drive commands.
#include <cstddef>
#include <cstdint>

struct _CV_LD_REF {
    std::uint8_t targetId;
    std::uint8_t reserved;
    std::uint16_t seqNum;

    std::uint32_t ref() const {
        return static_cast<std::uint32_t>(targetId) | (static_cast<std::uint32_t>(reserved) << 8) |
               (static_cast<std::uint32_t>(seqNum) << 16);
    }
    void setRef(std::uint32_t w) {
        targetId = static_cast<std::uint8_t>(w & 0xFFu);
        reserved = static_cast<std::uint8_t>((w >> 8) & 0xFFu);
        seqNum = static_cast<std::uint16_t>(w >> 16);
    }
};
static_assert(sizeof(_CV_LD_REF) == 4, "_CV_LD_REF is 4 bytes");
static_assert(offsetof(_CV_LD_REF, seqNum) == 2, "_CV_LD_REF.seqNum at 2");
