#include "DcmdTdxDpParams.h"

#include "OpcodeTables.h"

DcmdTdxDpParams::DcmdTdxDpParams(std::uint32_t opcode, std::uint32_t mboxW0,
                                 std::uint32_t mboxW1, std::uint32_t mboxW2,
                                 std::uint8_t* buffer, std::uint32_t dataLen,
                                 std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer), Dcmd_(opcode), mbox_(), dataLen_(dataLen),
      timeout_(timeout), controlcode_(controlcode) {
    mbox_.w[0] = mboxW0;
    mbox_.w[1] = mboxW1;
    mbox_.w[2] = mboxW2;
    DcmdTdxDpParams::Prep_TdxFrame();
}

DcmdTdxDpParams::DcmdTdxDpParams(std::uint32_t opcode, DCMD_MBOX mbox, std::uint8_t* buffer,
                                 std::uint32_t dataLen, std::uint16_t timeout,
                                 std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer), Dcmd_(opcode), mbox_(mbox), dataLen_(dataLen),
      timeout_(timeout), controlcode_(controlcode) {
    DcmdTdxDpParams::Prep_TdxFrame();
}

DcmdTdxDpParams::~DcmdTdxDpParams() {}

void DcmdTdxDpParams::Prep_TdxFrame() {
    TdxFrame* f = TdxFramePtr_;
    f->ClearFrame();
    // Called from the constructor: the getters are this class's own.
    std::uint32_t len = DcmdTdxDpParams::getDataLen();
    f->SetTD_b(0, static_cast<std::uint8_t>(opCode_));
    f->SetTD_b(2, 0xFF);
    f->SetTD_b(7, 1);
    f->SetTD_w(8, TdxFrame::address32(f->bytes()));
    f->SetTD_s(16, DcmdTdxDpParams::getflag());
    f->SetTD_s(18, getTimeout());
    f->SetTD_w(20, len);
    f->SetTD_w(24, Dcmd_);
    f->SetTD_w(28, mbox_.w[0]);
    f->SetTD_w(32, mbox_.w[1]);
    f->SetTD_w(36, mbox_.w[2]);
    f->SetTD_w(40, TdxFrame::address32(bufferPtr_));
    f->SetTD_w(44, len);
}

std::uint32_t DcmdTdxDpParams::getDataLen() {
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(Dcmd_);
    if (!r) return OpcodeTables::kUnknownLength;
    if (r->callerLength && dataLen_ != 0) return dataLen_;
    return r->length;
}

std::uint16_t DcmdTdxDpParams::getflag() {
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(Dcmd_);
    return r ? r->flag : OpcodeTables::kFlagRead;
}

std::uint32_t DcmdTdxDpParams::getCallerBufferLen() {
    if (!bufferPtr_) return 0;
    if (dataLen_ != 0) return dataLen_;
    const OpcodeTables::Row* r = OpcodeTables::findDcmd(Dcmd_);
    return r ? r->length : 0;
}
