// The machines the benchmarks run on: `drives` drives in enclosures of 24
// slots, at most 240 drives to a controller (so 960 drives are four
// controllers). On each controller the drives go four to an array with one
// RAID 5 logical drive each, up to four fifths of them; one more drive is a
// global hot spare and the rest are unconfigured. Every third drive is a
// SATA solid-state drive, the others SAS hard disks.
#ifndef BENCHMACHINE_H
#define BENCHMACHINE_H

#include <string>

namespace bench {

constexpr unsigned kSlotsPerEnclosure = 24;
constexpr unsigned kDrivesPerController = 240;

// The state file text (see sim/README.md) of the machine.
std::string machineOf(unsigned drives);

}  // namespace bench

#endif
