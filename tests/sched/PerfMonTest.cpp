// -PerfMon end to end: collections started, moved on with the controller
// clock, stopped and their results appended to a CSV file, on the built-in
// machine and on one with an SSD cache (golden/); the refusals, the
// controller without the capability, failed commands and results that
// name more entries than were received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SchedCliSupport.h"

namespace {

using schedtest::transcript;
using schedtest::words;

std::vector<std::string> metricsCommands(clitest::CliRun& run) {
    std::vector<std::string> sent;
    for (const nlohmann::json& line : run.journal()) {
        const std::string op = line.value("opcode", "");
        if (op == "0x01170100" || op == "0x01170200") sent.push_back(op + " " + line.value("mbox", ""));
    }
    return sent;
}

// How many times a run of `line` on the built-in machine sends `opcode`.
std::uint32_t lastCall(const std::string& line, const std::string& opcode) {
    clitest::CliRun run;
    run.enableJournal();
    run.run(words(line));
    std::uint32_t calls = 0;
    for (const std::string& op : run.journalOpcodes())
        if (op == opcode) ++calls;
    return calls;
}

// Start, the clock moved on, results, stop, results again, a start of the
// default 5 minutes outlived by the clock: each result set is appended.
TEST(PerfMon, CollectionsOnTheBuiltInMachine) {
    clitest::CliRun run;
    const std::string csv = run.path("metrics.csv");
    const std::string out = transcript(
        run, {"-PerfMon -GetResults -f " + csv + " -a0", "-PerfMon -Start -interval 10 -a0",
              "-AdpSetTime 20261224 00:04:00 -a0", "-PerfMon -GetResults -format csv -f " + csv + " -a0",
              "-PerfMon -Stop -a0", "-AdpSetTime 20261224 01:00:00 -a0", "-PerfMon -GetResults -f " + csv + " -a0",
              "-PerfMon -Start -a0", "-AdpSetTime 20261224 02:00:00 -a0", "-PerfMon -GetResults -f " + csv + " -aALL"});
    clitest::GoldenFile golden(SCHED_GOLDEN_DIR);
    std::string shown = out;
    for (std::size_t at; (at = shown.find(csv)) != std::string::npos;) shown.replace(at, csv.size(), "metrics.csv");
    golden.expect(shown, "perfmon-builtin.txt");
    golden.expect(run.readFile("metrics.csv"), "perfmon-builtin-csv.txt");
}

// An SSD-cache logical drive gives a detail entry instead of cache and
// overall entries; every metric lands in its column.
TEST(PerfMon, ResultsWithAnSsdCache) {
    clitest::CliRun run;
    nlohmann::json s = run.state();
    nlohmann::json& c0 = s["controllers"][0];
    c0["features"] = {{"sscSupported", 1}};
    c0["ctrlInfo"] = {{"maxConfigurableSSCSize", 512}};
    c0["logicalDrives"][1]["sscd"] = true;
    c0["cachedLds"] = {0};
    c0["perfMon"] = nlohmann::json::parse(R"({
        "collecting": true, "interval": 60, "startedAt": 851385000,
        "avgDirtyCache": 12, "avgCacheUsed": 40, "readAheadCache": 300, "readAheadSSC": 120,
        "unusedReadAheadCache": 7, "unusedReadAheadSSC": 3, "flushBlockTime": 25,
        "lds": [
          {"targetId": 0, "idleTime": 42, "readMB": 1500, "writeMB": 700,
           "readSize": [1, 2, 3, 4, 5, 6], "writeSize": [7, 8, 9, 10, 11, 12],
           "readRandomness": [100, 20, 30, 40, 50, 60, 70], "writeRandomness": [200, 21, 31, 41, 51, 61, 71],
           "readSizeCache": [11, 12, 13, 14, 15, 16], "writeSizeCache": [21, 22, 23, 24, 25, 26],
           "readSizeSSC": [31, 32, 33, 34, 35, 36], "writeSizeSSC": [41, 42, 43, 44, 45, 46]},
          {"targetId": 1, "windows": 64, "newWindows": 5, "cacheLines": 16, "windowsInUse": 48,
           "windowReads": 900, "windowWrites": 300,
           "readAccess": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], "writeAccess": [11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]}]})");
    run.writeState(s);
    run.enableJournal();
    const std::string csv = run.path("ssc.csv");
    for (int i = 0; i < 2; ++i) {
        const clitest::Result r = run.run(words("-PerfMon -GetResults -f " + csv + " -a0"));
        EXPECT_EQ(r.exitCode, 0) << r.out;
    }
    // One plain and one SSD-cache logical drive: 104 + 116 + 120 + 48 bytes.
    const std::vector<nlohmann::json> journal = run.journal();
    bool sized = false;
    for (const nlohmann::json& line : journal)
        if (line.value("opcode", "") == "0x01170200") sized = line.value("length", 0) == 388;
    EXPECT_TRUE(sized);
    clitest::GoldenFile(SCHED_GOLDEN_DIR).expect(run.readFile("ssc.csv"), "perfmon-ssc-csv.txt");
}

