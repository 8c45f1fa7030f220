// -AdpEventLog end to end: the real program against the simulated
// controller, whole output, exit code and the event-log file compared with
// golden files. The time zone is pinned to one with summer time, so that
// the time stamps' daylight-saving correction is covered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "GoldenFile.h"

using nlohmann::json;

namespace {

const clitest::GoldenFile kGolden(BREVANT_EVENTS_DIR);

std::string dataFile(const std::string& name) { return kGolden.read("data/" + name); }

// The event blocks of an event-log file.
std::size_t blockCount(const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("seqNum: "); at != std::string::npos; at = text.find("seqNum: ", at + 1)) ++n;
    return n;
}

// The built-in machine with the consistency-check fixture's log.
json withCcLog(const clitest::CliRun& run) {
    json state = run.state();
    const json log = json::parse(dataFile("ccincon-log.json"));
    state["controllers"][0]["events"] = log["events"];
    state["controllers"][0]["eventLog"] = log["eventLog"];
    return state;
}

// The built-in machine after a consistency check of logical drive 0 found
// nothing.
json withCleanCheck(const clitest::CliRun& run) {
    json state = run.state();
    json& events = state["controllers"][0]["events"];
    const std::uint32_t seq = events.back()["seqNum"].get<std::uint32_t>() + 1;
    events.push_back({{"seqNum", seq},
                      {"time", 851385700u},
                      {"code", "0x0000003D"},
                      {"locale", 1},
                      {"class", 0},
                      {"argType", 2},
                      {"args", {{"targetId", 0}, {"ldIndex", 0}}},
                      {"text", "Consistency Check complete on VD 00/0"}});
    return state;
}

