// SCSI commands of the pass-through that command families answer from their
// own files, by CDB operation code. A handler that does not serve the
// command it is given (another page, another device) declines it, and the
// pass-through's own answers apply.
#ifndef SIMSCSITABLE_H
#define SIMSCSITABLE_H

#include <cstdint>
#include <initializer_list>

#include "SimModel.h"
#include "SimRenderer.h"

namespace tarnsim {

struct SimScsiCall {
    SimController& ctrl;
    std::uint16_t deviceId;
    const std::uint8_t* cdb;
    std::uint8_t cdbLen;
    // The command's data: what the host sends for a write.
    const std::uint8_t* data;
    std::uint32_t dataLen;
    // Set by the handler: the reply data, the SCSI status and whether the
    // state changed.
    Bytes reply;
    std::uint8_t scsiStatus = 0;
    bool changed = false;
};

class SimScsiTable {
public:
    // True when the handler answered the command.
    typedef bool (*Handler)(SimScsiCall&);

    struct Row {
        std::uint8_t opcode;
        Handler handler;
    };

    // A family's rows, registered while the program starts.
    class Rows {
    public:
        Rows(std::initializer_list<Row> rows);
    };

    // Offers the command to the rows of its operation code in turn; true
    // when one answered it.
    static bool answer(SimScsiCall& call);
};

}  // namespace tarnsim

#endif
