// What the secure-erase tests share: the machines they start from (the
// built-in one given drive security, self-encrypting drives and the secure
// erase of logical drives), state edits and the commands a run sent.
#ifndef SECERASETESTSUPPORT_H
#define SECERASETESTSUPPORT_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"

namespace seceraseTest {

using Json = nlohmann::json;

// Drive security bits of the drive record.
const unsigned kFde = 1, kEnabled = 2, kSecured = 4, kLocked = 8, kForeign = 16;

inline Json& driveOf(Json& c, unsigned id) {
    for (Json& d : c["drives"])
        if (d["deviceId"] == id) return d;
    static Json none;
    return none;
}

inline Json& ldOf(Json& c, unsigned target) {
    for (Json& l : c["logicalDrives"])
        if (l["targetId"] == target) return l;
    static Json none;
    return none;
}

// The state now, its first controller changed by `edit`, written back.
inline void editState(clitest::CliRun& run, const std::function<void(Json& controller)>& edit) {
    Json s = run.state();
    edit(s["controllers"][0]);
    run.writeState(s);
}

// The built-in machine made ready for drive security: the controller
// supports it and erases logical drives, the drives of LD 0 (slots 0-2) can
// encrypt, the drive in slot 6 (device 14) is a secured self-encrypting
// drive and the one in slot 7 (device 15) is locked by another
// controller's key. With `key`, the controller's key is created.
inline void secureMachine(clitest::CliRun& run, bool key, bool security = true) {
    editState(run, [security](Json& c) {
        c["securityEnabled"] = security;
        c["ldFeatures"] = {{"secureErase", true}};
        for (unsigned id : {8u, 9u, 10u}) driveOf(c, id)["security"] = kFde;
        driveOf(c, 14)["security"] = kFde | kEnabled | kSecured;
        driveOf(c, 15)["security"] = kFde | kEnabled | kSecured | kLocked | kForeign;
        driveOf(c, 15)["state"] = "unconfigured-bad";
    });
    if (key) run.run({"-CreateSecurityKey", "-SecurityKey", "Tessel!Key1", "-Passphrase", "Pass+Phrase9", "-a0"});
}

// The commands that secure, erase or unlock, in the order the run sent them.
inline std::vector<std::string> destructiveSent(const clitest::CliRun& run) {
    static const std::set<std::string> kDestructive = {"0x030C0000", "0x020C0300", "0x020C0100", "0x020F0100",
                                                       "0x020F0200", "0x03130100", "0x03130200"};
    std::vector<std::string> out;
    for (const std::string& opcode : run.journalOpcodes())
        if (kDestructive.count(opcode)) out.push_back(opcode);
    return out;
}

}  // namespace seceraseTest

#endif
