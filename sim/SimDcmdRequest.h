// One DCMD frame as the caller sent it.
#ifndef SIMDCMDREQUEST_H
#define SIMDCMDREQUEST_H

#include <cstdint>

namespace tarnsim {

struct DcmdRequest {
    std::uint32_t opcode = 0;
    std::uint32_t controlCode = 0;
    std::uint8_t direction = 0;  // 0 none, 1 to the firmware, 2 from the firmware, 3 both
    std::uint32_t length = 0;
    std::uint8_t mbox[12] = {0};
    std::uint8_t* data = nullptr;  // `length` bytes of the caller
    // The caller's 12 mailbox bytes the firmware answers in (they hold
    // `mbox` until it does); null when the caller takes no answer there.
    std::uint8_t* replyMbox = nullptr;
};

}  // namespace tarnsim

#endif
