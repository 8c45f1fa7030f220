// -AdpPR end to end: each case runs its command lines one after another on
// one machine and compares all they print with a golden transcript, so
// that every change shows in the next -Info; refused lines leave the state
// file as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SchedCliSupport.h"

namespace {

using schedtest::transcript;
using schedtest::words;

long sent(const clitest::CliRun& run, const char* opcode) {
    long n = 0;
    for (const std::string& op : run.journalOpcodes()) n += op == opcode ? 1 : 0;
    return n;
}

const char* const kStopPr = "0x01070500";
const char* const kSuspendResumePr = "0x01070600";

// A controller whose only drive is not online, whose patrol read is
// disabled and that cannot suspend background operations; with the
// switch, its properties allow patrol reads of SSDs.
std::string plainController(bool withSsdSwitch) {
    clitest::StateBuilder b;
    b.controller(0)
        .set("prOpMode", 2)
        .set("ctrlInfo", {{"adapterOperations2", 0}})
        .drive(8, 252, 0, "SAS", "HDD", 1172123568, "unconfigured-good");
    if (withSsdSwitch) b.set("properties", {{"OnOffProperties", 1u << 6}});
    return b.text();
}

struct TranscriptCase {
    const char* golden;
    bool builtIn;  // else plainController
    std::vector<std::string> lines;
};

// The golden file names the case.
void PrintTo(const TranscriptCase& c, std::ostream* os) { *os << c.golden; }

const TranscriptCase kCases[] = {
    {"pr-builtin.txt",
     true,
     {"-AdpPR -Info -a0",
      "-AdpPR -Stop -a0",
      "-AdpPR -Start -a0",
      "-AdpPR -Info -a0",
      "-AdpPR -Start -a0",
      "-AdpPR -Suspend -a0",
      "-AdpPR -Info -a0",
      "-AdpPR -Suspend -a0",
      "-AdpPR -Resume -a0",
      "-AdpPR -Stop -a0",
      "-AdpPR -EnblAuto -a0",
      "-AdpPR -SetDelay 0 -a0",
      "-AdpPR -Info -a0",
      "-AdpPR -SetDelay 24 -a0",
      "-AdpPR -MaxConcurrentPD 200 -a0",
      "-AdpPR -SetStartTime 20280229 23 -a0",
      "-AdpPR -SSDPatrolReadEnbl -a0",
      "-AdpPR -Dsbl -a0",
      "-AdpPR -Info -a0",
      "-AdpPR -EnblMan -aALL"}},
    {"pr-plain.txt",
     false,
     {"-AdpPR -Info -a0", "-AdpPR -Start -a0", "-AdpPR -Suspend -a0", "-AdpPR -Resume -a0",
      "-AdpPR -SSDPatrolReadEnbl -a0", "-AdpPR -Info -a0", "-AdpPR -SSDPatrolReadDsbl -a0", "-AdpPR -EnblMan -a0",
      "-AdpPR -Start -a0", "-AdpPR -Info -a0"}},
};

class PatrolReadTranscript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(PatrolReadTranscript, PrintsWhatTheGoldenTranscriptHolds) {
    const TranscriptCase& k = GetParam();
    clitest::CliRun run;
    if (!k.builtIn) run.writeState(plainController(true));
    clitest::GoldenFile(SCHED_GOLDEN_DIR).expect(transcript(run, k.lines), k.golden);
}

INSTANTIATE_TEST_SUITE_P(Lines, PatrolReadTranscript, ::testing::ValuesIn(kCases));

// The values the firmware keeps for each setting.
TEST(PatrolRead, SettingsReachTheControllerAsTheFirmwareKeepsThem) {
    clitest::CliRun run;
    EXPECT_EQ(run.run(words("-AdpPR -SetDelay 24 -a0")).exitCode, 0);
    EXPECT_EQ(run.run(words("-AdpPR -MaxConcurrentPD 255 -a0")).exitCode, 0);
    // A count the firmware's byte cannot hold is refused, never cut.
    EXPECT_NE(run.run(words("-AdpPR -MaxConcurrentPD 300 -a0")).exitCode, 0);
    nlohmann::json c = run.state()["controllers"][0];
    EXPECT_EQ(c["prExecFreq"], 86400);
    EXPECT_EQ(c["prMaxPd"], 255);
    EXPECT_EQ(run.run(words("-AdpPR -SetDelay 0 -a0")).exitCode, 0);
    EXPECT_EQ(run.state()["controllers"][0]["prExecFreq"], 0xFFFFFFFFu);
}

// Disabling a running patrol read stops it. A stop of a disabled patrol
// read that a state file still shows running: the firmware answers 39, the
// program says "stopped" and ends with that status; a stop with none
// running sends nothing.
TEST(PatrolRead, StopOfADisabledPatrolReadEndsWithItsStatus) {
    clitest::CliRun stopped;
    ASSERT_EQ(stopped.run(words("-AdpPR -Start -a0")).exitCode, 0);
    ASSERT_EQ(stopped.run(words("-AdpPR -Dsbl -a0")).exitCode, 0);
    EXPECT_EQ(stopped.state()["controllers"][0]["prState"], 0) << "never disabled and active";

    clitest::CliRun run;
    nlohmann::json state = run.state();
    state["controllers"][0]["prOpMode"] = 2;
    state["controllers"][0]["prState"] = 2;
    run.writeState(state);
    const clitest::Result r = run.run(words("-AdpPR -Stop -a0"));
    EXPECT_EQ(r.out.find("Adapter 0: Patrol Read is stopped.\n"), clitest::acceptedLine().size());
    EXPECT_EQ(r.exitCode, 39);
    EXPECT_EQ(run.state()["controllers"][0]["prState"], 2);

    clitest::CliRun idle;
    EXPECT_EQ(idle.run(words("-AdpPR -Stop -a0")).exitCode, 0);
    EXPECT_EQ(sent(idle, kStopPr), 0);
}

TEST(PatrolRead, SuspendWithoutSupportSendsNothing) {
    clitest::CliRun run;
    run.writeState(plainController(false));
    const clitest::Result r = run.run(words("-AdpPR -Suspend -a0"));
    EXPECT_EQ(r.out,
              clitest::acceptedLine() + "FW Not Allowed Suspend-Resume on BG Operations.\n" + clitest::exitLine(1));
    EXPECT_EQ(sent(run, kSuspendResumePr), 0);
}

// The patrol-read properties go back whole: a reply that withholds their
// end (the execution frequency read as 0) on every read, or that carries
// none of them, is not written back over the controller's. The run fails
// with its message and the settings stay as they were.
TEST(PatrolRead, PropertiesReadShortAreNotWrittenBack) {
    const char* const kPrProp = "0x01070200";
    const char* const kSetPrProp = "0x01070300";
    for (std::uint32_t withheld : {8u, 208u}) {
        for (const char* line : {"-AdpPR -EnblAuto -a0", "-AdpPR -MaxConcurrentPD 3 -a0"}) {
            const std::string what = std::string(line) + ", " + std::to_string(withheld) + " bytes withheld";
            clitest::CliRun run;
            run.injectShort(kPrProp, withheld);
            run.enableJournal();
            const nlohmann::json before = run.state()["controllers"];
            const clitest::Result r = run.run(words(line));
            EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.out;
            EXPECT_EQ(r.out.find("success"), std::string::npos) << what << "\n" << r.out;
            EXPECT_EQ(r.out.find("is set to"), std::string::npos) << what << "\n" << r.out;
            EXPECT_EQ(sent(run, kSetPrProp), 0) << what;
            EXPECT_TRUE(run.state()["controllers"] == before) << what << ": the controller changed";
        }
    }
}

// Refused lines: a parse error, and nothing reaches the controller.
TEST(PatrolRead, RefusedLinesChangeNothing) {
    const char* const kLines[] = {
        "-AdpPR -a0",
        "-AdpPR -SetDelay 65536 -a0",
        "-AdpPR -MaxConcurrentPD 4294967296 -a0",
        "-AdpPR -SetStartTime 20270229 1 -a0",
        "-AdpPR -SetStartTime 20240230 1 -a0",
        "-AdpPR -SetStartTime 19991231 1 -a0",
        "-AdpPR -SetStartTime 20241301 1 -a0",
        "-AdpPR -SetStartTime 20240101 24 -a0",
        "-AdpPR -SetStartTime 21360101 0 -a0",
        "-AdpPR -SetStartTime 20240100 0 -a0",
    };
    for (const char* line : kLines) {
        clitest::CliRun run;
        const std::string before = run.state().dump();
        const clitest::Result r = run.run(words(line));
        EXPECT_NE(r.exitCode, 0) << line;
        EXPECT_EQ(run.state().dump(), before) << line;
    }
    clitest::CliRun run;
    EXPECT_NE(
        run.run(words("-AdpPR -SetDelay 65536 -a0")).out.find("Invalid value provided! Valid values are 0 ~ 65535.\n"),
        std::string::npos);
}

// Leap days of every year divisible by 4 are taken, 2100 among them.
TEST(PatrolRead, LeapDaysOfYearsDivisibleByFourAreTaken) {
    for (const char* line : {"-AdpPR -SetStartTime 20240229 23 -a0", "-AdpPR -SetStartTime 21000229 0 -a0"}) {
        clitest::CliRun run;
        EXPECT_EQ(run.run(words(line)).exitCode, 0) << line;
    }
}

}  // namespace

