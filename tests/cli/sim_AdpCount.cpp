// The adapter count through the real program and the simulated controller:
// discovery end to end, with the count as the exit code.
#include <gtest/gtest.h>

#include "CliHarness.h"

namespace {

std::string countOutput(int n) {
    return clitest::acceptedLine() + "\nController Count: " + std::to_string(n) + ".\n" + clitest::exitLine(n);
}

}  // namespace

TEST(SimAdpCount, BuiltInMachineHasOneController) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, countOutput(1));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(run.fileExists("state.json")) << "the built-in machine was written for the next run";
}

TEST(SimAdpCount, ThreeControllersExitThree) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).controller(1).controller(2).json());
    run.enableJournal();
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, countOutput(3));
    EXPECT_EQ(r.exitCode, 3);
#ifdef BREVANT_LINUX
    // Init, the controller list, then the information of each controller
    // (the Solaris build finds its controllers through device nodes).
    std::vector<std::pair<int, int>> sent;
    for (const auto& e : run.journal()) sent.emplace_back(e["type"].get<int>(), e["command"].get<int>());
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 3}, {1, 0}, {1, 0}, {1, 0}};
    EXPECT_EQ(sent, expected);
#endif
}

#ifdef BREVANT_LINUX
// The library's own controller-information command exists only in the
// library-based discovery of the Linux build.
TEST(SimAdpCount, ControllerWhoseInformationFailsIsLeftOut) {
    struct Case {
        const char* status;
        const char* line;
    } cases[] = {
        {"0x800A", "Invalid controller\n"},
        {"0x1234", "GetCtrlInfo : ProcessLibCommand failed; retCode = 0x1234\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.status);
        clitest::CliRun run;
        nlohmann::json s = clitest::StateBuilder().controller(0).controller(1).controller(2).json();
        s["faults"] = {{{"library", "0x0100"}, {"controller", 1}, {"status", k.status}}};
        run.writeState(s);
        clitest::Result r = run.run({"-AdpCount"});
        EXPECT_EQ(r.out, clitest::acceptedLine() + k.line + "\nController Count: 2.\n" + clitest::exitLine(2));
        EXPECT_EQ(r.exitCode, 2);
    }
}
#endif

TEST(SimAdpCount, FailedControllerListFindsNoController) {
    clitest::CliRun run;
    run.injectStatus("lib:0,3", 5);
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, countOutput(0));
    EXPECT_EQ(r.exitCode, 0);
}

TEST(SimAdpCount, DamagedStateFileIsReportedAndKept) {
    clitest::CliRun run;
    run.writeState(std::string("{\"controllers\": [{\"libId\": 0}"));
    clitest::Result r = run.run({"-AdpCount"});
    EXPECT_EQ(r.out, countOutput(0));
    EXPECT_NE(r.err.find("tarnsim: the state file " + run.statePath() + " is damaged"), std::string::npos) << r.err;
    EXPECT_EQ(run.readFile("state.json"), "{\"controllers\": [{\"libId\": 0}");
}
