/*
 * Turns the arguments of a SATA pass-through into a finished 64-byte frame. The constructor first
 * fixes the clamped length and a private copy of the FIS, then builds the frame from those
 * members, so the frame must come last.
 */
#include "StpTdxDpParams.h"

#include <cstring>

StpTdxDpParams::StpTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, const std::uint8_t* fis,
                               std::uint32_t fisLen, std::uint8_t* fisResponseBuffer, std::uint32_t dataLen,
                               std::uint8_t* data, std::uint8_t dir, std::uint32_t stpFlags, std::uint8_t reqSenseLen,
                               std::uint8_t* reqSenseBuffer, std::uint16_t timeout, std::int32_t controlcode)
    : DriveTdxDpParams(op, deviceId, lun, dataLen, data, dir, reqSenseLen, reqSenseBuffer, timeout, controlcode),
      fisResponseLen_(fisLen > kMaxFisLen ? kMaxFisLen : fisLen),
      fisResponseBufferPtr_(fisResponseBuffer),
      fis_(),
      stpFlags_(stpFlags) {
    // fis_ starts zeroed, so a 12-byte FIS leaves bytes 12 to 19 at zero.
    if (fis) std::memcpy(fis_, fis, fisResponseLen_);
    StpTdxDpParams::Prep_TdxFrame();
}

StpTdxDpParams::~StpTdxDpParams() {}

void StpTdxDpParams::Prep_TdxFrame() {
    TdxFrame* f = TdxFramePtr_;
    // Clearing comes first: fields not set below, such as the LUN, must read as zero.
    f->ClearFrame();
    f->SetTD_b(0, static_cast<std::uint8_t>(opCode_));
    // The completion status starts at 0xFF, so an unanswered frame does not read as 0.
    f->SetTD_b(2, 0xFF);
    f->SetTD_b(4, targetId_);
    // Two elements follow: response at 48, data at 56.
    f->SetTD_b(7, 2);
    f->SetTD_w(8, TdxFrame::address32(f->bytes()));
    f->SetTD_s(16, flag_);
    f->SetTD_s(18, getTimeout());
    f->SetTD_w(20, dataLen_);
    for (unsigned i = 0; i < 20; ++i) f->SetTD_b(static_cast<std::uint8_t>(24 + i), fis_[i]);
    f->SetTD_w(44, stpFlags_);
    f->SetTD_w(48, TdxFrame::address32(fisResponseBufferPtr_));
    f->SetTD_w(52, fisResponseLen_);
    f->SetTD_w(56, TdxFrame::address32(dataPtr_));
    f->SetTD_w(60, dataLen_);
}
