// -CfgForeign -Import and -CfgRestore run at once with another changing
// command and placed between its read and its write: the host lock keeps
// both changes.
#include <gtest/gtest.h>

#include "ChangeGroups.h"
#include "CliHarness.h"

#ifdef BREVANT_LINUX

namespace {

const std::uint64_t kHdd = 1172123568;  // 600 GB

// The built-in machine with one foreign RAID 1 on two more drives.
nlohmann::json foreignMirror(const clitest::CliRun&) {
    nlohmann::json s = clitest::CliRun().state();
    nlohmann::json& c = s["controllers"][0];
    for (unsigned id : {16u, 17u})
        c["drives"].push_back({{"deviceId", id},
                               {"enclosure", 252},
                               {"slot", id - 8},
                               {"rawBlocks", kHdd},
                               {"state", "unconfigured-good"},
                               {"foreign", true}});
    c["foreignConfigs"] = {{{"arrays", {{{"ref", 0}, {"drives", {16, 17}}}}},
                            {"logicalDrives", {{{"targetId", 0}, {"raidLevel", 1}, {"spans", {{{"array", 0}}}}}}}}};
    return s;
}

// The built-in machine cleared, and the file its configuration was saved
// to before.
struct Saved {
    nlohmann::json cleared;
    std::string file;
};
const Saved& saved() {
    static const Saved s = [] {
        clitest::CliRun seed;
        EXPECT_EQ(seed.run({"-CfgSave", "-f", "saved.cfg", "-a0"}).exitCode, 0);
        EXPECT_EQ(seed.run({"-CfgClr", "-a0"}).exitCode, 0);
        return Saved{seed.state(), seed.readFile("saved.cfg")};
    }();
    return s;
}
nlohmann::json cleared(const clitest::CliRun&) { return saved().cleared; }

TEST(ForeignChanges, RunAtOnceOrBetweenEveryChangeIsKept) {
    const locktest::Group groups[] = {
        {&foreignMirror,
         {{{"-CfgForeign", "-Import"}, "/foreignConfigs", nullptr},
          {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}},
         {}},
        {&cleared,
         {{{"-CfgRestore", "-f", "saved.cfg"}, "/logicalDrives/1/targetId", 1},
          {{"-PDHSP", "-Set", "-PhysDrv", "[252:6]"}, "/drives/6/state", "hotspare"}},
         {{"saved.cfg", saved().file}}},
    };
    for (const locktest::Group& g : groups) {
        SCOPED_TRACE(locktest::lineOf(g.changes[0]));
        locktest::expectRunAtOnceKeepsEveryChange(g);
        locktest::expectRunBetweenWaitsItsTurn(g);
    }
}

}  // namespace

#endif