// Central European time: summer time from the last Sunday of March to the
// last Sunday of October.
class PinnedTimeZone : public testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz != nullptr ? tz : "";
        hadTz_ = tz != nullptr;
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }
    void TearDown() override {
        if (hadTz_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    std::string saved_;
    bool hadTz_ = false;
};

struct Case {
    const char* golden;  // golden/<golden>.txt: the screen; <golden>-file.txt: the event-log file
    // data/<fixture>; "" the built-in machine; "cc" the built-in machine with
    // the consistency-check log; "cc-clean" the built-in machine after a
    // check that found nothing; "late-boot" the built-in machine started
    // again after its last logical-drive event.
    const char* fixture;
    const char* args;  // after -AdpEventLog, split at blanks
    int exitCode;
    enum { kNoFile, kEmptyFile, kFile } file;  // what the run leaves as ev.txt (kFile: golden/<golden>-file.txt)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class EventLogCli : public PinnedTimeZone, public testing::WithParamInterface<Case> {};

TEST_P(EventLogCli, PrintsAndWritesAsExpected) {
    const Case& k = GetParam();
    clitest::CliRun run;
    const std::string fixture = k.fixture;
    if (fixture == "cc") {
        run.writeState(withCcLog(run));
    } else if (fixture == "cc-clean") {
        run.writeState(withCleanCheck(run));
    } else if (fixture == "empty-log") {
        json state = run.state();
        state["controllers"][0]["events"] = json::array();
        run.writeState(state);
    } else if (fixture == "late-boot") {
        json state = run.state();
        state["controllers"][0]["eventLog"]["bootSeqNum"] = 5;
        run.writeState(state);
    } else if (!fixture.empty()) {
        run.writeState(dataFile(fixture));
    }
    const clitest::Result r = run.run(words(std::string("-AdpEventLog ") + k.args));
    kGolden.expect(r.out, std::string("golden/") + k.golden + ".txt");
    EXPECT_EQ(r.exitCode, k.exitCode);
    EXPECT_EQ(run.fileExists("ev.txt"), k.file != Case::kNoFile);
    if (k.file == Case::kEmptyFile) {
        EXPECT_EQ(run.readFile("ev.txt"), "");
    } else if (k.file == Case::kFile) {
        kGolden.expect(run.readFile("ev.txt"), std::string("golden/") + k.golden + "-file.txt");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventLogCli,
    testing::Values(
        Case{"info-builtin", "", "-GetEventLogInfo -aALL", 0, Case::kNoFile},
        Case{"info-markers", "markers.json", "-GetEventLogInfo -aALL", 0, Case::kNoFile},
        // A log without events marks no boot past its newest event.
        Case{"info-empty", "empty-log", "-GetEventLogInfo -a0", 0, Case::kNoFile},
        // Every argument kind, every class and time stamp form.
        Case{"events-every-kind", "every-arg-type.json", "-GetEvents -f ev.txt -a0", 0, Case::kFile},
        Case{"events-info", "every-arg-type.json", "-GetEvents -info -f ev.txt -a0", 0, Case::kFile},
        Case{"events-warning", "every-arg-type.json", "-GetEvents -warning -f ev.txt -a0", 0, Case::kFile},
        Case{"events-critical", "every-arg-type.json", "-GetEvents -critical -f ev.txt -a0", 0, Case::kFile},
        Case{"events-fatal", "every-arg-type.json", "-GetEvents -fatal -f ev.txt -a0", 0, Case::kFile},
        Case{"events-info-fatal", "every-arg-type.json", "-GetEvents -fatal -info -f ev.txt -a0", 0, Case::kFile},
        // A class filter without a file only tells whether such an event exists.
        Case{"events-warning-no-file", "every-arg-type.json", "-GetEvents -warning -a0", 0, Case::kNoFile},
        Case{"events-no-match", "markers.json", "-GetEvents -fatal -f ev.txt -a0", 1, Case::kFile},
        Case{"events-no-match-no-file", "markers.json", "-GetEvents -critical -a0", 1, Case::kNoFile},
        // The start points: the clear, the oldest, the shutdown, the boot.
        Case{"markers-events", "markers.json", "-GetEvents -f ev.txt -a0", 0, Case::kFile},
        Case{"markers-include-deleted", "markers.json", "-IncludeDeleted -f ev.txt -a0", 0, Case::kFile},
        Case{"markers-since-shutdown", "markers.json", "-GetSinceShutdown -f ev.txt -a0", 0, Case::kFile},
        Case{"markers-since-reboot", "markers.json", "-GetSinceReboot -f ev.txt -a0", 0, Case::kFile},
        // Its boot marker lies below its oldest event: from the oldest.
        Case{"markers-since-reboot-before-oldest", "markers.json", "-GetSinceReboot -f ev.txt -a1", 0, Case::kFile},
        // One file for all adapters, the first adapter first.
        Case{"events-all-adapters", "three.json", "-GetEvents -f ev.txt -aALL", 0, Case::kFile},
        Case{"events-adapter-list", "three.json", "-GetEvents -f ev.txt -a2,0", 0, Case::kFile},
        // The latest events, newest first.
        Case{"latest-3", "every-arg-type.json", "-GetLatest 3 -f ev.txt -a0", 0, Case::kFile},
        Case{"latest-critical", "every-arg-type.json", "-GetLatest 4 -critical -f ev.txt -a0", 0, Case::kFile},
        Case{"latest-more-than-logged", "markers.json", "-GetLatest 4464 -f ev.txt -a0", 0, Case::kFile},
        Case{"latest-none", "markers.json", "-GetLatest 0 -f ev.txt -a0", 0, Case::kEmptyFile},
        Case{"latest-none-filtered", "markers.json", "-GetLatest 0 -info -a0", 1, Case::kNoFile},
        // Consistency-check inconsistencies since the controller started.
        Case{"ccincon-all", "cc", "-GetCCIncon -f ev.txt -LALL -a0", 0, Case::kFile},
        Case{"ccincon-one", "cc", "-GetCCIncon -f ev.txt -L1 -a0", 0, Case::kFile},
        Case{"ccincon-missing-drive", "cc", "-GetCCIncon -f ev.txt -L5,0 -a0", 1, Case::kFile},
        Case{"ccincon-none-found", "cc-clean", "-GetCCIncon -f ev.txt -LALL -a0", 0, Case::kFile},
        Case{"ccincon-no-ld-event", "late-boot", "-GetCCIncon -f ev.txt -LALL -a0", 0, Case::kNoFile},
        Case{"ccincon-no-logical-drive", "markers.json", "-GetCCIncon -f ev.txt -LALL -a0", 1, Case::kNoFile}),
    clitest::goldenCaseName<Case>);

// -Clear lasts: the next run reads its marker, the deleted events are read
// only from the oldest on.
TEST_F(PinnedTimeZone, ClearLastsIntoTheNextRuns) {
    clitest::CliRun run;
    run.writeState(dataFile("markers.json"));
    clitest::Result r = run.run({"-AdpEventLog", "-Clear", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "Success in AdpEventLog\n" + clitest::exitLine(0));
    r = run.run({"-AdpEventLog", "-GetEventLogInfo", "-a0"});
    kGolden.expect(r.out, "golden/clear-info.txt");
    r = run.run({"-AdpEventLog", "-GetEvents", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0);
    kGolden.expect(run.readFile("ev.txt"), "golden/clear-events-file.txt");
    r = run.run({"-AdpEventLog", "-IncludeDeleted", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0);
    kGolden.expect(run.readFile("ev.txt"), "golden/clear-include-deleted-file.txt");
}

// The log tells the story of the earlier runs: a drive taken offline, the
// hot spare's rebuild, and its end once the clock has moved on.
TEST_F(PinnedTimeZone, ADriveTakenOfflineIsInTheNextRunsLatestEvents) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-PDOffline", "-PhysDrv", "[252:1]", "-a0"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    r = run.run({"-AdpEventLog", "-GetLatest", "5", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-offline-file.txt");

    // The rebuild runs an hour of controller time: let two hours pass.
    json state = run.state();
    state["controllers"][0]["fwTime"] = state["controllers"][0]["fwTime"].get<std::uint32_t>() + 7200;
    run.writeState(state);
    r = run.run({"-AdpEventLog", "-GetLatest", "3", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-rebuilt-file.txt");
}

// A consistency check logs its start, and, once the clock has moved on,
// the inconsistency it found on a logical drive that was not consistent
// and its completion, at the time it completed; the inconsistency search
// finds what it logged.
TEST_F(PinnedTimeZone, AConsistencyCheckLogsItsStartInconsistenciesAndEnd) {
    clitest::CliRun run;
    json state = run.state();
    state["controllers"][0]["logicalDrives"][0]["consistent"] = 0;
    run.writeState(state);
    clitest::Result r = run.run({"-LDCC", "-Start", "-force", "-L0", "-a0"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    r = run.run({"-AdpEventLog", "-GetLatest", "1", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-cc-started-file.txt");

    // The check runs an hour of controller time: let two hours pass.
    state = run.state();
    state["controllers"][0]["fwTime"] = state["controllers"][0]["fwTime"].get<std::uint32_t>() + 7200;
    run.writeState(state);
    r = run.run({"-AdpEventLog", "-GetLatest", "2", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-cc-done-file.txt");
    r = run.run({"-AdpEventLog", "-GetCCIncon", "-f", "ev.txt", "-L0", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-cc-incon-file.txt");
    EXPECT_TRUE(run.state()["controllers"][0]["logicalDrives"][0].value("consistent", 0) == 1) << "corrected";
}

// Two clears started half an hour apart complete in one move of the clock:
// they are logged in the order they completed, with rising sequence
// numbers and rising times.
TEST_F(PinnedTimeZone, WhatOneClockStepCompletesIsLoggedInTheOrderItHappened) {
    clitest::CliRun run;
    ASSERT_EQ(run.run({"-PDClear", "-Start", "-PhysDrv", "[252:7]", "-a0"}).exitCode, 0);
    json state = run.state();
    state["controllers"][0]["fwTime"] = state["controllers"][0]["fwTime"].get<std::uint32_t>() + 1800;
    run.writeState(state);
    ASSERT_EQ(run.run({"-PDClear", "-Start", "-PhysDrv", "[252:6]", "-a0"}).exitCode, 0);
    state = run.state();
    state["controllers"][0]["fwTime"] = state["controllers"][0]["fwTime"].get<std::uint32_t>() + 7200;
    run.writeState(state);
    const clitest::Result r = run.run({"-AdpEventLog", "-GetLatest", "4", "-f", "ev.txt", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    kGolden.expect(run.readFile("ev.txt"), "golden/story-clears-done-file.txt");
    // The clears' events, in the order of their sequence numbers, have
    // rising times.
    std::uint32_t lastSeq = 0, lastTime = 0;
    const json after = run.state();
    for (const json& e : after["controllers"][0]["events"]) {
        EXPECT_GT(e["seqNum"].get<std::uint32_t>(), lastSeq);
        lastSeq = e["seqNum"];
        if (e["text"].get<std::string>().find("Clear") != 0) continue;
        EXPECT_GE(e["time"].get<std::uint32_t>(), lastTime) << e.dump();
        lastTime = e["time"];
    }
}

// Every change a command makes is logged: the next run's latest events
// show it, newest first.
TEST_F(PinnedTimeZone, EveryChangeIsInTheNextRunsLatestEvents) {
    struct Row {
        const char* what;
        void (*prepare)(clitest::CliRun& run);
        std::vector<std::vector<std::string>> commands;
        std::vector<std::string> latest;  // newest first
    };
    auto none = [](clitest::CliRun&) {};
    auto secure = [](clitest::CliRun& run) {
        json state = run.state();
        state["controllers"][0]["securityEnabled"] = true;
        for (json& d : state["controllers"][0]["drives"])
            if (d["deviceId"] == 8 || d["deviceId"] == 9 || d["deviceId"] == 10) d["security"] = 1;
        run.writeState(state);
    };
    auto erasable = [](clitest::CliRun& run) {
        json state = run.state();
        state["controllers"][0]["operationDuration"] = 600;
        run.writeState(state);
    };
    auto properties = [](clitest::CliRun& run) { run.writeFile("bbu.txt", "learnDelayInterval = 3\n"); };
    const Row rows[] = {
        // A battery that learns or sleeps no longer backs the write cache:
        // the write-back logical drives run write through.
        {"learn",
         none,
         {{"-AdpBbuCmd", "-BbuLearn", "-a0"}},
         {"Current write policy of VD 01/1 changed from WB to WT",
          "Current write policy of VD 00/0 changed from WB to WT", "Battery relearn started"}},
        {"properties",
         properties,
         {{"-AdpBbuCmd", "-SetBbuProperties", "-f", "bbu.txt", "-a0"}},
         {"Battery properties changed"}},
        {"sleep",
         none,
         {{"-AdpBbuCmd", "-BbuMfgSleep", "-a0"}},
         {"Current write policy of VD 01/1 changed from WB to WT",
          "Current write policy of VD 00/0 changed from WB to WT", "Battery put to sleep"}},
        {"seal", none, {{"-AdpBbuCmd", "-BbuMfgSeal", "-a0"}}, {"Battery sealed"}},
        {"diagnostic", none, {{"-AdpDiag", "-a0"}}, {"Diagnostics passed"}},
        {"cache flush", none, {{"-AdpCacheFlush", "-a0"}}, {"Controller cache flushed"}},
        {"capture",
         none,
         {{"-AdpAEC", "-start", "-a0"}, {"-AdpAEC", "-stop", "-a0"}},
         {"Advanced event capture stopped", "Advanced event capture started"}},
        {"keys",
         secure,
         {{"-CreateSecurityKey", "-SecurityKey", "Tessel!Key1", "-a0"}, {"-LDMakeSecure", "-L0", "-a0"}},
         {"VD 00/0 is now secured", "Controller security key created"}},
        {"key destroyed",
         secure,
         {{"-CreateSecurityKey", "-SecurityKey", "Tessel!Key1", "-a0"}, {"-DestroySecurityKey", "-Force", "-a0"}},
         {"Controller security key destroyed", "Controller security key created"}},
        {"erase",
         erasable,
         {{"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:6]", "-Force", "-a0"}},
         {"Secure erase started on PD 0e(e0xfc/s6)"}},
        {"patrol read",
         none,
         {{"-AdpPR", "-Start", "-a0"}, {"-AdpPR", "-Stop", "-a0"}},
         {"Patrol Read stopped", "Patrol Read started"}},
        {"terminal log",
         none,
         {{"-FwTermLog", "-BBUoff", "-a0"}, {"-FwTermLog", "-Clear", "-a0"}},
         {"Terminal log cleared", "Terminal log no longer kept on battery"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        clitest::CliRun run;
        row.prepare(run);
        for (const auto& command : row.commands) {
            const clitest::Result r = run.run(command);
            ASSERT_EQ(r.exitCode, 0) << r.out;
        }
        const clitest::Result r =
            run.run({"-AdpEventLog", "-GetLatest", std::to_string(row.latest.size()), "-f", "ev.txt", "-a0"});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const std::string file = run.readFile("ev.txt");
        std::size_t at = 0;
        for (const std::string& text : row.latest) {
            at = file.find("Event Description: " + text + "\n", at);
            EXPECT_NE(at, std::string::npos) << text << " in\n" << file;
            if (at == std::string::npos) break;
        }
    }
}

// The forward walk reads 128 records at a time and no further than the
// newest event.
TEST_F(PinnedTimeZone, TheForwardWalkReadsInChunksUpToTheNewest) {
    struct Case {
        int events;
        std::size_t reads;
    } cases[] = {{127, 1}, {128, 1}, {129, 2}, {256, 2}, {300, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.events) + " events");
        json events = json::array();
        for (int n = 1; n <= k.events; ++n)
            events.push_back({{"seqNum", n}, {"time", 800000000 + n}, {"code", 1}, {"text", "Event"}});
        clitest::CliRun run;
        run.writeState(json{{"controllers", {{{"libId", 0}, {"events", events}}}}});
        run.enableJournal();
        const clitest::Result r = run.run({"-AdpEventLog", "-GetEvents", "-f", "ev.txt", "-a0"});
        EXPECT_EQ(r.exitCode, 0);
        std::size_t reads = 0;
        for (const std::string& op : run.journalOpcodes()) reads += op == "0x01040300";
        EXPECT_EQ(reads, k.reads);
        const std::string file = run.readFile("ev.txt");
        EXPECT_EQ(blockCount(file), static_cast<std::size_t>(k.events));
    }
}

// The output file is opened by the safe opener: no link followed, regular
// files only, and a refusal said on the screen.
TEST_F(PinnedTimeZone, TheOutputFileIsNoLinkAndNoDirectory) {
    struct Refusal {
        const char* what;
        std::vector<std::string> args;
        void (*make)(clitest::CliRun& run);
    } cases[] = {
        {"link to another file",
         {"-GetEvents", "-f", "ev.txt", "-a0"},
         [](clitest::CliRun& run) {
             run.writeFile("other.txt", "keep me\n");
             ASSERT_EQ(::symlink(run.path("other.txt").c_str(), run.path("ev.txt").c_str()), 0);
         }},
        {"directory",
         {"-GetLatest", "2", "-f", "ev.txt", "-a0"},
         [](clitest::CliRun& run) { ASSERT_EQ(::mkdir(run.path("ev.txt").c_str(), 0700), 0); }},
        {"link, for the inconsistency search",
         {"-GetCCIncon", "-f", "ev.txt", "-LALL", "-a0"},
         [](clitest::CliRun& run) {
             run.writeState(withCleanCheck(run));
             run.writeFile("other.txt", "keep me\n");
             ASSERT_EQ(::symlink(run.path("other.txt").c_str(), run.path("ev.txt").c_str()), 0);
         }},
    };
    for (const Refusal& k : cases) {
        SCOPED_TRACE(k.what);
        clitest::CliRun run;
        k.make(run);
        std::vector<std::string> args = {"-AdpEventLog"};
        args.insert(args.end(), k.args.begin(), k.args.end());
        const clitest::Result r = run.run(args);
        EXPECT_EQ(r.out, clitest::acceptedLine() + "ERROR: Failed to open file ev.txt.\nAdpEventLog failed\n" +
                             clitest::exitLine(1));
        if (run.fileExists("other.txt")) {
            EXPECT_EQ(run.readFile("other.txt"), "keep me\n");
        }
    }
}

// Counts the firmware hands back are held to what the program asked for and
// to the log's sequence numbers.
TEST_F(PinnedTimeZone, FirmwareCountsAreBounded) {
    {
        SCOPED_TRACE("a list that says it holds more records than asked for");
        clitest::CliRun run;
        run.writeState(dataFile("every-arg-type.json"));
        run.injectCount("0x01040300", 100000, 1);
        const clitest::Result r = run.run({"-AdpEventLog", "-GetEvents", "-f", "ev.txt", "-a0"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        // The 128 records the buffer holds; the walk goes no further, as the
        // records after the real ones do not move it on.
        EXPECT_EQ(blockCount(run.readFile("ev.txt")), 128u);
    }
    {
        SCOPED_TRACE("a count of events beyond any log");
        clitest::CliRun run;
        run.writeState(withCcLog(run));
        run.injectCount("0x01040400", 0xFFFFFFFFu);
        const clitest::Result r = run.run({"-AdpEventLog", "-GetCCIncon", "-f", "ev.txt", "-LALL", "-a0"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(kGolden.read("golden/ccincon-all-file.txt"), run.readFile("ev.txt"));
    }
    {
        SCOPED_TRACE("a newest sequence number below the oldest");
        clitest::CliRun run;
        run.writeState(dataFile("markers.json"));
        run.injectCount("0x01040100", 3);
        run.enableJournal();
        const clitest::Result r = run.run({"-AdpEventLog", "-GetLatest", "5", "-f", "ev.txt", "-a0"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_EQ(run.readFile("ev.txt"), "");
        for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, "0x01040300") << "nothing asked for";
    }
}

// The latest events of a log whose numbers have a hole, or whose newest
// marker lies far above its records, are those the log holds, newest first,
// read in a handful of commands rather than one per sequence number.
TEST_F(PinnedTimeZone, TheLatestEventsEndInABoundedNumberOfReads) {
    struct Case {
        const char* what;
        std::uint32_t newest;  // injected as the newest marker; 0: as the log says
        bool hole;             // a last event numbered 200000
        const char* args;
    } cases[] = {
        {"a newest marker far above the records", 100000, false, "-GetLatest 5 -f ev.txt -a0"},
        {"a newest marker of 0xFFFFFFFF", 0xFFFFFFFFu, false, "-GetLatest 65535 -f ev.txt -a0"},
        {"a newest marker far above the records, filtered", 100000, false, "-GetLatest 4 -critical -f ev.txt -a0"},
        {"a hole below the newest event", 0, true, "-GetLatest 3 -f ev.txt -a0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        json state = json::parse(dataFile("every-arg-type.json"));
        std::string expected;
        {
            clitest::CliRun run;
            run.writeState(state);
            const clitest::Result r = run.run(words(std::string("-AdpEventLog ") + k.args));
            ASSERT_EQ(r.exitCode, 0) << r.out;
            expected = run.readFile("ev.txt");
        }
        // The newest event numbered 200000, far above the others.
        if (k.hole) state["controllers"][0]["events"].back()["seqNum"] = 200000;
        clitest::CliRun run;
        run.writeState(state);
        if (k.newest != 0) run.injectCount("0x01040100", k.newest);
        run.enableJournal();
        const clitest::Result r = run.run(words(std::string("-AdpEventLog ") + k.args));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::string file = run.readFile("ev.txt");
        if (k.hole) {
            // Only the newest event's number differs.
            const std::string from = "seqNum: 0x00030d40", to = "seqNum: 0x00000027";
            ASSERT_NE(file.find(from), std::string::npos) << file;
            file.replace(file.find(from), from.size(), to);
        }
        EXPECT_EQ(file, expected);
        std::size_t reads = 0;
        for (const std::string& op : run.journalOpcodes()) reads += op == "0x01040300";
        EXPECT_LE(reads, 10u);
    }
}

}  // namespace
