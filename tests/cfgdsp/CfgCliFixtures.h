// Machines and the run helper of the configuration display, delete, clear
// and preserved-cache tests: each case runs the real program against the
// simulated controller and compares its whole output with a golden file.
#ifndef CFGCLIFIXTURES_H
#define CFGCLIFIXTURES_H

#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace cfgtest {

const clitest::GoldenFile& golden();

// The built-in machine: logical drive 0 "data" (RAID 5 over drives 8-10)
// and 1 "system" (RAID 1 over drives 11-12), hot spare 13, drives 14 and 15
// unconfigured good.
nlohmann::json builtIn();
// A controller with SSD caching and every kind of drive group: two logical
// drives with free space before and after the second in one RAID 5 array,
// the SSD cache (target id 2) serving logical drive 3, a RAID 10 over two
// arrays with free space in both, and a fully used RAID 0.
nlohmann::json mixed();
// A controller with drives and no configuration.
nlohmann::json unconfigured();
// The built-in machine holding preserved cache: of logical drive 0, offline
// (two of its three drives are), of logical drive 1, whose access is
// blocked while its SSD cache is offline, and of target id 5, no longer
// configured.
nlohmann::json preserved();
// A controller whose drives have 4096-byte sectors: RAID 1 "fourk" (target
// id 0) on the first 64 GiB of two 600 GB SAS disks, holding preserved
// cache, with the rest of the array free.
nlohmann::json fourK();

nlohmann::json& ctrl(nlohmann::json& m);
nlohmann::json& ld(nlohmann::json& m, unsigned targetId);
nlohmann::json with(nlohmann::json m, const std::function<void(nlohmann::json&)>& patch);

// One run: the machine, the command line, the golden file of its whole
// output and its exit code. A run that `changes` nothing leaves the state
// file as it was. `setup` may inject faults; `then` are command lines run
// next, each with its golden file (see nextRuns).
struct CliCase {
    const char* golden;
    nlohmann::json state;
    const char* args;
    int exitCode;
    bool changes;
    std::function<void(clitest::CliRun&)> setup = nullptr;
    std::vector<std::pair<const char*, const char*>> then = {};
};

// The golden file name this build reads for `name` ("name.txt").
std::string file(const std::string& name);
void expectRun(const CliCase& c);

// What the next runs see: "-PDList" is cut down to each drive's device id
// and firmware state, every other command line is compared whole.
void expectNextRuns(clitest::CliRun& run, const std::vector<std::pair<const char*, const char*>>& then);

std::vector<std::string> split(const std::string& line);

}  // namespace cfgtest

#endif
