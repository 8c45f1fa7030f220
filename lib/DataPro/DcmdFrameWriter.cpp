/*
 * Lays out DCMD frames and works out their lengths from an opcode-table row and the caller's
 * length.
 */
#include "DcmdFrameWriter.h"

void DcmdFrameWriter::write(TdxFrame* f, std::uint8_t op, std::uint16_t flag, std::uint16_t timeout,
                            std::uint32_t length, std::uint32_t opcode, const DCMD_MBOX& mbox, const void* buffer) {
    f->ClearFrame();
    f->SetTD_b(0, op);
    f->SetTD_b(2, 0xFF);
    f->SetTD_b(7, 1);
    f->SetTD_w(8, TdxFrame::address32(f->bytes()));
    f->SetTD_s(16, flag);
    f->SetTD_s(18, timeout);
    // The length is written here and again at byte 44; code that changes one must change the
    // other, as DcmdTdxDpPrvParams does.
    f->SetTD_w(20, length);
    f->SetTD_w(24, opcode);
    f->SetTD_w(28, mbox.w[0]);
    f->SetTD_w(32, mbox.w[1]);
    f->SetTD_w(36, mbox.w[2]);
    f->SetTD_w(40, TdxFrame::address32(buffer));
    f->SetTD_w(44, length);
}

DCMD_MBOX DcmdFrameWriter::mailbox(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2) {
    DCMD_MBOX mbox = {};
    mbox.w[0] = w0;
    mbox.w[1] = w1;
    mbox.w[2] = w2;
    return mbox;
}

std::uint32_t DcmdFrameWriter::tableLength(const OpcodeTables::Row* row, std::uint32_t callerLength) {
    if (!row) return OpcodeTables::kUnknownLength;
    // With a row length of 64 and a caller length of 16, the result is 16 if the row allows it and
    // 64 if not.
    if (row->callerLength && callerLength != 0) return callerLength;
    return row->length;
}

std::uint32_t DcmdFrameWriter::callerBufferLength(const OpcodeTables::Row* row, const void* buffer,
                                                  std::uint32_t callerLength) {
    if (!buffer) return 0;
    // The row's permission is not asked here, so this size can differ from the transfer length.
    if (callerLength != 0) return callerLength;
    return row ? row->length : 0;
}
