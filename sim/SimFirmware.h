// The simulated firmware of one controller: checks a DCMD against the
// opcode table, applies injected faults, and has the command family that
// registered the opcode carry it out (SimDcmdTable).
#ifndef SIMFIRMWARE_H
#define SIMFIRMWARE_H

#include <cstdint>

#include "SimDcmdRequest.h"
#include "SimModel.h"
#include "TdxStat.h"

namespace tarnsim {

class SimFirmware {
public:
    SimFirmware(SimMachine& machine, SimController& controller) : machine_(machine), ctrl_(controller) {}

    // Carries out one DCMD; `changed` is set when the machine (model or
    // fault counters) changed and must be saved. What the command changed
    // on drives and logical drives is logged as events (SimEventLog.h).
    std::uint32_t dcmd(const DcmdRequest& req, bool& changed);

    // The fault that applies to this call of `opcode`, counting the call;
    // null when none does. Library commands use type << 8 | command.
    static SimFault* matchFault(SimMachine& m, std::uint32_t ctrlLibId, std::uint32_t opcode, bool library,
                                bool& changed);

private:
    bool checkFrame(const DcmdRequest& req) const;
    std::uint32_t carryOut(const DcmdRequest& req, bool& changed);

    SimMachine& machine_;
    SimController& ctrl_;
};

}  // namespace tarnsim

#endif
