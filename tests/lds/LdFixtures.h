// State files of the logical-drive tests and the model objects read from
// them through the real transport.
#ifndef LDFIXTURES_H
#define LDFIXTURES_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "RaidTypes.h"
#include "TdxSimAttach.h"

class RaidManager;
class VirtualDisk;

namespace ldtest {

// One controller and one enclosure (device id 10) holding:
//   target 0 "span10"  RAID 1 over two spans (arrays 0 and 1, drives 20-23)
//   target 1 "span50"  RAID 5 over two spans (arrays 2 and 3, drives 24-29)
//   target 2 "degr5"   RAID 5 on array 4 (30, 31, 32) with drive 32 failed
//   target 3 "gone1"   RAID 1 on array 5 whose second member is missing
//   target 5 "r6part"  RAID 6 on array 6 (34-37) with one member offline
// and an unconfigured good drive 40.
nlohmann::json spannedDegradedMachine();

// The spanned machine on a controller with power saving, protection
// information, bad-block management, emulated drives and SSD caching
// (write caching too), where:
//   target 0 carries power-saving policies and options, PI type 1, bad
//            blocks, preserved cache, a running check (50 %, 125 s) and
//            reconstruction, is encrypted (FDE) and cached by target 5
//   target 1 is a snapshot repository with an unknown encryption type
//   target 2 is blocked while its default is read/write, its SSD cache
//            being offline
//   target 3 has strip code 0
//   target 5 is an SSD-cache logical drive caching targets 0 and 3.
nlohmann::json featureMachine();

// The refreshed RAID manager of the only controller of the attachment.
RaidManager* manager(TdxSimAttach& sim);

// The logical drives of the configuration model, in configuration order
// (owned by the manager).
std::vector<VirtualDisk*> logicalDrives(RaidManager* manager);

U16 targetIdOf(VirtualDisk* vd);

}  // namespace ldtest

#endif
