// -AdpCcSched end to end: transcripts of changes each followed by -Info
// (golden/), the refusals that leave the schedule as it was, and the
// controller without a schedule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SchedCliSupport.h"

namespace {

using schedtest::transcript;
using schedtest::words;

// Controller times are shown in local time: the tests run in UTC.
class CcSchedule : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("TZ", "UTC0", 1); }
};

TEST_F(CcSchedule, EveryChangeShowsInTheNextInfo) {
    clitest::CliRun run;
    const std::string out =
        transcript(run, {"-AdpCcSched -Info -a0", "-AdpCcSched -ModeConc -SetDelay 24 -a0", "-AdpCcSched -Info -a0",
                         "-AdpCcSched -SetDelay 0 -a0", "-AdpCcSched -Info -a0",
                         "-AdpCcSched -ModeSeq -ExcludeLD -L0,1 -SetStartTime 20300115 7 -SetDelay 12 -a0",
                         "-AdpCcSched -Info -a0", "-AdpCcSched -Dsbl -a0", "-AdpCcSched -Info -a0",
                         "-AdpCcSched -ModeSeq -ExcludeLD -L7 -a0", "-AdpCcSched -SetStartTime 20310101 3 -a0",
                         "-AdpCcSched -SetDelay 1193046 -a0", "-AdpCcSched -Info -a0"});
    clitest::GoldenFile(SCHED_GOLDEN_DIR).expect(out, "cc-builtin.txt");
}

TEST_F(CcSchedule, ControllersWithoutScheduleOrDrives) {
    clitest::CliRun run;
    clitest::StateBuilder b;
    b.controller(0).set("ccScheduleSupported", false);
    b.controller(1).drive(8, 252, 0, "SAS", "HDD", 1172123568, "unconfigured-good");
    run.writeState(b.text());
    const std::string out = transcript(
        run, {"-AdpCcSched -Info -aALL", "-AdpCcSched -Dsbl -a0", "-AdpCcSched -ModeSeq -ExcludeLD -L0 -a1"});
    clitest::GoldenFile(SCHED_GOLDEN_DIR).expect(out, "cc-unsupported.txt");
}

// Refused lines change nothing; the delay and the list say why.
TEST_F(CcSchedule, RefusedLinesChangeNothing) {
    // 65 distinct numbers (64 itself stands for all drives).
    std::string sixtyFive = "0";
    for (int i = 1; i < 64; ++i) sixtyFive += "," + std::to_string(i);
    sixtyFive += ",65";
    const struct {
        std::string line;
        const char* says;
    } kCases[] = {
        {"-AdpCcSched -SetDelay 1193047 -a0", "Invalid Delay Value \n"},
        {"-AdpCcSched -ModeSeq -ExcludeLD -L" + sixtyFive + " -a0",
         "Adapter 0: At most 64 virtual drives can be excluded from scheduled CC.\n"},
        {"-AdpCcSched -ModeSeq -ExcludeLD -L9 -a0", "Adapter 0: Virtual Drive 9 Does not Exist.\n"},
        {"-AdpCcSched -SetStartTime 20270229 1 -a0", ""},
        {"-AdpCcSched -SetStartTime 20240101 24 -a0", ""},
        {"-AdpCcSched -SetStartTime 21360101 0 -a0", ""},
    };
    for (const auto& k : kCases) {
        clitest::CliRun run;
        const std::string before = run.state().dump();
        const clitest::Result r = run.run(words(k.line));
        EXPECT_NE(r.exitCode, 0) << k.line;
        EXPECT_NE(r.out.find(k.says), std::string::npos) << k.line << "\n" << r.out;
        EXPECT_EQ(run.state().dump(), before) << k.line;
    }
}

}  // namespace
