// The simulated controller's clock and the figures it shows, under the real
// program across runs on one state file: operations move with a running
// clock from the first command on, whether the commands change anything or
// only read; a reading command writes the state file only when the clock
// changed the machine; the clock takes every date the program takes; and a
// controller with more than 8 PHYs reports its drives' ports as port
// numbers per path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

std::string machine(const std::string& name) {
    return clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/" + name);
}

// What tells one written state file from the next: its inode, size and
// modification time (every write renames a new file into place).
struct Identity {
    ino_t ino = 0;
    off_t size = 0;
    long sec = 0;
    long nsec = 0;
    bool operator==(const Identity& o) const {
        return ino == o.ino && size == o.size && sec == o.sec && nsec == o.nsec;
    }
};

Identity identityOf(const std::string& path) {
    struct stat st;
    Identity id;
    if (::stat(path.c_str(), &st) == 0) {
        id.ino = st.st_ino;
        id.size = st.st_size;
        id.sec = static_cast<long>(st.st_mtim.tv_sec);
        id.nsec = static_cast<long>(st.st_mtim.tv_nsec);
    }
    return id;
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

std::size_t count(const nlohmann::json& events, const std::string& prefix) {
    std::size_t n = 0;
    for (const nlohmann::json& e : events)
        if (e["text"].get<std::string>().compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

}  // namespace

// running-clock.json's rebuild moves from the first command on, while only
// -ShowProg watches it: the first run marks when it began to move, and the
// next one, 50 minutes and a half later by the host's clock, shows it a
// quarter done. Its operations take 200 minutes here instead of two, so
// that the second or two the runs themselves take shows nowhere.
TEST(RunningClock, ARebuildMovesFromTheFirstCommandWhileOnlyWatched) {
    clitest::CliRun run;
    nlohmann::json state = nlohmann::json::parse(machine("running-clock.json"));
    ASSERT_EQ(state["controllers"][0]["clockRuns"], true);
    ASSERT_FALSE(state["controllers"][0].contains("operationsMovedAt"));
    state["controllers"][0]["operationDuration"] = 12000;
    run.writeState(state);
    const std::vector<std::string> watch = {"-PDRbld", "-ShowProg", "-PhysDrv[252:4]", "-a0"};
    clitest::Result r = run.run(watch);
    EXPECT_EQ(r.out, clitest::acceptedLine() +
                         "Rebuild Progress on Device at Enclosure 252, Slot 4 Completed 0% in 0 Minutes.\n" +
                         clitest::exitLine(0));
    EXPECT_TRUE(run.state()["controllers"][0].contains("operationsMovedAt")) << "the first run keeps its mark";
    hostTimePasses(run, 3030);
    r = run.run(watch);
    EXPECT_EQ(r.out, clitest::acceptedLine() +
                         "Rebuild Progress on Device at Enclosure 252, Slot 4 Completed 25% in 50 Minutes.\n" +
                         clitest::exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
}

// A reading command writes the state file only when the clock changed the
// machine since it was written: on the built-in machine, whose clock stands
// and runs nothing, never; on a machine whose battery is in a learn cycle
// while its logical drives still run write back, the first one writes the
// write policies the learn cycle leaves (two events, once), and the next
// reading commands write nothing.
TEST(ReadingCommands, WriteTheStateFileOnlyWhenTheClockChangedTheMachine) {
    const std::vector<std::vector<std::string>> reads = {
        {"-LDInfo", "-Lall", "-aALL"}, {"-PDList", "-aALL"}, {"-AdpAllInfo", "-aALL"}, {"-AdpGetTime", "-aALL"}};
    {
        clitest::CliRun run;
        ASSERT_EQ(run.run({"-AdpCount"}).exitCode, 1);  // makes the built-in machine's file
        const Identity made = identityOf(run.statePath());
        const std::string text = run.readFile("state.json");
        for (const std::vector<std::string>& line : reads) {
            SCOPED_TRACE(line[0]);
            EXPECT_EQ(run.run(line).exitCode, 0);
            EXPECT_TRUE(identityOf(run.statePath()) == made);
        }
        EXPECT_EQ(run.readFile("state.json"), text);
    }
    clitest::CliRun run;
    run.writeState(clitest::readText(std::string(BREVANT_SOURCE_DIR) + "/tests/summary/fixtures/two-controllers.json"));
    const Identity fixture = identityOf(run.statePath());
    const clitest::Result first = run.run(reads[0]);
    EXPECT_EQ(first.exitCode, 0);
    // Controller 1's two logical drives run write through while it learns.
    const std::string through = "Current Cache Policy: WriteThrough, ReadAhead, Direct, No Write Cache if Bad BBU\n";
    const std::size_t second = first.out.find("Adapter 1 -- Virtual Drive Information:");
    ASSERT_NE(second, std::string::npos) << first.out;
    EXPECT_EQ(first.out.find(through), first.out.find(through, second)) << first.out;
    EXPECT_NE(first.out.find(through, first.out.find(through) + 1), std::string::npos) << first.out;
    EXPECT_FALSE(identityOf(run.statePath()) == fixture) << "the policies the learn cycle left are kept";
    const nlohmann::json events = run.state()["controllers"][1]["events"];
    EXPECT_EQ(count(events, "Current write policy of VD 00/0 changed from WB to WT"), 1u) << events.dump(1);
    EXPECT_EQ(count(events, "Current write policy of VD 03/3 changed from WB to WT"), 1u) << events.dump(1);
    const Identity written = identityOf(run.statePath());
    for (const std::vector<std::string>& line : reads) {
        SCOPED_TRACE(line[0]);
        EXPECT_EQ(run.run(line).exitCode, 0);
        EXPECT_TRUE(identityOf(run.statePath()) == written);
    }
    EXPECT_EQ(count(run.state()["controllers"][1]["events"], "Current write policy"), 2u);
}

// What is suspended does not move: on a running clock, an hour later,
// reading commands write nothing while the rebuild and the patrol read are
// suspended (and the battery learns only when asked).
TEST(ReadingCommands, WriteNothingWhileWhatRunsIsSuspended) {
    clitest::CliRun run;
    nlohmann::json state = nlohmann::json::parse(machine("running-clock.json"));
    nlohmann::json& c = state["controllers"][0];
    c["battery"] = {{"autoLearnMode", 1}};
    c["operationsMovedAt"] = c["fwTime"];
    c["drives"][4]["paused"] = {"rbld"};
    c["prState"] = 3;
    c["prMovedAt"] = c["fwTime"];
    run.writeState(state);
    hostTimePasses(run, 3600);
    const Identity before = identityOf(run.statePath());
    for (const std::vector<std::string>& line :
         std::vector<std::vector<std::string>>{{"-PDRbld", "-ShowProg", "-PhysDrv[252:4]", "-a0"},
                                               {"-AdpPR", "-Info", "-a0"},
                                               {"-LDInfo", "-Lall", "-a0"}}) {
        SCOPED_TRACE(line[0]);
        EXPECT_EQ(run.run(line).exitCode, 0);
        EXPECT_TRUE(identityOf(run.statePath()) == before);
    }
}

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
