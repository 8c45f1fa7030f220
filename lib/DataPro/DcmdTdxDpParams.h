// A firmware DCMD command: opcode, 12-byte mailbox and data buffer. The
// direction and length come from the DCMD opcode table.
#ifndef DCMDTDXDPPARAMS_H
#define DCMDTDXDPPARAMS_H

#include <cstdint>

#include "DcmdMbox.h"
#include "TdxDpParams.h"

class DcmdTdxDpParams : public TdxDpParams {
public:
    DcmdTdxDpParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1, std::uint32_t mboxW2,
                    std::uint8_t* buffer, std::uint32_t dataLen, std::uint16_t timeout = 0,
                    std::int32_t controlcode = 0);
    DcmdTdxDpParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer, std::uint32_t dataLen,
                    std::uint16_t timeout = 0, std::int32_t controlcode = 0);
    ~DcmdTdxDpParams() override;

    std::uint8_t getPrmType() override { return DCMDPRMTYPE; }
    void Prep_TdxFrame() override;
    std::uint32_t getDataLen() override;
    std::uint16_t getflag() override;
    std::int32_t getControlcode() override { return controlcode_; }
    std::uint16_t getDpTimeOut() override { return timeout_; }
    std::uint32_t getCallerBufferLen() override;

    // Frame time-out: 0 for every DCMD.
    std::uint16_t getTimeout() const { return 0; }
    std::uint32_t getDcmd() const { return Dcmd_; }
    std::uint32_t getmboxW0() const { return mbox_.w[0]; }
    std::uint32_t getmboxW1() const { return mbox_.w[1]; }
    std::uint32_t getmboxW2() const { return mbox_.w[2]; }
    // The mailbox as the firmware handed it back; the getters above return
    // it from then on. The frame keeps the mailbox as it was sent.
    void setReplyMailbox(const std::uint32_t words[3]) {
        mbox_.w[0] = words[0];
        mbox_.w[1] = words[1];
        mbox_.w[2] = words[2];
    }

protected:
    std::uint32_t Dcmd_;
    DCMD_MBOX mbox_;
    std::uint32_t dataLen_;
    std::uint16_t timeout_;
    std::int32_t controlcode_;
};

#endif
