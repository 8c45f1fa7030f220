#pragma once
// Firmware reference of a physical drive: device id in the low half, sequence
// number in the high half. Mailbox word 0 of most drive commands.
#include <cstddef>
#include <cstdint>

struct _CV_PD_REF {
    std::uint16_t deviceId;
    std::uint16_t seqNum;

    std::uint32_t ref() const {
        return static_cast<std::uint32_t>(deviceId) | (static_cast<std::uint32_t>(seqNum) << 16);
    }
    void setRef(std::uint32_t w) {
        deviceId = static_cast<std::uint16_t>(w & 0xFFFFu);
        seqNum = static_cast<std::uint16_t>(w >> 16);
    }
};
static_assert(sizeof(_CV_PD_REF) == 4, "_CV_PD_REF is 4 bytes");
static_assert(offsetof(_CV_PD_REF, seqNum) == 2, "_CV_PD_REF.seqNum at 2");
