// The simulated controller under the real program: its controllers counted
// end to end, and a damaged state file refused and kept.
#include <gtest/gtest.h>

#include "CliHarness.h"

TEST(SimCli, ControllerCountIsTheExitCodeInTwoLowerCaseHexDigits) {
    // Twelve controllers: the count is also the exit code, 0x0c. The bytes
    // are spelled out here, so that the harness's helpers are held to them.
    clitest::CliRun run;
    clitest::StateBuilder state;
    for (std::uint32_t id = 0; id < 12; ++id) state.controller(id);
    run.writeState(state.json());
    const clitest::Result r = run.run({"-AdpCount"});
    const std::string expected = "\r" + std::string(37, ' ') + "\n\nController Count: 12.\n\nExit Code: 0x0c\n";
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\nController Count: 12.\n" + clitest::exitLine(12));
    EXPECT_EQ(r.exitCode, 12);
    EXPECT_EQ(r.err, "");
}

TEST(SimCli, StateWithADanglingReferenceIsRefusedAndKept) {
    clitest::CliRun run;
    const std::string state =
        R"({"controllers": [{"libId": 0, "logicalDrives": [{"targetId": 0, "spans": [{"array": 4}]}]}]})";
    run.writeState(state);
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "\nController Count: 0.\n" + clitest::exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "tarnsim: the state file " + run.statePath() +
                         " is damaged (controllers[0].logicalDrives[0].spans[0].array names no array: 4); it was "
                         "left unchanged: repair it, or remove it to start again from the built-in machine\n");
    EXPECT_EQ(run.readFile("state.json"), state);
}

// A drive is in one place only: a state that has it in two arrays, or in
// an array and a spare, is refused as damaged with the field that says so.
TEST(SimCli, StateWithADriveInTwoPlacesIsRefusedAndKept) {
    struct Row {
        void (*damage)(nlohmann::json& controller);
        const char* detail;
    };
    const Row rows[] = {
        {[](nlohmann::json& c) {
             c["arrays"].push_back({{"ref", 2}, {"drives", {15}}, {"sizeBlocks", 0}});
         },
         "controllers[0].arrays[2].drives[0] names drive 15, which array 1 holds already"},
        {[](nlohmann::json& c) { c["arrays"][0]["drives"].push_back(9); },
         "controllers[0].arrays[0].drives[3] names drive 9, which array 0 holds already"},
        {[](nlohmann::json& c) {
             c["spares"].push_back({{"deviceId", 15}, {"arrays", nlohmann::json::array()}});
         },
         "controllers[0].spares[1].deviceId names drive 15, which array 1 holds"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.detail);
        clitest::CliRun run;
        nlohmann::json machine = clitest::builtInMachine();
        nlohmann::json& c = machine["controllers"][0];
        c["arrays"][1]["drives"].push_back(15);
        c["drives"][7]["state"] = "online";
        row.damage(c);
        run.writeState(machine);
        const std::string written = run.readFile("state.json");
        const clitest::Result r = run.run({"-PDGetNum", "-a0"});
        EXPECT_EQ(r.err, "tarnsim: the state file " + run.statePath() + " is damaged (" + row.detail +
                             "); it was left unchanged: repair it, or remove it to start again from the built-in "
                             "machine\n");
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(run.readFile("state.json"), written);
    }
}

TEST(SimCli, FlagsKeptAsNumbersTakeTrueAndFalseAsTheOtherFlagsDo) {
    // A logical drive's consistency and no-BGI flags and the controller's
    // feature flags are written as numbers; true and false read back as 1
    // and 0, as the flags written as booleans take them.
    clitest::CliRun run;
    nlohmann::json state = clitest::builtInMachine();
    nlohmann::json& ctrl = state["controllers"][0];
    ctrl["logicalDrives"][0]["consistent"] = false;
    ctrl["logicalDrives"][0]["noBgi"] = true;
    ctrl["logicalDrives"][1]["consistent"] = true;
    ctrl["features"]["raid5Disable"] = false;
    ctrl["features"]["raid6Enable"] = true;
    run.writeState(state);
    const clitest::Result first = run.run({"-LDGetNum", "-a0"});
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.exitCode, 2);
    // A change writes the file back: the flags as numbers.
    const clitest::Result locate = run.run({"-PdLocate", "-start", "-physdrv[252:0]", "-a0"});
    EXPECT_EQ(locate.exitCode, 0) << locate.out;
    const nlohmann::json written = run.state()["controllers"][0];
    EXPECT_EQ(written["logicalDrives"][0]["consistent"], 0);
    EXPECT_EQ(written["logicalDrives"][0]["noBgi"], 1);
    EXPECT_EQ(written["logicalDrives"][1]["consistent"], 1);
    EXPECT_EQ(written["features"]["raid5Disable"], 0);
    EXPECT_EQ(written["features"]["raid6Enable"], 1);
    // The next run reads the file as it was written.
    const clitest::Result next = run.run({"-LDGetNum", "-a0"});
    EXPECT_EQ(next.out, first.out);
    EXPECT_EQ(next.exitCode, 2);
    EXPECT_EQ(next.err, "");

    // A flag that is neither a number nor true or false is still damage.
    ctrl["logicalDrives"][0]["consistent"] = "yes";
    run.writeState(state);
    EXPECT_NE(run.run({"-LDGetNum", "-a0"}).err.find("logicalDrives[0].consistent must be a number"),
              std::string::npos);
}
