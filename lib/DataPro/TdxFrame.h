// Owner of one 64-byte firmware frame. The frame sits at a 64 KiB boundary
// inside its own block, so it never crosses one.
#ifndef TDXFRAME_H
#define TDXFRAME_H

#include <cstdint>

#include "TdxCmd.h"

class TdxFrame {
public:
    static constexpr unsigned kFrameSize = 64;

    TdxFrame();
    virtual ~TdxFrame();

    TdxFrame(const TdxFrame&) = delete;
    TdxFrame& operator=(const TdxFrame&) = delete;

    // Writes at an offset inside the frame; an offset that is outside the
    // frame or not a multiple of the value's size is ignored.
    void SetTD_b(std::uint8_t offset, std::uint8_t value);
    void SetTD_s(std::uint8_t offset, std::uint16_t value);
    void SetTD_w(std::uint8_t offset, std::uint32_t value);
    void SetTD_d(std::uint8_t offset, std::uint64_t value);
    void ClearFrame();

    _TDX_CMD* getFramePtr() const { return reinterpret_cast<_TDX_CMD*>(Frame); }
    const std::uint8_t* bytes() const { return Frame; }

    // How an address is recorded in a 32-bit frame field: the address itself
    // when it lies below 4 GiB, otherwise 0 (never a truncated address). The
    // transports never take data addresses from these fields.
    static std::uint32_t address32(const void* p);

private:
    std::uint8_t* Frame;
    std::uint8_t* Allocated;
};

#endif