// A patrol read reads the online drives with the clock, two at a time (the
// built-in prMaxPd), an hour each: the drive record of the drive it reads
// shows it, the others do not; after the last one the pass is complete,
// counted and logged, and the patrol read stops.
TEST(PatrolRead, APassMovesDriveByDriveWithTheClockAndCompletes) {
    clitest::CliRun run;
    ASSERT_EQ(run.run(words("-AdpPR -Start -a0")).exitCode, 0);
    auto later = [&run](std::uint32_t secs) {
        nlohmann::json state = run.state();
        state["controllers"][0]["fwTime"] = state["controllers"][0]["fwTime"].get<std::uint32_t>() + secs;
        run.writeState(state);
    };
    // Half an hour in: the first two online drives (slots 0 and 1) are read.
    later(1800);
    const std::string log = run.run(words("-AdpAlILog -a0")).out;
    const std::size_t slot1 = log.find("Slot Number          1");
    const std::size_t slot2 = log.find("Slot Number          2");
    ASSERT_NE(slot1, std::string::npos);
    ASSERT_NE(slot2, std::string::npos);
    const std::string progress = "Patrol Read in progress             : Progress = 49; Elapsed Seconds = 1800";
    EXPECT_LT(log.find(progress), slot1) << log;
    EXPECT_LT(log.find(progress, slot1), slot2) << log;
    EXPECT_EQ(log.find("Patrol Read in progress", slot2), std::string::npos) << "the other drives wait";
    const std::string first = run.run(words("-AdpPR -Info -a0")).out;
    EXPECT_NE(first.find("Current State: Active\nAdapter 0: Number of PDs completed: 0\n"), std::string::npos) << first;
    EXPECT_EQ(run.state()["controllers"][0]["prIterations"], 0);
    // Two hours in: four drives are read, the fifth is being read.
    later(5400);
    const std::string second = run.run(words("-AdpPR -Info -a0")).out;
    EXPECT_NE(second.find("Current State: Active\nAdapter 0: Number of PDs completed: 4\n"), std::string::npos)
        << second;

    // Five online drives, two at a time: three hours in all.
    later(3600);
    const std::string info = run.run(words("-AdpPR -Info -a0")).out;
    EXPECT_NE(info.find("Number of iterations completed: 1 "), std::string::npos) << info;
    EXPECT_EQ(info.find("Current State: Active"), std::string::npos) << info;
    ASSERT_EQ(run.run(words("-AdpEventLog -GetLatest 1 -f ev.txt -a0")).exitCode, 0);
    EXPECT_NE(run.readFile("ev.txt").find("Event Description: Patrol Read complete\n"), std::string::npos)
        << run.readFile("ev.txt");
}

