// What the security-key tests share: the keys they type, the machines they
// start from (the built-in one, changed a little) and a run's whole output.
#ifndef SECKEYTESTSUPPORT_H
#define SECKEYTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace seckeytest {

// Keys and pass phrases that pass the strength rule, and one that is not
// the controller's.
const char kKey1[] = "Tessel!Key1";
const char kPhrase1[] = "Pass+Phrase9";
const char kKey2[] = "Second@Key22";
const char kWrongKey[] = "Wrong!Key33";
const char kKeyId1[] = "TS8I-KEY-0001";

// The state now, its first controller changed by `edit`, written back.
inline void editState(clitest::CliRun& run, const std::function<void(nlohmann::json& controller)>& edit) {
    nlohmann::json s = run.state();
    edit(s["controllers"][0]);
    run.writeState(s);
}

// The built-in controller, which has no drive-security support, given it.
inline void enableSecurity(clitest::CliRun& run) {
    editState(run, [](nlohmann::json& c) { c["securityEnabled"] = true; });
}

// Creates kKey1 with kPhrase1 and kKeyId1 on the run's controller; the
// output of that run.
inline clitest::Result createKey1(clitest::CliRun& run) {
    return run.run({"-CreateSecurityKey", "-SecurityKey", kKey1, "-Passphrase", kPhrase1, "-KeyID", kKeyId1, "-a0"});
}

// The drive-security commands (opcodes 0x0115....) the journal holds, in
// the order sent.
inline std::vector<std::string> keyCommandsSent(const clitest::CliRun& run) {
    std::vector<std::string> out;
    for (const std::string& opcode : run.journalOpcodes())
        if (opcode.rfind("0x0115", 0) == 0) out.push_back(opcode);
    return out;
}

}  // namespace seckeytest

#endif
