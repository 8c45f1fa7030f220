/*
 * Turns a driver opcode into a finished DCMD frame during construction. The word-based constructor
 * packs its mailbox and delegates to the other one, which stores the fields and then writes the
 * frame. Flags and length are looked up by opcode on each call, so the frame and the getters
 * agree.
 */
#include "DriverTdxDPParams.h"

#include "DcmdFrameWriter.h"
#include "OpcodeTables.h"

DriverTdxDPParams::DriverTdxDPParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1,
                                     std::uint32_t mboxW2, std::uint8_t* buffer, std::uint32_t dataLen,
                                     std::uint16_t timeout, std::int32_t controlcode)
    : DriverTdxDPParams(opcode, DcmdFrameWriter::mailbox(mboxW0, mboxW1, mboxW2), buffer, dataLen, timeout,
                        controlcode) {}

DriverTdxDPParams::DriverTdxDPParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer, std::uint32_t dataLen,
                                     std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer),
      DrDcmd_(opcode),
      mbox_(mbox),
      dataLen_(dataLen),
      timeout_(timeout),
      controlcode_(controlcode) {
    // Must stay last: the frame is filled from DrDcmd_ and mbox_, which the initializer list has
    // just set.
    DriverTdxDPParams::Prep_TdxFrame();
}

DriverTdxDPParams::~DriverTdxDPParams() {}

void DriverTdxDPParams::Prep_TdxFrame() {
    // Called from the constructor: the getters are this class's own.
    DcmdFrameWriter::write(TdxFramePtr_, static_cast<std::uint8_t>(opCode_), DriverTdxDPParams::getflag(), getTimeout(),
                           DriverTdxDPParams::getDataLen(), DrDcmd_, mbox_, bufferPtr_);
}

// The driver table ignores the caller's length.
std::uint32_t DriverTdxDPParams::getDataLen() {
    const OpcodeTables::Row* r = OpcodeTables::findDriver(DrDcmd_);
    // An opcode without a row gets kUnknownLength instead of a null dereference.
    return r ? r->length : OpcodeTables::kUnknownLength;
}

std::uint16_t DriverTdxDPParams::getflag() {
    const OpcodeTables::Row* r = OpcodeTables::findDriver(DrDcmd_);
    return r ? r->flag : OpcodeTables::kFlagNone;
}

std::uint32_t DriverTdxDPParams::getCallerBufferLen() {
    // This is where dataLen_ is used; the frame's length never depends on it.
    return DcmdFrameWriter::callerBufferLength(OpcodeTables::findDriver(DrDcmd_), bufferPtr_, dataLen_);
}
