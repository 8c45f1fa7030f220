// A command answered by the kernel driver itself (opcodes 0xF0xxxxxx),
// laid out as a DCMD frame; direction and length come from the driver table.
#ifndef DRIVERTDXDPPARAMS_H
#define DRIVERTDXDPPARAMS_H

#include <cstdint>

#include "DcmdMbox.h"
#include "TdxDpParams.h"

class DriverTdxDPParams : public TdxDpParams {
public:
    static constexpr std::uint16_t kTransportTimeout = 180;

    DriverTdxDPParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1, std::uint32_t mboxW2,
                      std::uint8_t* buffer, std::uint32_t dataLen, std::uint16_t timeout = 0,
                      std::int32_t controlcode = 0);
    DriverTdxDPParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer, std::uint32_t dataLen,
                      std::uint16_t timeout = 0, std::int32_t controlcode = 0);
    ~DriverTdxDPParams() override;

    std::uint8_t getPrmType() override { return DRVIOCTLPRMTYPE; }
    void Prep_TdxFrame() override;
    std::uint32_t getDataLen() override;
    std::uint16_t getflag() override;
    // The opcode with its low 16 bits cleared.
    std::int32_t getControlcode() override { return static_cast<std::int32_t>(DrDcmd_ & 0xFFFF0000u); }
    std::uint16_t getDpTimeOut() override { return kTransportTimeout; }
    std::uint32_t getCallerBufferLen() override;

    std::uint16_t getTimeout() const { return 0; }
    std::uint32_t getDrDcmd() const { return DrDcmd_; }
    std::uint32_t getmboxW0() const { return mbox_.w[0]; }
    std::uint32_t getmboxW1() const { return mbox_.w[1]; }
    std::uint32_t getmboxW2() const { return mbox_.w[2]; }

private:
    std::uint32_t DrDcmd_;
    DCMD_MBOX mbox_;
    std::uint32_t dataLen_;
    // Kept as given; the driver command uses its own timeout and derives its
    // control code from the opcode.
    [[maybe_unused]] std::uint16_t timeout_;
    [[maybe_unused]] std::int32_t controlcode_;
};

#endif
