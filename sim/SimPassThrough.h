// SCSI and SATA pass-through to the simulated drives, answered from each
// drive's INQUIRY and IDENTIFY data.
#ifndef SIMPASSTHROUGH_H
#define SIMPASSTHROUGH_H

#include <cstdint>
#include <string>

#include "SimModel.h"

namespace tarnsim {

class SimPassThrough {
public:
    SimPassThrough(SimMachine& machine, SimController& controller) : machine_(machine), ctrl_(controller) {}

    // The 64-byte SCSI block and its data; `journal` gains the CDB.
    std::uint32_t scsi(std::uint8_t* block, std::uint32_t size, std::string& journal, bool& changed);
    // The 572-byte SATA block.
    std::uint32_t sata(std::uint8_t* block, std::uint32_t size, bool& changed);

private:
    SimMachine& machine_;
    SimController& ctrl_;
};

}  // namespace tarnsim

#endif
