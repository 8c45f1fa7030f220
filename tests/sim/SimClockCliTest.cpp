// The simulated controller's clock and the figures it shows, under the real
// program across runs on one state file: the clock takes every date the
// program takes, and a controller with more than 8 PHYs reports its drives'
// ports as port numbers per path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

std::string machine(const std::string& name) {
    return clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/" + name);
}

// The controller's host clock moved on: a running clock was set `secs`
// earlier than the state says, which is what the host's time passing does
// to it.
void hostTimePasses(clitest::CliRun& run, std::uint64_t secs) {
    nlohmann::json state = run.state();
    nlohmann::json& c = state["controllers"][0];
    c["fwTimeSetAt"] = c["fwTimeSetAt"].get<std::uint64_t>() - secs;
    run.writeState(state);
}

}  // namespace

// The controller's clock takes every date the program takes, 2000-01-01 to
// 2135-12-31, and a running clock stops at the last second its word holds
// rather than starting again at 2000.
TEST(ControllerClock, TakesTheDatesTheProgramTakes) {
    struct Row {
        std::vector<std::string> set;
        std::string shown;
    };
    const Row rows[] = {
        {{"-AdpSetTime", "20000101", "00:00:00", "-a0"}, "Date: 01/01/2000\n    Time: 00:00:00\n"},
        {{"-AdpSetTime", "21000301", "12:00:00", "-a0"}, "Date: 03/01/2100\n    Time: 12:00:00\n"},
        {{"-AdpSetTime", "21351231", "23:59:59", "-a0"}, "Date: 12/31/2135\n    Time: 23:59:59\n"},
    };
    clitest::CliRun run;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.set[1]);
        const clitest::Result set = run.run(row.set);
        EXPECT_EQ(set.out,
                  "::" + clitest::acceptedLine() + "New date/time is set on Adapter 0\n" + clitest::exitLine(0));
        EXPECT_EQ(set.exitCode, 0);
        EXPECT_EQ(run.run({"-AdpGetTime", "-a0"}).out,
                  clitest::acceptedLine() + "\nAdapter 0:\n    " + row.shown + clitest::exitLine(0));
    }
    nlohmann::json state = run.state();
    state["controllers"][0]["clockRuns"] = true;
    run.writeState(state);
    ASSERT_EQ(run.run(rows[2].set).exitCode, 0);
    hostTimePasses(run, 60ull * 86400);
    EXPECT_EQ(
        run.run({"-AdpGetTime", "-a0"}).out,
        clitest::acceptedLine() + "\nAdapter 0:\n    Date: 02/07/2136\n    Time: 06:28:15\n" + clitest::exitLine(0));
}

// "Connected Port Number" in both forms on two-controllers.json: the first
// controller reports 8 PHYs or fewer and a bitmap of ports, the second
// (16 PHYs) more than 8 and the port of each path of the drive.
TEST(ConnectedPorts, AreABitmapUpToEightPhysAndPortNumbersPerPathPastThem) {
    clitest::CliRun run;
    run.writeState(machine("two-controllers.json"));
    const struct {
        std::vector<std::string> line;
        std::string shown;
    } rows[] = {
        {{"-pdInfo", "-PhysDrv[252:0]", "-a0"}, "SAS Address(0): 0x0\nConnected Port Number: 0 \n"},
        {{"-pdInfo", "-PhysDrv[248:0]", "-a1"},
         "SAS Address(0): 0x3a5c0000b2001001\nSAS Address(1): 0x3a5c0000b2001002\n"
         "Connected Port Number: 8(path0) 9(path1) \n"},
        {{"-pdInfo", "-PhysDrv[248:2]", "-a1"},
         "SAS Address(0): 0x3a5c0000b2001201\nConnected Port Number: 8(path0) \n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line[1]);
        const clitest::Result r = run.run(row.line);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_NE(r.out.find("\n" + row.shown + "Inquiry Data: "), std::string::npos) << r.out;
    }
}
