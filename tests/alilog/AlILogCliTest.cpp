// -AdpAlILog end to end: the whole report and exit code of the real
// program against the simulated controller, compared with golden/. The
// machines: the built-in one, and fixtures/degraded.json (an OEM controller
// with a RAID 5 degraded by a rebuilding drive, a mirror of 4K-sector
// drives, an enclosure, a tape, a drive whose id the pass-through cannot
// address, defect lists, events of every kind, a terminal log of three
// chunks; and a controller with nothing configured and no battery), and
// fixtures/spanned.json (a RAID 10 and a RAID 50 of two spans each). The
// host files come from host/ (or none); the host's clock stands at
// 2026-12-27 12:30:00 UTC (the harness's BREVANT_HOST_CLOCK). A report
// that a failed read ends says where, as its last line.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AlILogCliSupport.h"
#include "BbuCliSupport.h"
#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

const clitest::GoldenFile kGolden(ALILOG_DIR "/golden");

// The report's own reads, after those the program makes before the command
// runs (the Solaris build's discovery reads the controller information once
// more).
#ifdef BREVANT_SOLARIS
const std::uint32_t kReportCtrlInfoCall = 3;
#else
const std::uint32_t kReportCtrlInfoCall = 2;
#endif
const std::uint32_t kReportPdListCall = 3;
// The first adapter's report read on a machine of two controllers (the
// Solaris build's discovery reads each controller's information).
#ifdef BREVANT_SOLARIS
const std::uint32_t kFirstOfTwoCtrlInfoCall = 4;
#else
const std::uint32_t kFirstOfTwoCtrlInfoCall = 2;
#endif

// The journal's kind of a firmware command (a DCMD or a pass-through).
const int kFirmwareCommand = 6;

struct Case {
    const char* fixture;  // "" for the built-in machine
    bool hostFiles;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    std::function<void(clitest::CliRun&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

const Case kCases[] = {
    {"", true, {"-AdpAlILog", "-a0"}, "builtin.txt", 0, nullptr},
    // The mirror of 4K-sector drives shows its strip in its own blocks.
    {"degraded", true, {"-AdpAlILog", "-aALL"}, "degraded.txt", 0, nullptr},
    // A RAID 10 and a RAID 50 of two spans each: the redundant space is the
    // mirrored half and the parity of both spans, counted once.
    {"spanned", true, {"-AdpAlILog", "-a0"}, "spanned.txt", 0, nullptr},
    // No host file to read: their lines are left out.
    {"", false, {"-AdpAlILog", "-a0"}, "host-none.txt", 0, nullptr},
    // A controller without information prints nothing of the report.
    {"",
     true,
     {"-AdpAlILog", "-a0"},
     "ctrlinfo-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x01010000", 3, kReportCtrlInfoCall); }},
    // With -aALL a controller without information does not keep the next
    // one from its report; the command ends with the first failure.
    {"degraded",
     true,
     {"-AdpAlILog", "-aALL"},
     "ctrlinfo-fails-first.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x01010000", 3, kFirstOfTwoCtrlInfoCall); }},
    // A drive list that cannot be read ends the report after the controller.
    {"",
     true,
     {"-AdpAlILog", "-a0"},
     "pdlist-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x02010000", 3, kReportPdListCall); }},
    // Defect lists that cannot be read show "---"; a terminal log that
    // cannot be read says so; neither ends the report.
    {"degraded",
     true,
     {"-AdpAlILog", "-a0"},
     "defects-and-termlog-fail.txt",
     0,
     [](clitest::CliRun& run) {
         run.injectStatus("scsi:0xB7", 2, 3);
         run.injectStatus("scsi:0xB7", 2, 5);
         run.injectStatus("0x01090200", 3, 2);
     }},
    // A controller time that reads as zeros is not set.
    {"",
     true,
     {"-AdpAlILog", "-a0"},
     "time-not-set.txt",
     0,
     [](clitest::CliRun& run) { run.injectShort("0x01080101", 8); }},
    // An event log that cannot be read ends the report before the terminal log.
    {"degraded",
     true,
     {"-AdpAlILog", "-a0"},
     "events-fail.txt",
     4,
     [](clitest::CliRun& run) { run.injectStatus("0x01040300", 4); }},
};

class AlILogReport : public ::testing::TestWithParam<Case> {};

