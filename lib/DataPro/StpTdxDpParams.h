// A SATA pass-through command: a host-to-device register FIS, a FIS
// response buffer and a data buffer.
#ifndef STPTDXDPPARAMS_H
#define STPTDXDPPARAMS_H

#include <cstdint>

#include "DriveTdxDpParams.h"

// Adds the FIS parts to the drive command base. The caller's FIS is copied, but both buffers are
// kept as pointers and must outlive the command's execution.
class StpTdxDpParams : public DriveTdxDpParams {
public:
    // Equal to the size of the frame's FIS field; Prep_TdxFrame copies exactly this many bytes.
    static constexpr std::uint32_t kMaxFisLen = 20;

    StpTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, const std::uint8_t* fis,
                   std::uint32_t fisLen, std::uint8_t* fisResponseBuffer, std::uint32_t dataLen, std::uint8_t* data,
                   std::uint8_t dir, std::uint32_t stpFlags, std::uint8_t reqSenseLen, std::uint8_t* reqSenseBuffer,
                   std::uint16_t timeout = 0, std::int32_t controlcode = 0);
    ~StpTdxDpParams() override;

    // Selects the method registered under STPPRMTYPE, which ends in executeStp.
    std::uint8_t getPrmType() override { return STPPRMTYPE; }
    void Prep_TdxFrame() override;

    std::uint32_t getSTPflag() const { return stpFlags_; }
    std::uint32_t getSTPfisResponseLen() const { return fisResponseLen_; }
    std::uint8_t* getFisResBufPtr() const { return fisResponseBufferPtr_; }
    // Only the first byte, which in a register FIS is its type.
    std::uint8_t getFis() const { return fis_[0]; }

private:
    std::uint32_t fisResponseLen_;
    // Not owned; the destructor leaves it alone.
    std::uint8_t* fisResponseBufferPtr_;
    std::uint8_t fis_[20];
    std::uint32_t stpFlags_;
};

#endif
