// State files of the property tests: the built-in controller, optionally
// reporting every capability the property commands test for.
#ifndef PROPSFIXTURE_H
#define PROPSFIXTURE_H

#include <fstream>
#include <string>

#include "CliHarness.h"

namespace propstest {

// Capability bits of the controller information.
constexpr unsigned kPowerSavings = 1u << 12;    // ldOperations
constexpr unsigned kPsMaxWithCache = 1u << 13;  // ldOperations
constexpr unsigned kPowerState = 1u << 8;       // pdOperations
constexpr unsigned kPiController = 1u << 0;     // adapterOperations2
constexpr unsigned kEmergencySpares = 1u << 8;  // adapterOperations2
constexpr unsigned kPerfTuning = 1u << 13;      // adapterOperations2
constexpr unsigned kSsdPatrolRead = 1u << 14;   // adapterOperations2
constexpr unsigned kAllAdapterOperations2 = kPiController | kEmergencySpares | kPerfTuning | kSsdPatrolRead;

// The built-in controller (with its drives and logical drives) reporting
// every capability, the power-saving schedule allowed by its manufacturing
// defaults; `extra` is merged into the controller.
inline nlohmann::json capableController(const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json c = {{"libId", 0},
                        {"extraLdOperations", kPowerSavings | kPsMaxWithCache},
                        {"extraPdOperations", kPowerState},
                        {"extraAdapterOperations2", kAllAdapterOperations2},
                        {"mfcDefaults", {{"disablePowerSavings", 0x40}}}};
    c.update(extra);
    return nlohmann::json{{"controllers", {c}}};
}

#ifdef PROPS_FIXTURE_DIR
// A state file of fixtures/: "recon" is one controller with two logical
// drives, 0 (RAID 1) idle and 1 (RAID 0) under reconstruction.
inline nlohmann::json fixture(const std::string& name) {
    std::ifstream in(std::string(PROPS_FIXTURE_DIR) + "/" + name + ".json");
    return nlohmann::json::parse(in);
}
#endif

// The whole output of a run that printed `text` and ended with `code`.
inline std::string output(const std::string& text, int code) {
    return clitest::acceptedLine() + text + clitest::exitLine(code);
}

// The output of a command line the parser refused.
inline std::string refused(const std::string& message = "") {
    return output(message + "Failed to parse command. Use -h option for usage.\n", 1);
}

}  // namespace propstest

#endif
