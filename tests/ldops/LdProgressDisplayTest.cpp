// The live progress display of -LDCC, -LDInit and -LDBI in-process, on a
// test terminal over the simulated controller: what it prints and draws
// pass by pass, that it reads the controller every 15 passes and moves the
// elapsed time on in between, and how it ends (ESC, or no operation left).
// The terminal's pauses only record themselves, so nothing here waits.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "GoldenFile.h"
#include "LdOperationCp.h"
#include "LdOperationParsedObject.h"
#include "ProgressBarRow.h"
#include "ProgressTerminal.h"
#include "RaidManager.h"
#include "RecordingTerminal.h"
#include "ScreenCapture.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

using nlohmann::json;

using TestTerminal = RecordingTerminal;

json& ldOf(json& machine, unsigned targetId) {
    for (json& ld : machine["controllers"][0]["logicalDrives"]) {
        if (ld["targetId"] == targetId) return ld;
    }
    static json none;
    return none;
}

json builtIn() {
    clitest::CliRun seed;
    return seed.state();
}

struct Display {
    int result;
    std::string transcript;
};

// Runs the display of `command` over `selection` on a machine.
Display runDisplay(clitest::CliRun& run, unsigned short command, const std::vector<unsigned char>& selection,
                   TestTerminal& terminal) {
    TdxSimAttach sim(run);
    EXPECT_EQ(sim.count(), 1u);
    RaidManager* rm = RaidManager::getInstance(sim.controller(0));
    EXPECT_NE(rm, nullptr);
    EXPECT_EQ(rm->initialize(), 0);
    CpController cp(sim.controller(0), nullptr);
    ArrayList<unsigned char> lds(4);
    for (unsigned char n : selection) lds.add(n);
    LdOperationParsedObject po(command, &lds, TOKEN_PROGDSPLY, false, false, 0);
    LdOperationCp processor;
    const int result = processor.displayProgress(&cp, po, terminal);
    return {result, terminal.transcript()};
}

clitest::GoldenFile golden() { return clitest::GoldenFile(LDOPS_SEAM_GOLDEN_DIR); }

// ESC at the first pass; drives that run nothing are named first and left
// out, and the messages stay five seconds before the screen is cleared.
TEST(LdProgressDisplay, EscEndsTheDisplay) {
    json m = builtIn();
    ldOf(m, 0)["operations"] = {{"cc", 32768}};
    ldOf(m, 0)["operationSecs"] = {{"cc", 125}};
    clitest::CliRun run;
    run.writeState(m);
    TestTerminal terminal;
    terminal.keys[0] = 27;
    Display d = runDisplay(run, TOKEN_LDCC, {LdParsedObject::kAllLds}, terminal);
    EXPECT_EQ(d.result, 0);
    golden().expect(d.transcript, "display_esc.txt");
}

// A reading every 15 passes; in between each running operation's time
// moves on by a second a pass. Keys other than ESC are read and ignored.
// The display ends at the reading that finds no operation running.
TEST(LdProgressDisplay, ReadsEveryFifteenPassesAndEndsWhenNothingRuns) {
    json m = builtIn();
    ldOf(m, 1)["operations"] = {{"fgi", 6553}};
    ldOf(m, 1)["operationSecs"] = {{"fgi", 3600}};
    clitest::CliRun run;
    run.writeState(m);
    TestTerminal terminal;
    terminal.keys[3] = 'q';
    terminal.keys[20] = 27;  // never reached
    // The initialisation ends before the second reading.
    terminal.afterPause = [&run](unsigned pass) {
        if (pass != 14) return;
        json state = run.state();
        ldOf(state, 1)["operations"] = json::object();
        ldOf(state, 1)["operationSecs"] = json::object();
        run.writeState(state);
    };
    Display d = runDisplay(run, TOKEN_LDINIT, {1}, terminal);
    EXPECT_EQ(d.result, 0);
    std::vector<std::string> expected;
    for (unsigned pass = 0; pass < 15; ++pass) {
        expected.push_back(ProgressBarRow::format(1, _CV_PROGRESS{6553, static_cast<std::uint16_t>(3600 + pass)}));
    }
    expected.push_back(ProgressBarRow::format(1, _CV_PROGRESS{65535, 3614}));
    EXPECT_EQ(terminal.rows, expected);
    EXPECT_EQ(terminal.passes, 15u);
    EXPECT_EQ(terminal.keysRead, 1u);
    EXPECT_NE(d.transcript.find("[key 113]\n"), std::string::npos);
    EXPECT_EQ(d.transcript.substr(d.transcript.size() - 7), "[stop]\n");
}

// Nothing running (a suspended check counts as not running): the drives
// are named, the display never starts, the result is 0.
TEST(LdProgressDisplay, NothingRunningNeverStarts) {
    json m = builtIn();
    ldOf(m, 0)["operations"] = {{"cc", 100}};
    ldOf(m, 0)["paused"] = {"cc"};
    clitest::CliRun run;
    run.writeState(m);
    TestTerminal terminal;
    Display d = runDisplay(run, TOKEN_LDCC, {0, 7, 1}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.transcript,
              "LD-CC is in Suspend Stage\n"
              "Check Consistency on VD #0 is not in progress.\n"
              "Adapter 0: Virtual Drive 7 Does not Exist.\n"
              "Check Consistency on VD #1 is not in progress.\n"
              "[pause 5]\n");
}

// A selection longer than 64 positions keeps a flag and a row for each.
TEST(LdProgressDisplay, LongSelectionsHaveARowEach) {
    json m = builtIn();
    ldOf(m, 1)["operations"] = {{"bgi", 49151}};
    clitest::CliRun run;
    run.writeState(m);
    TestTerminal terminal;
    terminal.keys[0] = 27;
    std::vector<unsigned char> selection(70, 1);
    selection[69] = 0;
    Display d = runDisplay(run, TOKEN_LDBI, selection, terminal);
    EXPECT_EQ(d.result, 0);
    std::vector<std::string> expected(69, ProgressBarRow::format(1, _CV_PROGRESS{49151, 0}));
    EXPECT_EQ(terminal.rows, expected);
    EXPECT_NE(d.transcript.find("Background Initialization on VD #0 is not in Progress.\n[pause 5]\n[start]\n"),
              std::string::npos);
}

}  // namespace
