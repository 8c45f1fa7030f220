/*
 * Builds a private DCMD on top of the firmware one, with lengths and flags looked up in the
 * private opcode table. The base constructor has already written a frame using the firmware table,
 * so both constructors here correct its lengths afterwards.
 */
#include "DcmdTdxDpPrvParams.h"

#include "DcmdFrameWriter.h"
#include "OpcodeTables.h"

DcmdTdxDpPrvParams::DcmdTdxDpPrvParams(std::uint32_t opcode, std::uint32_t mboxW0, std::uint32_t mboxW1,
                                       std::uint32_t mboxW2, std::uint8_t* buffer, std::uint32_t dataLen,
                                       std::uint16_t timeout, std::int32_t controlcode)
    : DcmdTdxDpParams(opcode, mboxW0, mboxW1, mboxW2, buffer, dataLen, timeout, controlcode) {
    rewriteLengths();
}

DcmdTdxDpPrvParams::DcmdTdxDpPrvParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer,
                                       std::uint32_t dataLen, std::uint16_t timeout, std::int32_t controlcode)
    : DcmdTdxDpParams(opcode, mbox, buffer, dataLen, timeout, controlcode) {
    rewriteLengths();
}

DcmdTdxDpPrvParams::~DcmdTdxDpPrvParams() {}

// Overwrites just the two length fields; the rest of the frame stays as the base wrote it. Running
// the base Prep_TdxFrame() again would put the firmware table's lengths back.
void DcmdTdxDpPrvParams::rewriteLengths() {
    std::uint32_t len = DcmdTdxDpPrvParams::getDataLen();
    TdxFramePtr_->SetTD_w(20, len);
    TdxFramePtr_->SetTD_w(44, len);
}

// This override cannot take effect during base construction, which is why the lengths need the
// second pass.
std::uint32_t DcmdTdxDpPrvParams::getDataLen() {
    return DcmdFrameWriter::tableLength(OpcodeTables::findPrivate(Dcmd_), dataLen_);
}

std::uint16_t DcmdTdxDpPrvParams::getflag() {
    const OpcodeTables::Row* r = OpcodeTables::findPrivate(Dcmd_);
    return r ? r->flag : OpcodeTables::kFlagRead;
}

std::uint32_t DcmdTdxDpPrvParams::getCallerBufferLen() {
    return DcmdFrameWriter::callerBufferLength(OpcodeTables::findPrivate(Dcmd_), bufferPtr_, dataLen_);
}
