/*
 * Builds a firmware DCMD whose direction and length are looked up by opcode each time they are
 * needed. The constructor stores the arguments and writes the frame at once; the data buffer is
 * referred to by address, so it must outlive the command.
 */
#include "DcmdTdxDpParams.h"

#include "DcmdFrameWriter.h"
#include "OpcodeTables.h"

DcmdTdxDpParams::DcmdTdxDpParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1, std::uint32_t mboxW2,
                                 std::uint8_t* buffer, std::uint32_t dataLen, std::uint16_t timeout,
                                 std::int32_t controlcode)
    : DcmdTdxDpParams(opcode, DcmdFrameWriter::mailbox(mboxW0, mboxW1, mboxW2), buffer, dataLen, timeout, controlcode) {
}

DcmdTdxDpParams::DcmdTdxDpParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer, std::uint32_t dataLen,
                                 std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer),
      Dcmd_(opcode),
      mbox_(mbox),
      dataLen_(dataLen),
      timeout_(timeout),
      controlcode_(controlcode) {
    // The members must be set before this call, since the frame is built from them.
    DcmdTdxDpParams::Prep_TdxFrame();
}

DcmdTdxDpParams::~DcmdTdxDpParams() {}

// The time-out written is getTimeout(), which is 0; the constructor's value is reported only by
// getDpTimeOut().
void DcmdTdxDpParams::Prep_TdxFrame() {
    // Called from the constructor: the getters are this class's own.
    DcmdFrameWriter::write(TdxFramePtr_, static_cast<std::uint8_t>(opCode_), DcmdTdxDpParams::getflag(), getTimeout(),
                           DcmdTdxDpParams::getDataLen(), Dcmd_, mbox_, bufferPtr_);
}

std::uint32_t DcmdTdxDpParams::getDataLen() {
    return DcmdFrameWriter::tableLength(OpcodeTables::findDcmd(Dcmd_), dataLen_);
}

std::uint16_t DcmdTdxDpParams::getflag() {
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(Dcmd_);
    // An opcode without a row counts as a read, and getDataLen() then gives kUnknownLength.
    return r ? r->flag : OpcodeTables::kFlagRead;
}

std::uint32_t DcmdTdxDpParams::getCallerBufferLen() {
    return DcmdFrameWriter::callerBufferLength(OpcodeTables::findDcmd(Dcmd_), bufferPtr_, dataLen_);
}
