/*
 * Builds the frame for a SCSI pass-through command. The constructor copies the CDB into the object
 * and then lays out the frame, which holds only the addresses of the data and sense buffers, so
 * those must stay valid until the command has run.
 */
#include "DcdbTdxDpParams.h"

#include <cstring>

DcdbTdxDpParams::DcdbTdxDpParams(_TDX_CMD_OP op, std::uint16_t deviceId, std::uint8_t lun, std::uint8_t cdbLen,
                                 const std::uint8_t* cdb, std::uint32_t dataLen, std::uint8_t* data, std::uint8_t dir,
                                 std::uint8_t reqSenseLen, std::uint8_t* reqSenseBuffer, std::uint16_t timeout,
                                 std::int32_t controlcode)
    : DriveTdxDpParams(op, deviceId, lun, dataLen, data, dir, reqSenseLen, reqSenseBuffer, timeout, controlcode),
      cdbLen_(cdbLen > kMaxCdbLen ? kMaxCdbLen : cdbLen),
      cdb_() {
    // Must precede the copy, which would otherwise read through a null pointer.
    if (!cdb) cdbLen_ = 0;  // no CDB given: nothing to send
    if (cdbLen_) std::memcpy(cdb_, cdb, cdbLen_);
    // Comes last because the frame takes its CDB bytes from the member filled above.
    DcdbTdxDpParams::Prep_TdxFrame();
}

DcdbTdxDpParams::~DcdbTdxDpParams() {}

void DcdbTdxDpParams::Prep_TdxFrame() {
    TdxFrame* f = TdxFramePtr_;
    f->ClearFrame();
    f->SetTD_b(0, static_cast<std::uint8_t>(opCode_));
    f->SetTD_b(1, reqSenseLen_);
    f->SetTD_b(2, 0xFF);
    f->SetTD_b(3, 0);
    f->SetTD_b(4, targetId_);
    f->SetTD_b(5, LUN_);
    f->SetTD_b(6, cdbLen_);
    f->SetTD_b(7, 1);
    f->SetTD_w(8, TdxFrame::address32(f->bytes()));
    f->SetTD_s(16, flag_);
    f->SetTD_s(18, getTimeout());
    f->SetTD_w(20, dataLen_);
    f->SetTD_w(24, TdxFrame::address32(reqSenseBufferPtr_));
    // All 16 bytes are written: a 6-byte CDB fills bytes 32 to 37, and zeros from the initialised
    // array fill 38 to 47.
    for (unsigned i = 0; i < 16; ++i) f->SetTD_b(static_cast<std::uint8_t>(32 + i), cdb_[i]);
    f->SetTD_w(48, TdxFrame::address32(dataPtr_));
    f->SetTD_w(52, dataLen_);
}