// The consistency-check schedule starts a check of the logical drives it
// covers when its start time passes, and moves its next start on; the
// battery's automatic learn starts when its next learn time passes, which
// moves on by the period.
TEST(ClockSchedules, StartWhenTheirTimePasses) {
    clitest::CliRun run;
    nlohmann::json state = run.state();
    nlohmann::json& c = state["controllers"][0];
    const std::uint32_t now = c["fwTime"].get<std::uint32_t>();
    c["ccOpMode"] = 2;
    c["ccExcluded"] = {1};
    c["ccNextExec"] = now + 60;
    c["ccExecFreq"] = 86400;
    run.writeState(state);
    ASSERT_EQ(run.run(words("-AdpCcSched -Info -a0")).exitCode, 0);
    EXPECT_FALSE(run.state()["controllers"][0]["logicalDrives"][0]["operations"].contains("cc")) << "not yet";

    state = run.state();
    state["controllers"][0]["fwTime"] = now + 120;
    run.writeState(state);
    ASSERT_EQ(run.run(words("-AdpCcSched -Info -a0")).exitCode, 0);
    nlohmann::json after = run.state()["controllers"][0];
    EXPECT_TRUE(after["logicalDrives"][0]["operations"].contains("cc")) << after["logicalDrives"][0].dump();
    EXPECT_FALSE(after["logicalDrives"][1]["operations"].contains("cc")) << "excluded";
    EXPECT_EQ(after["ccNextExec"], now + 60 + 86400);
    ASSERT_EQ(run.run(words("-AdpEventLog -GetLatest 1 -f ev.txt -a0")).exitCode, 0);
    EXPECT_NE(run.readFile("ev.txt").find("Consistency Check started on VD 00/0\n"), std::string::npos);

    // The built-in battery learns every 28 days from 2026-12-31 04:00.
    const std::uint32_t learnAt = after["battery"]["nextLearnTime"].get<std::uint32_t>();
    state = run.state();
    state["controllers"][0]["fwTime"] = learnAt + 60;
    state["controllers"][0]["ccOpMode"] = 0;
    run.writeState(state);
    const clitest::Result status = run.run(words("-AdpBbuCmd -GetBbuStatus -a0"));
    EXPECT_NE(status.out.find("Learn Cycle Active                      : Yes"), std::string::npos) << status.out;
    after = run.state()["controllers"][0];
    EXPECT_EQ(after["battery"]["learning"], true);
    EXPECT_EQ(after["battery"]["nextLearnTime"], learnAt + 2419200u);
    ASSERT_EQ(run.run(words("-AdpEventLog -GetLatest 3 -f ev.txt -a0")).exitCode, 0);
    EXPECT_NE(run.readFile("ev.txt").find("Battery relearn started\n"), std::string::npos) << run.readFile("ev.txt");
}

