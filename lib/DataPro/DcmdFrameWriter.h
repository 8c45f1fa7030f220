// What the DCMD-shaped frames have in common: the frame layout (firmware
// DCMDs, private DCMDs and driver commands all use it), the mailbox built
// from three words, and how an opcode-table row and the caller's length
// give the transfer lengths.
#ifndef DCMDFRAMEWRITER_H
#define DCMDFRAMEWRITER_H

#include <cstdint>

#include "DcmdMbox.h"
#include "OpcodeTables.h"
#include "TdxFrame.h"

class DcmdFrameWriter {
public:
    // Clears the frame and lays out a DCMD frame: command op, flags,
    // time-out, the transfer length (both length fields), opcode, mailbox
    // and the data buffer's address.
    static void write(TdxFrame* frame, std::uint8_t op, std::uint16_t flag, std::uint16_t timeout, std::uint32_t length,
                      std::uint32_t opcode, const DCMD_MBOX& mbox, const void* buffer);

    static DCMD_MBOX mailbox(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2);

    // The transfer length of a table whose rows may take the caller's
    // length: unknown without a row, the caller's length when the row
    // allows it and the caller gave one, otherwise the row's length.
    static std::uint32_t tableLength(const OpcodeTables::Row* row, std::uint32_t callerLength);

    // The size of the caller's buffer: 0 without a buffer, the caller's
    // length when given, otherwise the row's length (0 without a row).
    static std::uint32_t callerBufferLength(const OpcodeTables::Row* row, const void* buffer,
                                            std::uint32_t callerLength);
};

#endif
