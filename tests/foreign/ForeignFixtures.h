// Machines and the run helper of the foreign-configuration and the
// save/restore tests: each case runs the real program against the simulated
// controller and compares its whole output and exit code with a golden
// file; later runs of the same case see what the earlier ones changed.
#ifndef FOREIGNFIXTURES_H
#define FOREIGNFIXTURES_H

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace foreigntest {

// The controller's security key, and keys that are not it.
extern const char kRightKey[];
extern const char kWrongKey[];

const clitest::GoldenFile& golden();

// The built-in machine.
nlohmann::json builtIn();
// The built-in machine with drive security and its key, and two foreign
// configurations on four more drives: 0 "secured", a RAID 0 over drives 18
// and 19, which another controller's key locks, and 1 "moved", a RAID 1
// over drives 16 and 17 whose target id 0 and array 0 are taken here. With
// `enhanced` false the controller lacks the enhanced foreign-import
// interface. Drive 20 is foreign and of neither configuration.
nlohmann::json twoForeign(bool enhanced = true);
// The same with drive 17 of "moved" missing.
nlohmann::json missingMember();

std::vector<std::string> split(const std::string& line);

// One run of a chain: the command line, its golden file and exit code.
struct Step {
    const char* args;
    const char* golden;
    int exitCode;
};

// Runs the steps in turn on one machine.
void expectSteps(clitest::CliRun& run, const std::vector<Step>& steps);

}  // namespace foreigntest

#endif
