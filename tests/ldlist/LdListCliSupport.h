// Shared pieces of the logical-drive listing tests: fixture state files,
// golden files and the lines of an output that name logical drives.
#ifndef LDLISTCLISUPPORT_H
#define LDLISTCLISUPPORT_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace ldlisttest {

// A state file of fixtures/, each one controller with an enclosure
// (device id 32):
//   "empty"     no logical drive, two unconfigured good drives;
//   "spanned"   logical drives listed out of target-id order: 4 RAID 50
//               (two spans of three, spare 50 dedicated to it), 1 RAID 10
//               (two spans of two, spare 51 dedicated to it, a drive
//               outside any enclosure), 0 RAID 0, 2 an SSD-cache drive;
//   "degraded"  0 RAID 5 with member 62 offline (degraded, spare 65
//               dedicated to it), 1 RAID 1 with both members gone (offline).
nlohmann::json fixture(const std::string& name);

// The built-in machine, as the simulator writes it.
nlohmann::json builtInMachine();

// The golden file's text (clitest::GoldenFile: with BREVANT_WRITE_GOLDEN
// set in the environment the file is first written with `actual`, to be
// checked line by line before it is kept).
std::string golden(const std::string& name, const std::string& actual);

// The lines of `out` that begin with `prefix` or contain `infix`, in order.
std::vector<std::string> linesWith(const std::string& out, const std::string& infix);

// The run's output with the accepted line and the exit-code line around it.
std::string framed(const std::string& body, int exitCode);

}  // namespace ldlisttest

#endif
