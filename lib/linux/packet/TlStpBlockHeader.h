// The 40-byte header of a SATA pass-through block; the response FIS and then
// the data follow it. The block is at least 572 bytes.
#ifndef TLSTPBLOCKHEADER_H
#define TLSTPBLOCKHEADER_H

#include <cstddef>
#include <cstdint>

struct TlStpBlockHeader {
    static constexpr std::uint32_t kMinBlockSize = 572;

    std::uint8_t deviceId;
    std::uint8_t two;   // always 2
    std::uint16_t ten;  // always 10
    std::uint32_t flags;
    std::uint8_t fis[20];  // host-to-device register FIS
    std::uint32_t reserved;
    std::uint32_t responseLength;
    std::uint32_t dataLength;
};

static_assert(sizeof(TlStpBlockHeader) == 40, "SATA block header is 40 bytes");
static_assert(offsetof(TlStpBlockHeader, ten) == 2, "10 at 2");
static_assert(offsetof(TlStpBlockHeader, flags) == 4, "flags at 4");
static_assert(offsetof(TlStpBlockHeader, fis) == 8, "FIS at 8");
static_assert(offsetof(TlStpBlockHeader, responseLength) == 32, "response length at 32");
static_assert(offsetof(TlStpBlockHeader, dataLength) == 36, "data length at 36");

#endif
