// The simulated controller under the real program: a damaged state file
// refused end to end, and the harness's shared output lines.
#include <gtest/gtest.h>

#include "CliHarness.h"

TEST(SimCli, ExitLineShowsTwoLowerCaseHexDigits) {
    EXPECT_EQ(clitest::acceptedLine(), "\r                                     \n");
    EXPECT_EQ(clitest::exitLine(0), "\nExit Code: 0x00\n");
    EXPECT_EQ(clitest::exitLine(0x2c), "\nExit Code: 0x2c\n");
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
