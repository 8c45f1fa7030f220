#include "DriverTdxDPParams.h"

#include "OpcodeTables.h"

DriverTdxDPParams::DriverTdxDPParams(std::uint32_t opcode, std::uint32_t mboxW0,
                                     std::uint32_t mboxW1, std::uint32_t mboxW2,
                                     std::uint8_t* buffer, std::uint32_t dataLen,
                                     std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer), DrDcmd_(opcode), mbox_(), dataLen_(dataLen),
      timeout_(timeout), controlcode_(controlcode) {
    mbox_.w[0] = mboxW0;
    mbox_.w[1] = mboxW1;
    mbox_.w[2] = mboxW2;
    DriverTdxDPParams::Prep_TdxFrame();
}

DriverTdxDPParams::DriverTdxDPParams(std::uint32_t opcode, DCMD_MBOX mbox,
                                     std::uint8_t* buffer, std::uint32_t dataLen,
                                     std::uint16_t timeout, std::int32_t controlcode)
    : TdxDpParams(TDX_CMD_OP_DCMD, buffer), DrDcmd_(opcode), mbox_(mbox), dataLen_(dataLen),
      timeout_(timeout), controlcode_(controlcode) {
    DriverTdxDPParams::Prep_TdxFrame();
}

DriverTdxDPParams::~DriverTdxDPParams() {}

void DriverTdxDPParams::Prep_TdxFrame() {
    TdxFrame* f = TdxFramePtr_;
    f->ClearFrame();
    std::uint32_t len = DriverTdxDPParams::getDataLen();
    f->SetTD_b(0, static_cast<std::uint8_t>(opCode_));
    f->SetTD_b(2, 0xFF);
    f->SetTD_b(7, 1);
    f->SetTD_w(8, TdxFrame::address32(f->bytes()));
    f->SetTD_s(16, DriverTdxDPParams::getflag());
    f->SetTD_s(18, getTimeout());
    f->SetTD_w(20, len);
    f->SetTD_w(24, DrDcmd_);
    f->SetTD_w(28, mbox_.w[0]);
    f->SetTD_w(32, mbox_.w[1]);
    f->SetTD_w(36, mbox_.w[2]);
    f->SetTD_w(40, TdxFrame::address32(bufferPtr_));
    f->SetTD_w(44, len);
}

// The driver table ignores the caller's length.
std::uint32_t DriverTdxDPParams::getDataLen() {
    const OpcodeTables::Row* r = OpcodeTables::findDriver(DrDcmd_);
    return r ? r->length : OpcodeTables::kUnknownLength;
}

std::uint16_t DriverTdxDPParams::getflag() {
    const OpcodeTables::Row* r = OpcodeTables::findDriver(DrDcmd_);
    return r ? r->flag : OpcodeTables::kFlagNone;
}

std::uint32_t DriverTdxDPParams::getCallerBufferLen() {
    if (!bufferPtr_) return 0;
    if (dataLen_ != 0) return dataLen_;
    const OpcodeTables::Row* r = OpcodeTables::findDriver(DrDcmd_);
    return r ? r->length : 0;
}