namespace {

// The built-in machine (two redundant logical drives, checks of an hour)
// with a consistency-check schedule of `mode` due a minute after its clock.
nlohmann::json scheduled(clitest::CliRun& run, int mode, std::uint32_t* now) {
    nlohmann::json state = run.state();
    nlohmann::json& c = state["controllers"][0];
    *now = c["fwTime"].get<std::uint32_t>();
    c["ccOpMode"] = mode;
    c["ccNextExec"] = *now + 60;
    c["ccExecFreq"] = 86400;
    return state;
}

void setClock(clitest::CliRun& run, std::uint32_t t) {
    nlohmann::json state = run.state();
    state["controllers"][0]["fwTime"] = t;
    run.writeState(state);
}

std::string ccInfo(clitest::CliRun& run) {
    const clitest::Result r = run.run(words("-AdpCcSched -Info -a0"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    const std::size_t at = r.out.find("Current State: ");
    return at == std::string::npos ? r.out : r.out.substr(at, r.out.find("Number of VD completed") - at);
}

std::string vdsDone(clitest::CliRun& run) {
    const std::string out = run.run(words("-AdpCcSched -Info -a0")).out;
    const std::size_t at = out.find("Number of VD completed: ");
    return at == std::string::npos ? out : out.substr(at, out.find('\n', at) - at);
}

// The events whose text begins with `prefix`, oldest first, each as its
// time in seconds after `base` and its text.
std::vector<std::string> eventsSince(const clitest::CliRun& run, const std::string& prefix, std::uint32_t base) {
    std::vector<std::string> out;
    const nlohmann::json state = run.state();
    for (const nlohmann::json& e : state["controllers"][0]["events"]) {
        const std::string text = e["text"];
        if (text.compare(0, prefix.size(), prefix) == 0)
            out.push_back(std::to_string(e["time"].get<std::uint32_t>() - base) + " " + text);
    }
    return out;
}

bool checking(clitest::CliRun& run, unsigned ld) {
    return run.state()["controllers"][0]["logicalDrives"][ld]["operations"].contains("cc");
}

}  // namespace

// A sequential schedule checks one logical drive after the other: the
// second starts when the first ended. The status record is active while the
// run lasts and counts the checks done; a completed run counts.
TEST(ClockSchedules, ASequentialRunChecksOneLogicalDriveAfterTheOther) {
    clitest::CliRun run;
    std::uint32_t now = 0;
    run.writeState(scheduled(run, 1, &now));
    setClock(run, now + 120);
    EXPECT_EQ(ccInfo(run), "Current State: Active\nNumber of iterations: 0\n");
    EXPECT_EQ(vdsDone(run), "Number of VD completed: 0");
    EXPECT_TRUE(checking(run, 0));
    EXPECT_FALSE(checking(run, 1)) << "waits its turn";

    // The first check ends an hour after it was due; the second runs.
    setClock(run, now + 60 + 3600 + 600);
    EXPECT_EQ(ccInfo(run), "Current State: Active\nNumber of iterations: 0\n");
    EXPECT_EQ(vdsDone(run), "Number of VD completed: 1");
    EXPECT_FALSE(checking(run, 0));
    EXPECT_TRUE(checking(run, 1));
    // It started when the first ended, and has run since.
    const nlohmann::json ld1 = run.state()["controllers"][0]["logicalDrives"][1];
    EXPECT_EQ(ld1["operationSecs"]["cc"], 600) << ld1.dump();

    setClock(run, now + 60 + 7200 + 60);
    EXPECT_EQ(ccInfo(run), "Current State: Stopped\nNumber of iterations: 1\n");
    EXPECT_EQ(vdsDone(run), "Number of VD completed: 2");
    EXPECT_FALSE(checking(run, 1));
    // Started and completed in that order, each at its time.
    EXPECT_EQ(eventsSince(run, "Consistency Check", now),
              (std::vector<std::string>{
                  "60 Consistency Check started on VD 00/0", "3660 Consistency Check complete on VD 00/0",
                  "3660 Consistency Check started on VD 01/1", "7260 Consistency Check complete on VD 01/1"}));
}

// A concurrent schedule checks every logical drive it covers at once, from
// the time it was due.
TEST(ClockSchedules, AConcurrentRunChecksEveryLogicalDriveAtOnce) {
    clitest::CliRun run;
    std::uint32_t now = 0;
    run.writeState(scheduled(run, 2, &now));
    setClock(run, now + 660);
    EXPECT_EQ(ccInfo(run), "Current State: Active\nNumber of iterations: 0\n");
    EXPECT_TRUE(checking(run, 0));
    EXPECT_TRUE(checking(run, 1));
    EXPECT_EQ(run.state()["controllers"][0]["logicalDrives"][0]["operationSecs"]["cc"], 600);
    setClock(run, now + 60 + 3600);
    EXPECT_EQ(ccInfo(run), "Current State: Stopped\nNumber of iterations: 1\n");
    EXPECT_EQ(vdsDone(run), "Number of VD completed: 2");
}

// What the clock starts starts at the time it was due: an automatic patrol
// read is logged then and has read since; the automatic learn is logged
// then, and the next one is due a period after it began, however late the
// command came that noticed it.
TEST(ClockSchedules, ScheduledStartsAreLoggedAndCountedFromTheirDueTime) {
    clitest::CliRun run;
    nlohmann::json state = run.state();
    nlohmann::json& c = state["controllers"][0];
    const std::uint32_t now = c["fwTime"].get<std::uint32_t>();
    c["prOpMode"] = 0;
    c["prNextExec"] = now + 60;
    run.writeState(state);
    setClock(run, now + 60 + 1800);
    ASSERT_EQ(run.run(words("-AdpPR -Info -a0")).exitCode, 0);
    nlohmann::json after = run.state()["controllers"][0];
    EXPECT_EQ(after["prElapsed"], 1800);
    const nlohmann::json started = after["events"].back();
    EXPECT_EQ(started["text"], "Patrol Read started");
    EXPECT_EQ(started["time"], now + 60);

    // The built-in battery learns every 28 days; the learn takes 4 hours.
    const std::uint32_t learnAt = after["battery"]["nextLearnTime"].get<std::uint32_t>();
    state = run.state();
    state["controllers"][0]["prOpMode"] = 1;
    state["controllers"][0]["prState"] = 0;
    state["controllers"][0].erase("prElapsed");
    state["controllers"][0].erase("prMovedAt");
    run.writeState(state);
    setClock(run, learnAt + 5 * 3600);
    ASSERT_EQ(run.run(words("-AdpBbuCmd -GetBbuStatus -a0")).exitCode, 0);
    after = run.state()["controllers"][0];
    EXPECT_EQ(after["battery"]["learning"], false);
    EXPECT_EQ(after["battery"]["nextLearnTime"], learnAt + 2419200u) << "counted from the learn's start";
    EXPECT_EQ(eventsSince(run, "Battery relearn", learnAt),
              (std::vector<std::string>{"0 Battery relearn started", "14400 Battery relearn completed"}));
}

// A clock set back and forward again counts the time once: a check that
// ran half an hour, with the clock set back an hour and forward to where it
// was, has still run half an hour.
TEST(ClockSchedules, AClockSetBackAndForwardCountsTheTimeOnce) {
    clitest::CliRun run;
    nlohmann::json state = run.state();
    const std::uint32_t now = state["controllers"][0]["fwTime"].get<std::uint32_t>();
    ASSERT_EQ(run.run(words("-LDCC -Start -L0 -a0")).exitCode, 0);
    setClock(run, now + 1800);
    ASSERT_EQ(run.run(words("-LDCC -ShowProg -L0 -a0")).exitCode, 0);
    setClock(run, now - 1800);
    ASSERT_EQ(run.run(words("-LDCC -ShowProg -L0 -a0")).exitCode, 0);
    setClock(run, now + 1800);
    const clitest::Result r = run.run(words("-LDCC -ShowProg -L0 -a0"));
    EXPECT_EQ(run.state()["controllers"][0]["logicalDrives"][0]["operationSecs"]["cc"], 1800) << r.out;
}

// A clock moved on three days and half an hour past the start of daily
// schedules does what fell due at its own time, as a controller running
// all along would have: each day's check run started when it was due and
// its checks completed an hour later, the fourth day's run has checked for
// half an hour; each day's automatic patrol read pass read its three hours
// likewise, and the fourth has read since it began.
TEST(ClockSchedules, AClockJumpPastSeveralPeriodsDoesEachRunAtItsTime) {
    clitest::CliRun run;
    std::uint32_t now = 0;
    nlohmann::json state = scheduled(run, 2, &now);
    state["controllers"][0]["prOpMode"] = 0;
    state["controllers"][0]["prNextExec"] = now + 120;
    state["controllers"][0]["prExecFreq"] = 86400;
    run.writeState(state);
    setClock(run, now + 60 + 3 * 86400 + 1800);
    EXPECT_EQ(ccInfo(run), "Current State: Active\nNumber of iterations: 3\n");
    const clitest::Result check = run.run(words("-LDCC -ShowProg -L0 -a0"));
    EXPECT_NE(check.out.find("Check Consistency on VD #0 (target id #0) Completed 49% in 30 Minutes.\n"),
              std::string::npos)
        << check.out;
    const std::string pr = run.run(words("-AdpPR -Info -a0")).out;
    EXPECT_NE(pr.find("Number of iterations completed: 3 "), std::string::npos) << pr;
    EXPECT_NE(pr.find("Current State: Active\n"), std::string::npos) << pr;
    std::vector<std::string> checks;
    for (std::uint32_t day = 0; day < 4; ++day) {
        const std::string at = std::to_string(60 + day * 86400);
        checks.push_back(at + " Consistency Check started on VD 00/0");
        checks.push_back(at + " Consistency Check started on VD 01/1");
        if (day == 3) break;
        const std::string done = std::to_string(60 + day * 86400 + 3600);
        checks.push_back(done + " Consistency Check complete on VD 00/0");
        checks.push_back(done + " Consistency Check complete on VD 01/1");
    }
    EXPECT_EQ(eventsSince(run, "Consistency Check", now), checks);
    std::vector<std::string> passes;
    for (std::uint32_t day = 0; day < 4; ++day) {
        passes.push_back(std::to_string(120 + day * 86400) + " Patrol Read started");
        if (day < 3) passes.push_back(std::to_string(120 + day * 86400 + 3 * 3600) + " Patrol Read complete");
    }
    EXPECT_EQ(eventsSince(run, "Patrol Read", now), passes);
}
