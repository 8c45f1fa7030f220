// A DCMD with one of the private opcodes: direction and length come from the
// private opcode table. The frame keeps the flags the DCMD table gives and
// carries the private table's length.
#ifndef DCMDTDXDPPRVPARAMS_H
#define DCMDTDXDPPRVPARAMS_H

#include "DcmdTdxDpParams.h"

class DcmdTdxDpPrvParams : public DcmdTdxDpParams {
public:
    DcmdTdxDpPrvParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1, std::uint32_t mboxW2,
                       std::uint8_t* buffer, std::uint32_t dataLen, std::uint16_t timeout = 0,
                       std::int32_t controlcode = 0);
    DcmdTdxDpPrvParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer, std::uint32_t dataLen,
                       std::uint16_t timeout = 0, std::int32_t controlcode = 0);
    ~DcmdTdxDpPrvParams() override;

    std::uint32_t getDataLen() override;
    std::uint16_t getflag() override;
    std::uint32_t getCallerBufferLen() override;

private:
    void rewriteLengths();
};

#endif
