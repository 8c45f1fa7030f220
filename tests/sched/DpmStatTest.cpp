// -DpmStat end to end: every statistic shown for all drives and for one,
// on a machine with statistics, then cleared one by one (golden/); the
// refusals of the command line, a failed clear and a failed read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SchedCliSupport.h"

namespace {

using schedtest::transcript;
using schedtest::words;

// The built-in machine with statistics on two drives of controller 0 and
// a drive outside any enclosure; controller 1 reports no timer rate.
nlohmann::json machineWithStatistics(clitest::CliRun& run) {
    nlohmann::json s = run.state();
    nlohmann::json& c0 = s["controllers"][0];
    c0["drives"].push_back({{"deviceId", 30},
                            {"enclosure", 65535},
                            {"slot", 3},
                            {"rawBlocks", 1172123568},
                            {"state", "unconfigured-good"}});
    nlohmann::json histogram = nlohmann::json::array();
    // The first 20 of the 38 bins fall from 1000 in steps of 50, so bin 1 holds 950 and bin 19
    // holds 50; the other 18 are 0. Unequal neighbours let a shifted bin show in the transcript.
    for (int i = 0; i < 38; ++i) histogram.push_back(i < 20 ? 1000 - 50 * i : 0);
    // Device 8 has a histogram and read, write and flush counters; device 30 has none of these.
    // The first of the longest commands lasts 250 ticks. The second crosses the wrap of a 32-bit
    // timer: from 4294967000 to 704 is 296 ticks up to 2^32 and 704 after it, 1000 in all. The
    // third has no opcode key and a cdb of one byte.
    c0["dpmStats"] = {{"cmdCount", 64},
                      {"drives",
                       {{{"deviceId", 8},
                         {"iops", 150},
                         {"kbps", 20992},
                         {"tresp", 5},
                         {"posted", 3},
                         {"sectorsRead", 1234567890},
                         {"sectorsWritten", 9876543},
                         {"sectorsWrittenFua", 12},
                         {"numRead", "0xFFFFFFFF"},
                         {"numWrite", 40000},
                         {"numWriteFua", 3},
                         {"numFlush", 77},
                         {"histogram", histogram}},
                        {{"deviceId", 30}, {"iops", 7}, {"kbps", 512}, {"tresp", 1234}, {"posted", 1}}}},
                      {"longest",
                       {{{"deviceId", 8},
                         {"opcode", 0x28},
                         {"tstart", 1000},
                         {"tend", 1250},
                         {"localTime", 366 * 86400 + 3723},
                         {"cdb", "28000012345600000800"}},
                        {{"deviceId", 8}, {"opcode", 0x2A}, {"tstart", 4294967000u}, {"tend", 704}, {"localTime", 0}},
                        {{"deviceId", 8}, {"tstart", 5}, {"tend", 6}, {"localTime", "0xFF015F90"}, {"cdb", "35"}}}}};
    // Appended last because c0 refers to an element of this array, and growing the array may move
    // its elements: c0 must not be used after this. The localTime here is one second short of 60
    // days (60 * 86400 = 5184000).
    s["controllers"].push_back(nlohmann::json::parse(R"({
        "libId": 1,
        "drives": [{"deviceId": 4, "enclosure": 65535, "slot": 4, "rawBlocks": 1172123568,
                    "state": "unconfigured-good"}],
        "dpmStats": {"tUnits": 0,
                     "drives": [{"deviceId": 4, "tresp": 9, "kbps": 3}],
                     "longest": [{"deviceId": 4, "tstart": 1, "tend": 9, "localTime": 5183999}]}})"));
    return s;
}

TEST(DpmStat, ShowsAndClearsEachStatistic) {
    clitest::CliRun run;
    run.writeState(machineWithStatistics(run));
    // The lines share one machine, so their order matters: the displays come first, while the
    // statistics are still there, and each clear is followed by a display of the statistic it
    // cleared.
    const std::string out = transcript(
        run, {"-DpmStat -Dsply -Ra -aALL", "-DpmStat -Dsply -Lct -PhysDrv[252:0] -a0", "-DpmStat -Dsply -Lct -a1",
              "-AdpSetProp DpmEnable 1 -a0", "-DpmStat -Dsply -Hist -PhysDrv[?:0] -a0",
              "-DpmStat -Dsply -Hist -PhysDrv[252:0] -a0", "-DpmStat -Dsply -Ext -PhysDrv[252:0] -aALL",
              "-DpmStat -Dsply -Ext -a1", "-DpmStat -Dsply -Ra -PhysDrv[252:11] -a0", "-DpmStat -Clear -Lct -a0",
              "-DpmStat -Dsply -Lct -PhysDrv[252:0] -a0", "-DpmStat -Clear -Hist -a0",
              "-DpmStat -Dsply -Hist -PhysDrv[252:0] -a0", "-DpmStat -Clear -Ra -a0", "-DpmStat -Dsply -Ra -a0",
              "-DpmStat -Clear -Ext -a0", "-DpmStat -Dsply -Ext -PhysDrv[252:0] -a0"});
    clitest::GoldenFile(SCHED_GOLDEN_DIR).expect(out, "dpm-statistics.txt");
}

// The clear names the statistic in mailbox word 1, with state 2.
TEST(DpmStat, ClearSendsTheStatisticsMask) {
    // The mailbox is twelve bytes read as little-endian 32-bit words. Word 0 is 2 in each case and
    // word 1 has a single bit set: bit 1 for Lct, 2 for Hist, 3 for Ra and 4 for Ext (0x10).
    const struct {
        const char* name;
        const char* mbox;
    } kCases[] = {{"Lct", "02 00 00 00 02 00 00 00 00 00 00 00"},
                  {"Hist", "02 00 00 00 04 00 00 00 00 00 00 00"},
                  {"Ra", "02 00 00 00 08 00 00 00 00 00 00 00"},
                  {"Ext", "02 00 00 00 10 00 00 00 00 00 00 00"}};
    for (const auto& k : kCases) {
        clitest::CliRun run;
        run.enableJournal();
        EXPECT_EQ(run.run(words(std::string("-DpmStat -Clear -") + k.name + " -a0")).exitCode, 0) << k.name;
        // Stays empty if no journal line has the opcode, which then fails the comparison below;
        // with several such lines the last one counts.
        std::string sent;
        for (const nlohmann::json& line : run.journal())
            if (line.value("opcode", "") == "0x0A030000") sent = line.value("mbox", "");
        EXPECT_EQ(sent, k.mbox) << k.name;
    }
}

// Refused command lines, a clear the firmware refuses and a drive whose
// data cannot be read.
TEST(DpmStat, FailuresSayWhat) {
    // A null failCommand marks a line refused without an injected fault. Otherwise that opcode is
    // made to answer status 3: the failed clear ends with that status as its exit code, the failed
    // reads with 1.
    const struct {
        const char* line;
        const char* failCommand;
        const char* says;
        int exitCode;
    } kCases[] = {
        {"-DpmStat -Dsply -Ext -PhysDrv[252:0,252:1] -a0", nullptr, "Failed to parse command.", 1},
        {"-DpmStat -Dsply -Ext -PhysDrv[252:x] -a0", nullptr, "Invalid input at or near token", 1},
        {"-DpmStat -Clear -Ext -PhysDrv[252:0] -a0", nullptr, "Invalid input at or near token -PhysDrv", 1},
        {"-DpmStat -Dsply -a0", nullptr, "Invalid input", 1},
        {"-DpmStat -Clear -Hist -a0", "0x0A030000", "\nfailed to Clear HIST", 3},
        {"-DpmStat -Dsply -Ext -a0", "0x0A020000", "Adapter #0: Failed to Perform get DPM data Operation.\n", 1},
        {"-DpmStat -Dsply -Ext -a0", "0x0A010000",
         "Adapter #0: Failed to Perform get DPM performance monitoring configuration Operation.\n", 1},
    };
    for (const auto& k : kCases) {
        clitest::CliRun run;
        if (k.failCommand != nullptr) run.injectStatus(k.failCommand, 3);
        const std::string before = run.state().dump();
        const clitest::Result r = run.run(words(k.line));
        EXPECT_EQ(r.exitCode, k.exitCode) << k.line;
        EXPECT_NE(r.out.find(k.says), std::string::npos) << k.line << "\n" << r.out;
        nlohmann::json after = run.state();
        // The faults entry is dropped from both sides, so that the comparison covers the machine
        // and not the injected status.
        after.erase("faults");
        nlohmann::json was = nlohmann::json::parse(before);
        was.erase("faults");
        EXPECT_EQ(after, was) << k.line;
    }
}

// A state file whose statistics contradict the machine is refused, naming
// the field.
TEST(DpmStat, DamagedStatisticsAreRefused) {
    // Each entry breaks one rule: a device id that no drive has, 2 histogram bins where 38 are
    // needed, and a cdb that is not hexadecimal.
    const struct {
        const char* stats;
        const char* says;
    } kCases[] = {
        {R"({"drives": [{"deviceId": 99}]})", "controllers[0].dpmStats.drives[0] names no drive"},
        {R"({"drives": [{"deviceId": 8, "histogram": [1, 2]}]})",
         "controllers[0].dpmStats.drives[0].histogram holds 38 bin counts"},
        {R"({"longest": [{"deviceId": 8, "cdb": "xy"}]})",
         "controllers[0].dpmStats.longest[0].cdb must be at most 16 hexadecimal bytes"},
    };
    for (const auto& k : kCases) {
        clitest::CliRun run;
        nlohmann::json s = run.state();
        // Replaces the statistics of controller 0 and leaves the rest of the state as it was, so
        // the refusal can be traced to this field.
        s["controllers"][0]["dpmStats"] = nlohmann::json::parse(k.stats);
        run.writeState(s);
        const clitest::Result r = run.run(words("-DpmStat -Dsply -Ext -a0"));
        EXPECT_NE(r.exitCode, 0) << k.stats;
        // The message is looked for in err, unlike the failures above, which are reported in out.
        EXPECT_NE(r.err.find(k.says), std::string::npos) << k.stats << "\n" << r.err;
    }
}

}  // namespace
