// Background operations that their drive or logical drive no longer
// carries end, as firmware stops them, after every command and every
// completion the clock brings (SimOperationEnds.cpp); the log then says
// they were aborted:
// - a consistency check once its logical drive is not optimal (a check
//   needs every member);
// - a full initialisation and a reconstruction once their logical drive
//   lost its redundancy (degraded, or offline; a RAID 0 offline);
// - a background initialisation and a secure erase of a logical drive
//   once it is offline (while it is only degraded, a background
//   initialisation waits, SimOperationClock.cpp);
// - a copyback once its source is no longer an online member of an array
//   that has its data (the source failed or left its array, its logical
//   drive went offline, the logical drive was deleted or the configuration
//   cleared): the destination is unconfigured good again;
// - a rebuild once its drive is no longer a rebuilding member of an array
//   that has its data (the drive goes offline);
// - a clear or an erase of a drive that is in an array or a spare.
// A command ends what it made unfit; what a state file of an earlier
// simulator holds unfit is left to the clock, which ends it before it
// moves anything.
#ifndef SIMOPERATIONENDS_H
#define SIMOPERATIONENDS_H

#include <string>
#include <vector>

#include "SimModel.h"

namespace tarnsim {

class SimOperationEnds {
public:
    // The running operations that no longer fit, one text each ("pd 8
    // rbld", "ld 0 cc").
    static std::vector<std::string> unfit(const SimController& c);
    // Ends the operations that no longer fit, but for those `keep` names;
    // true when anything ended.
    static bool endUnfit(SimController& c, const std::vector<std::string>& keep = std::vector<std::string>());
};

}  // namespace tarnsim

#endif
