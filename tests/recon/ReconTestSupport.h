// Shared pieces of the reconstruction and expansion tests: the fixture
// state files, golden files and one run of the program compared with its
// golden file.
#ifndef RECONTESTSUPPORT_H
#define RECONTESTSUPPORT_H

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace recontest {

// A state file of fixtures/, each one controller, the first two with an
// enclosure (device id 32, slots 0-11):
//   "recon"      0 RAID 1 "mirror" on SSDs 40, 41 (slots 0, 1); 1 RAID 5
//                "parity" on 46-48 (slots 6-8); unconfigured good: 42 a
//                plain drive (slot 2), 43 with 4096-byte sectors (slot 3),
//                44 secured (slot 4), 45 too small for the mirror (slot 5);
//   "expansion"  the controller expands without added drives; 0 RAID 1
//                "mirror" (700,000 blocks) on an array of 800,000 blocks
//                over drives of 1,000,000; 1 RAID 5 "parity" on four
//                drives with 2,000,000 blocks free at the end of its
//                array; 2 RAID 0 "full" filling its array.
nlohmann::json fixture(const std::string& name);

// The golden file's text: <name>.txt, or the build's own <name>-linux.txt
// or <name>-solaris.txt for outputs that differ between the builds
// (clitest::GoldenFile; with BREVANT_WRITE_GOLDEN set, `actual` is written
// as the new file first: check it line by line before keeping it).
std::string golden(const std::string& name, const std::string& actual);

// What a refused command must leave as it was: the logical drives (level,
// spans, operations, reconstruction request), the arrays (drives, size)
// and the drives (state, sequence number, power state).
nlohmann::json configuration(const nlohmann::json& state);

// Moves the controller clock on by `secs` (the running operations move
// with it in the next command).
void moveClock(clitest::CliRun& run, unsigned secs);

// One run on a machine (a fixture name, "" for the built-in one).
struct Case {
    const char* machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    // The command must leave the configuration as it was.
    bool unchanged;
};

// Runs the case on a fresh machine and checks output, exit code and, when
// asked, the configuration.
void runCase(const Case& c);

}  // namespace recontest

#endif