// What each line sends: the interval in mailbox half 0, 0 to stop.
TEST(PerfMon, StartAndStopSendTheInterval) {
    const struct {
        const char* line;
        const char* sent;
    } kCases[] = {
        {"-PerfMon -Start -a0", "0x01170100 05 00 00 00 00 00 00 00 00 00 00 00"},
        {"-PerfMon -Start -interval 1440 -a0", "0x01170100 A0 05 00 00 00 00 00 00 00 00 00 00"},
        {"-PerfMon -Stop -a0", "0x01170100 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto& k : kCases) {
        clitest::CliRun run;
        run.enableJournal();
        const clitest::Result r = run.run(words(k.line));
        EXPECT_EQ(r.exitCode, 0) << k.line << "\n" << r.out;
        EXPECT_EQ(metricsCommands(run), std::vector<std::string>{k.sent}) << k.line;
    }
}

// Refused lines, a controller without the capability and failed commands
// send no collection command, or write no file.
TEST(PerfMon, FailuresChangeNothing) {
    const struct {
        const char* line;
        const char* failCommand;
        bool unsupported;
        const char* says;
        int exitCode;
    } kCases[] = {
        {"-PerfMon -Start -interval 0 -a0", nullptr, false, "Failed to parse command.", 1},
        {"-PerfMon -Start -interval 1441 -a0", nullptr, false, "Failed to parse command.", 1},
        {"-PerfMon -GetResults -format txt -f m.csv -a0", nullptr, false, "Invalid input", 1},
        {"-PerfMon -GetResults -a0", nullptr, false, "Invalid input", 1},
        {"-PerfMon -Start -a0", nullptr, true, "\nPerformance Monitor is not supported\n", 1},
        {"-PerfMon -GetResults -f m.csv -a0", nullptr, true, "\nPerformance Monitor is not supported\n", 1},
        {"-PerfMon -Start -a0", "0x01010000", false, "Adapter #0: Failed to Perform PerfMon Operation.\n", 3},
        {"-PerfMon -Start -interval 9 -a0", "0x01170100", false, "Adapter #0: Failed to Perform PerfMonCp Operation.\n",
         3},
        {"-PerfMon -GetResults -f m.csv -a0", "0x01170200", false,
         "Adapter #0: Failed to Perform PerfMonCp Operation.\n", 3},
    };
    for (const auto& k : kCases) {
        clitest::CliRun run;
        if (k.unsupported) {
            nlohmann::json s = run.state();
            s["controllers"][0]["perfMon"] = {{"supported", false}};
            run.writeState(s);
        }
        // The command's own read of the controller information is its last.
        if (k.failCommand != nullptr) run.injectStatus(k.failCommand, 3, lastCall(k.line, k.failCommand));
        run.enableJournal();
        nlohmann::json before = run.state();
        const clitest::Result r = run.run(words(k.line));
        EXPECT_EQ(r.exitCode, k.exitCode) << k.line << "\n" << r.out;
        EXPECT_NE(r.out.find(k.says), std::string::npos) << k.line << "\n" << r.out;
        EXPECT_FALSE(run.fileExists("m.csv")) << k.line;
        nlohmann::json after = run.state();
        before.erase("faults");
        after.erase("faults");
        after.erase("journal");
        before.erase("journal");
        EXPECT_EQ(after, before) << k.line;
        if (k.unsupported) {
            EXPECT_TRUE(metricsCommands(run).empty()) << k.line;
        }
    }
}

// Counts that name more entries than the results hold: only what arrived
// is written.
TEST(PerfMon, CountsBeyondTheResultsAreCut) {
    clitest::CliRun run;
    nlohmann::json s = run.state();
    s["controllers"][0]["perfMon"] = {{"interval", 5}, {"startedAt", 851385000}, {"endedAt", 851385300}};
    run.writeState(s);
    run.injectCount("0x01170200", 4000);
    const std::string csv = run.path("cut.csv");
    const clitest::Result r = run.run(words("-PerfMon -GetResults -f " + csv + " -a0"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::string text = run.readFile("cut.csv");
    // Two logical drives: room for their two cache entries, then what is
    // left of the buffer holds one entry more.
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = text.find(",Target LD,", at)) != std::string::npos; ++at) ++entries;
    EXPECT_LE(entries, 2u + 2u + 2u) << text;
    EXPECT_NE(text.find("LD OVERALL METRICS"), std::string::npos);
}

// The results file is opened without following a link: a link at the
// name is refused with the file's message, and the file it points to stays
// as it was. So are a directory and a name in a missing directory.
TEST(PerfMon, AResultsFileThatCannotBeOpenedIsNamed) {
    for (const char* name : {"link.csv", "results", "missing/m.csv"}) {
        SCOPED_TRACE(name);
        clitest::CliRun run;
        run.writeFile("target.txt", "kept\n");
        ASSERT_EQ(::symlink(run.path("target.txt").c_str(), run.path("link.csv").c_str()), 0);
        ASSERT_EQ(::mkdir(run.path("results").c_str(), 0700), 0);
        const clitest::Result r = run.run(words(std::string("-PerfMon -GetResults -f ") + name + " -a0"));
        EXPECT_EQ(r.out, clitest::acceptedLine() + "ERROR: Failed to open file " + name + ".\n" + clitest::exitLine(1));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(run.readFile("target.txt"), "kept\n");
    }
}

}  // namespace