TEST_P(AlILogReport, PrintsWhatTheGoldenFileHolds) {
    const Case& k = GetParam();
    bbutest::ScopedEnv zone("TZ", "UTC0");
    bbutest::ScopedEnv host("BREVANT_HOST_ROOT", k.hostFiles ? ALILOG_DIR "/host" : ALILOG_DIR "/host-none");
    clitest::CliRun run;
    if (*k.fixture != '\0') run.writeState(alilogtest::fixture(k.fixture));
    if (k.setup) k.setup(run);
    const clitest::Result r = run.run(k.args);
    kGolden.expect(r.out, k.golden);
    EXPECT_EQ(r.exitCode, k.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Machines, AlILogReport, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

// The call number of the report's `nth` read by `opcode`: the reads made
// before the report's own (its battery status, then the controller
// information) are counted out on a run without faults.
std::uint32_t reportCall(const char* fixture, const std::string& opcode, std::uint32_t nth) {
    clitest::CliRun run;
    if (*fixture != '\0') run.writeState(alilogtest::fixture(fixture));
    run.enableJournal();
    EXPECT_EQ(run.run({"-AdpAlILog", "-a0"}).exitCode, 0);
    const std::vector<std::string> ops = run.journalOpcodes();
    std::size_t start = 0;
    while (start + 1 < ops.size() && !(ops[start] == "0x05010000" && ops[start + 1] == "0x01010000")) ++start;
    std::uint32_t before = 0;
    for (std::size_t i = 0; i < start; ++i) before += ops[i] == opcode ? 1 : 0;
    return before + nth;
}

// A report that a failed read ends says, as its last line, which adapter's
// report ends and what could not be read; the command ends with the
// firmware's status.
struct EndCase {
    const char* fixture;
    const char* opcode;
    std::uint32_t nth;  // the report's nth read by the opcode fails (0: every one)
    std::uint32_t status;
    const char* line;
};

#ifdef BREVANT_SOLARIS
const char kAfterEnd[] = "\n\nExit Code: ";
#else
const char kAfterEnd[] = "\n\nFW error description: ";
#endif

const EndCase kEndCases[] = {
    {"", "0x02010000", 1, 3, "Adapter #0: Failed to read the physical drive list; the report ends here."},
    {"", "0x02020000", 2, 3, "Adapter #0: Failed to read the information of physical drive 9; the report ends here."},
    {"", "0x03010000", 1, 4, "Adapter #0: Failed to read the logical drive list; the report ends here."},
    {"", "0x03020000", 2, 3, "Adapter #0: Failed to read the information of logical drive 1; the report ends here."},
    {"", "0x01040100", 1, 3, "Adapter #0: Failed to read the event log; the report ends here."},
    {"degraded", "0x01040300", 1, 4, "Adapter #0: Failed to read the event list; the report ends here."},
    // Under the model's lists of logical drives and their drives.
    {"", "0x04010000", 0, 3, "Adapter #0: Failed to read the configuration; the report ends here."},
};

TEST(AlILogReport, EndedEarlySaysWhereAndWhy) {
    for (const EndCase& k : kEndCases) {
        SCOPED_TRACE(std::string(k.opcode) + " " + k.line);
        bbutest::ScopedEnv zone("TZ", "UTC0");
        bbutest::ScopedEnv host("BREVANT_HOST_ROOT", ALILOG_DIR "/host");
        const std::uint32_t call = k.nth != 0 ? reportCall(k.fixture, k.opcode, k.nth) : 0;
        clitest::CliRun run;
        if (*k.fixture != '\0') run.writeState(alilogtest::fixture(k.fixture));
        run.injectStatus(k.opcode, k.status, call);
        const clitest::Result r = run.run({"-AdpAlILog", "-a0"});
        EXPECT_EQ(r.exitCode, static_cast<int>(k.status));
        // The line stands once, right before the firmware's error text
        // (the Solaris build shows none, only the exit line).
        const std::string::size_type at = r.out.find(std::string(k.line) + kAfterEnd);
        EXPECT_NE(at, std::string::npos) << r.out;
        // On a line of its own.
        EXPECT_TRUE(at == std::string::npos || at == 0 || r.out[at - 1] == '\n') << r.out;
        EXPECT_EQ(r.out.find("the report ends here."), r.out.rfind("the report ends here.")) << r.out;
        EXPECT_EQ(r.out.find("Online History"), std::string::npos) << r.out;
    }
}

// The firmware sees the report's commands in the report's order: every
// firmware command (DCMDs and pass-through) of two whole reports, from the
// first report's battery status on, one a line (its kind, opcode or CDB,
// and mailbox), as golden/journal-degraded.txt holds them. The host's
// driver commands (opcodes 0xF0......), which only the Solaris build
// sends, are left out.
TEST(AlILogReport, AsksTheFirmwareInTheReportsOrder) {
    bbutest::ScopedEnv zone("TZ", "UTC0");
    bbutest::ScopedEnv host("BREVANT_HOST_ROOT", ALILOG_DIR "/host");
    clitest::CliRun run;
    run.writeState(alilogtest::fixture("degraded"));
    run.enableJournal();
    ASSERT_EQ(run.run({"-AdpAlILog", "-aALL"}).exitCode, 0);
    std::vector<std::string> lines;
    for (const nlohmann::json& j : run.journal()) {
        if (!j.contains("type") || j["type"] != kFirmwareCommand) continue;
        if (j.contains("opcode") && j["opcode"].get<std::string>().compare(0, 4, "0xF0") == 0) continue;
        std::string line;
        for (const char* key : {"type", "command", "opcode", "cdb", "device", "mbox"}) {
            if (!j.contains(key)) continue;
            line += std::string(line.empty() ? "" : " ") + key + "=" +
                    (j[key].is_string() ? j[key].get<std::string>() : j[key].dump());
        }
        lines.push_back(line);
    }
    // The first report opens with the battery status, then the controller
    // information.
    std::size_t start = 0;
    while (start + 1 < lines.size() && !(lines[start].find("opcode=0x05010000") != std::string::npos &&
                                         lines[start + 1].find("opcode=0x01010000") != std::string::npos))
        ++start;
    std::string text;
    for (std::size_t i = start; i < lines.size(); ++i) text += lines[i] + "\n";
    kGolden.expect(text, "journal-degraded.txt");
}

// The report changes nothing: the state file is the same after it.
TEST(AlILogReport, LeavesTheMachineAsItWas) {
    clitest::CliRun run;
    run.writeState(alilogtest::fixture("degraded"));
    const nlohmann::json before = run.state();
    EXPECT_EQ(run.run({"-AdpAlILog", "-aALL"}).exitCode, 0);
    EXPECT_EQ(run.state()["controllers"], before["controllers"]);
}

// Each disk is asked for its primary and then its grown defect list, by
// READ DEFECT DATA (12) for the list header only; the drive whose id does
// not fit the pass-through's target is not asked.
TEST(AlILogReport, AsksEachDiskForItsDefectListHeaders) {
    clitest::CliRun run;
    run.writeState(alilogtest::fixture("degraded"));
    run.enableJournal();
    ASSERT_EQ(run.run({"-AdpAlILog", "-a0"}).exitCode, 0);
    std::vector<std::string> asked;
    for (const nlohmann::json& j : run.journal()) {
        if (j.contains("cdb") && j["cdb"].get<std::string>().compare(0, 2, "B7") == 0)
            asked.push_back(std::to_string(j["device"].get<int>()) + ":" + j["cdb"].get<std::string>());
    }
    const std::vector<std::string> expected = {
        "0:B7 15 00 00 00 00 00 00 00 08 00 00", "0:B7 0D 00 00 00 00 00 00 00 08 00 00",
        "1:B7 15 00 00 00 00 00 00 00 08 00 00", "1:B7 0D 00 00 00 00 00 00 00 08 00 00",
        "2:B7 15 00 00 00 00 00 00 00 08 00 00", "2:B7 0D 00 00 00 00 00 00 00 08 00 00",
        "3:B7 15 00 00 00 00 00 00 00 08 00 00", "3:B7 0D 00 00 00 00 00 00 00 08 00 00",
        "4:B7 15 00 00 00 00 00 00 00 08 00 00", "4:B7 0D 00 00 00 00 00 00 00 08 00 00",
    };
    EXPECT_EQ(asked, expected);
}

// A full initialisation shows in the logical drive's block while it runs,
// and no longer once the clock has completed it.
TEST(AlILogReport, ShowsTheFullInitialisationWhileItRuns) {
    bbutest::ScopedEnv zone("TZ", "UTC0");
    bbutest::ScopedEnv host("BREVANT_HOST_ROOT", ALILOG_DIR "/host");
    clitest::CliRun run;
    ASSERT_EQ(run.run({"-LDInit", "-Start", "-full", "-L0", "-a0"}).exitCode, 0);
    const std::string full = "Init Progress State            : Full init in progress\n";
    const std::string none = "Init Progress State            : No init in progress\n";
    const clitest::Result running = run.run({"-AdpAlILog", "-a0"});
    EXPECT_EQ(running.exitCode, 0);
    const std::size_t first = running.out.find("Init Progress State");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(running.out.compare(first, full.size(), full), 0) << running.out.substr(first, 80);
    EXPECT_EQ(running.out.compare(running.out.find("Init Progress State", first + 1), none.size(), none), 0)
        << "the other logical drive runs none";

    nlohmann::json state = run.state();
    nlohmann::json& ctrl = state["controllers"][0];
    ctrl["fwTime"] = ctrl["fwTime"].get<std::uint64_t>() + 3600;
    run.writeState(state);
    const clitest::Result done = run.run({"-AdpAlILog", "-a0"});
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_EQ(done.out.find(full), std::string::npos);
    EXPECT_EQ(done.out.compare(done.out.find("Init Progress State"), none.size(), none), 0);
}

}  // namespace
