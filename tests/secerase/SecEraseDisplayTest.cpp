// The live display of -SecureErase -ProgDsply in-process, on a recording
// terminal over the simulated controller: what it prints and draws pass by
// pass, that it reads the controller every 15 passes and moves the elapsed
// time on in between, and how it ends (ESC, every erase ended, a logical
// drive deleted, a failed read).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "GoldenFile.h"
#include "PdProgressBar.h"
#include "ProgressBarRow.h"
#include "RaidManager.h"
#include "RecordingTerminal.h"
#include "SecEraseTestSupport.h"
#include "SecureEraseCp.h"
#include "SecureErasePo.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

using namespace seceraseTest;

namespace {

struct Display {
    int result;
    std::string transcript;
};

Display follow(clitest::CliRun& run, const std::vector<unsigned char>& lds,
               const std::vector<std::pair<unsigned short, unsigned char>>& drives, RecordingTerminal& terminal) {
    TdxSimAttach sim(run);
    EXPECT_EQ(sim.count(), 1u);
    RaidManager* rm = RaidManager::getInstance(sim.controller(0));
    EXPECT_NE(rm, nullptr);
    EXPECT_EQ(rm->initialize(), 0);
    CpController cp(sim.controller(0), nullptr);
    ArrayList<unsigned char> list(4);
    for (unsigned char n : lds) list.add(n);
    SecureErasePo::Drives shared;
    if (!drives.empty()) {
        std::vector<EnclSlotId> ids;
        for (const auto& d : drives) ids.emplace_back(d.first, d.second);
        shared = std::make_shared<const std::vector<EnclSlotId>>(ids);
    }
    SecureErasePo po(TOKEN_SECUREERASE, &list, TOKEN_PROGDSPLY, shared, 0, 0, 0, false, false, 0);
    SecureEraseCp processor;
    const int result = processor.displayProgress(&cp, &po, terminal);
    return {result, terminal.transcript()};
}

clitest::GoldenFile golden() { return clitest::GoldenFile(SECERASE_SEAM_GOLDEN_DIR); }

// Two erasing drives and one idle: the idle one is named first, then the
// display reads at pass 0 and 15 and in between moves the times on; it
// ends at the reading that finds both erases ended, their bars full.
TEST(SecEraseDisplay, FollowsDrivesUntilEveryEraseHasEnded) {
    clitest::CliRun run;
    editState(run, [](Json& c) {
        c["fwTime"] = 5000;
        c["operationsMovedAt"] = 5000;
        driveOf(c, 14)["operations"] = {{"erase", 24248}};  // 37 %
        driveOf(c, 14)["operationSecs"] = {{"erase", 3599}};
        driveOf(c, 15)["operations"] = {{"erase", 60000}};
        driveOf(c, 15)["operationSecs"] = {{"erase", 59}};
    });
    RecordingTerminal terminal;
    terminal.keys[2] = 'x';  // read and ignored
    // Before the second reading the controller's clock moves past both ends.
    terminal.afterPause = [&run](unsigned pass) {
        if (pass == 14) editState(run, [](Json& c) { c["fwTime"] = 5000 + 3600; });
    };
    Display d = follow(run, {}, {{252, 5}, {252, 6}, {252, 7}}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(terminal.passes, 15u);
    EXPECT_EQ(terminal.keysRead, 1u);
    ASSERT_EQ(terminal.rows.size(), 32u);
    // 37 per cent: 18 columns of '#', "37" in columns 23-24, '%' in 26.
    EXPECT_EQ(terminal.rows[0].substr(19, 50), "##################*****37 %***********************");
    golden().expect(d.transcript, "display-drives.txt");
}

// ESC ends the display at once; the screen is cleared as it closes.
TEST(SecEraseDisplay, EscEndsTheDisplay) {
    clitest::CliRun run;
    editState(run, [](Json& c) { driveOf(c, 15)["operations"] = {{"erase", 32768}}; });
    RecordingTerminal terminal;
    terminal.keys[1] = 27;
    Display d = follow(run, {}, {{252, 7}}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(terminal.passes, 1u);
    golden().expect(d.transcript, "display-esc.txt");
}

// A failed reading shows the line's error form and counts as not running.
TEST(SecEraseDisplay, AFailedReadingShowsTheErrorForm) {
    clitest::CliRun run;
    editState(run, [](Json& c) { driveOf(c, 15)["operations"] = {{"erase", 32768}}; });
    run.injectStatus("0x02060000", 3, 2);
    RecordingTerminal terminal;
    Display d = follow(run, {}, {{252, 7}}, terminal);
    EXPECT_EQ(d.result, 3);
    ASSERT_EQ(terminal.rows.size(), 1u);
    EXPECT_EQ(terminal.rows[0].substr(19 + 22, 5), "ERROR");
    EXPECT_EQ(terminal.rows[0].substr(19 + 50), " 00:00:01\n\r");
}

// Nothing running: each drive is named, the notices stay five seconds and
// the display never opens. A drive that is not there, and a progress that
// cannot be read before the display opens, are failures.
TEST(SecEraseDisplay, NothingRunningNeverOpensTheDisplay) {
    clitest::CliRun run;
    RecordingTerminal terminal;
    Display d = follow(run, {}, {{252, 6}, {252, 5}}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.transcript,
              "Secure Erase is not in progress on Device(Encl-252 Slot-6)\n"
              "Secure Erase is not in progress on Device(Encl-252 Slot-5)\n"
              "[pause 5]\n");

    clitest::CliRun other;
    RecordingTerminal t1;
    Display missing = follow(other, {}, {{252, 6}, {0xFFFF, 7}}, t1);
    EXPECT_EQ(missing.result, -1);
    EXPECT_EQ(missing.transcript,
              "Secure Erase is not in progress on Device(Encl-252 Slot-6)\n"
              "Adapter 0: Device at Enclosure - N/A, Slot - 7 is not found.\n");

    clitest::CliRun failing;
    failing.injectStatus("0x02060000", 3);
    RecordingTerminal t2;
    Display f = follow(failing, {}, {{252, 6}}, t2);
    EXPECT_EQ(f.result, -1);
    EXPECT_EQ(f.transcript,
              "Adapter: 0: Failed to get Secure Erase progress on Physical Device at EnclId-252 SlotId-6 \n");
}

// Logical drives: an idle one is named and left out; a logical drive whose
// erase deletes it leaves the display from the pass after its end, which
// then ends. Its elapsed time moves on between readings.
TEST(SecEraseDisplay, ALogicalDriveDeletedByItsEraseLeavesTheDisplay) {
    clitest::CliRun run;
    editState(run, [](Json& c) {
        c["fwTime"] = 5000;
        c["operationsMovedAt"] = 5000;
        c["ldFeatures"] = {{"secureErase", true}};
        ldOf(c, 1)["operations"] = {{"erase", 65000}};
        ldOf(c, 1)["operationSecs"] = {{"erase", 3000}};
        ldOf(c, 1)["erase"] = {{"type", 0}, {"patterns", {0, 0}}, {"deleteAfter", 1}};
    });
    RecordingTerminal terminal;
    terminal.afterPause = [&run](unsigned pass) {
        if (pass == 2) editState(run, [](Json& c) { c["fwTime"] = 5000 + 3600; });
    };
    Display d = follow(run, {0, 1, 9}, {}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(terminal.passes, 2u);
    const std::vector<std::string> rows = {
        "          1         " + ProgressBarRow::bar(99, '*') + ProgressBarRow::elapsed(3000),
        "          1         " + ProgressBarRow::bar(99, '*') + ProgressBarRow::elapsed(3001),
    };
    EXPECT_EQ(terminal.rows, rows);
    golden().expect(d.transcript, "display-lds.txt");
}

// More numbers than the firmware has logical drives (70 positions): each
// has its flag and line, none is written past.
TEST(SecEraseDisplay, LongSelectionsHaveALineEach) {
    clitest::CliRun run;
    editState(run, [](Json& c) {
        c["ldFeatures"] = {{"secureErase", true}};
        ldOf(c, 1)["operations"] = {{"erase", 49151}};
    });
    RecordingTerminal terminal;
    terminal.keys[0] = 27;
    std::vector<unsigned char> selection(70, 1);
    selection[69] = 0;
    Display d = follow(run, selection, {}, terminal);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(terminal.rows.size(), 69u);
    EXPECT_NE(d.transcript.find("Secure Erase on VD #0 is not in progress.\n[pause 5]\n[start]\n"), std::string::npos);
}

}  // namespace
