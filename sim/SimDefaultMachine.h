// The machine a new state file starts from.
#ifndef SIMDEFAULTMACHINE_H
#define SIMDEFAULTMACHINE_H

#include "SimModel.h"

namespace tarnsim {

// One controller with a 12-slot enclosure: three SAS hard disks in a RAID 5,
// two SATA SSDs in a RAID 1, a global hot spare, two unconfigured good
// drives, a battery unit and a short event log.
SimMachine defaultMachine();

// A controller with the default machine's controller fields and no drives,
// for fixtures that describe only what they need.
SimController defaultController(std::uint32_t libId);

}  // namespace tarnsim

#endif
