/*
 * Builds, as JSON, the controller states that the foreign-configuration tests start from, and runs
 * chains of command lines on them. The base state is made once per process by running the program
 * to create a security key; twoForeign copies it and adds drives and configurations, and
 * missingMember edits that result in turn. The caller writes a state into its CliRun before
 * expectSteps runs the chain.
 */
#include "ForeignFixtures.h"

#include <gtest/gtest.h>

namespace foreigntest {

using nlohmann::json;

const char kRightKey[] = "Fk9#RightKeyText";
const char kWrongKey[] = "Zq4$WrongKeyText";

namespace {

const std::uint64_t kHdd = 1172123568;  // 600 GB
// Drive security bits: FDE capable, enabled, secured, locked, locked by a
// foreign key.
const unsigned kLockedByForeignKey = 0x1F;
// The built-in controller's adapter operations, with drive security and
// without the enhanced foreign-import interface (bit 20).
const unsigned kOperationsWithoutEnhancedImport = 0x04E05F3F;

json drive(unsigned id, unsigned slot, unsigned security) {
    json d = {{"deviceId", id},
              {"enclosure", 252},
              {"slot", slot},
              {"interface", "SAS"},
              {"media", "HDD"},
              {"rawBlocks", kHdd},
              {"state", "unconfigured-good"},
              {"foreign", true}};
    if (security != 0) d["security"] = security;
    return d;
}

}  // namespace

const clitest::GoldenFile& golden() {
    static const clitest::GoldenFile files(FOREIGN_GOLDEN_DIR);
    return files;
}

json builtIn() { return clitest::builtInMachine(); }

json twoForeign(bool enhanced) {
    // The lambda runs on the first call only and later calls copy its result, so a failed key
    // creation is reported only in the test that came first.
    static const json keyed = [] {
        clitest::CliRun seed;
        json s = seed.state();
        s["controllers"][0]["securityEnabled"] = true;
        seed.writeState(s);
        const clitest::Result r = seed.run({"-CreateSecurityKey", "-SecurityKey", kRightKey, "-a0"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        return seed.state();
    }();
    json m = keyed;
    json& c = m["controllers"][0];
    c["drives"].push_back(drive(16, 8, 0));
    c["drives"].push_back(drive(17, 9, 0));
    c["drives"].push_back(drive(18, 10, kLockedByForeignKey));
    c["drives"].push_back(drive(19, 11, kLockedByForeignKey));
    // A foreign drive of no configuration: it conflicts.
    c["enclosures"][0]["slots"] = 16;
    c["drives"].push_back(drive(20, 12, 0));
    // Each extra pair of braces matters: {{"array", 0}} is an object, while {{{"array", 0}}} is an
    // array holding that object.
    c["foreignConfigs"] = json::array(
        {{{"arrays", {{{"ref", 0}, {"drives", {18, 19}}}}},
          {"logicalDrives", {{{"targetId", 0}, {"raidLevel", 0}, {"name", "secured"}, {"spans", {{{"array", 0}}}}}}}},
         {{"arrays", {{{"ref", 0}, {"drives", {16, 17}}}}},
          {"logicalDrives", {{{"targetId", 0}, {"raidLevel", 1}, {"name", "moved"}, {"spans", {{{"array", 0}}}}}}}}});
    if (!enhanced) c["ctrlInfo"] = {{"adapterOperations", kOperationsWithoutEnhancedImport}};
    return m;
}

json missingMember() {
    json m = twoForeign();
    // Index 1 is "moved". Only its reference to drive 17 is replaced; the drive's own entry stays
    // in the controller's drive list.
    m["controllers"][0]["foreignConfigs"][1]["arrays"][0]["drives"] = {16, 0xFFFF};
    return m;
}

std::vector<std::string> split(const std::string& line) { return clitest::splitArgs(line); }

void expectSteps(clitest::CliRun& run, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.golden) + ": " + s.args);
        const clitest::Result r = run.run(split(s.args));
        golden().expect(r.out, std::string(s.golden) + ".txt");
        EXPECT_EQ(r.exitCode, s.exitCode);
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace foreigntest
