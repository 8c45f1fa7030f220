// -AdpBbuCmd end to end: each case runs its command lines one after another
// on one machine and compares all they print with a golden transcript.
// The machines: the built-in one (a BBU pack), one controller per battery
// type and state, a Kelvra08 with battery modes, a cache-offload module
// that learns transparently, an OEM edition without charge times, a
// controller without a battery (alone, and before one with a battery), and
// a Kelvra through a learn cycle, sleep and seal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BbuCliSupport.h"
#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

struct TranscriptCase {
    const char* golden;
    const char* fixture;  // "" for the built-in machine
    std::vector<std::string> lines;
    const char* file;  // text of props.txt in the working directory, or null
};

void PrintTo(const TranscriptCase& c, std::ostream* os) { *os << c.golden; }

const std::vector<std::string> kEveryDisplay = {
    "-AdpBbuCmd -a0",
    "-AdpBbuCmd -GetBbuStatus -a0",
    "-AdpBbuCmd -GetBbuCapacityInfo -a0",
    "-AdpBbuCmd -GetBbuDesignInfo -a0",
    "-AdpBbuCmd -GetBbuProperties -a0",
    "-AdpBbuCmd -getBbumodes -a0",
    "-AdpBbuCmd -ScheduleLearn -Info -a0",
    "-AdpBbuCmd -GetGGEEPData offset 0x0 NumBytes 2 -a0",
};

const TranscriptCase kCases[] = {
    {"builtin.txt", "", kEveryDisplay, nullptr},
    {"types.txt",
     "types",
     {"-AdpBbuCmd -GetBbuStatus -aALL", "-AdpBbuCmd -GetBbuCapacityInfo -aALL", "-AdpBbuCmd -GetBbuDesignInfo -aALL",
      "-AdpBbuCmd -GetBbuProperties -aALL"},
     nullptr},
    {"kelvra08.txt",
     "kelvra08",
     {"-AdpBbuCmd -GetBbuStatus -a0", "-AdpBbuCmd -GetBbuCapacityInfo -a0", "-AdpBbuCmd -GetBbuProperties -a0",
      "-AdpBbuCmd -getBbumodes -a0", "-AdpBbuCmd -SetBbuProperties -f props.txt -a0",
      "-AdpBbuCmd -GetBbuProperties -a0"},
     "bbuMode = 7\nautoLearnMode=2\n"},
    {"qvmc.txt",
     "qvmc",
     {"-AdpBbuCmd -a0", "-AdpBbuCmd -ScheduleLearn -Info -a0", "-AdpBbuCmd -ScheduleLearn -Dsbl -a0",
      "-AdpBbuCmd -ScheduleLearn -STARTTIME mon 3 -a0", "-AdpBbuCmd -SetBbuProperties -f props.txt -a0",
      "-AdpBbuCmd -BbuLearn -a0", "-AdpBbuCmd -GetBbuStatus -a0"},
     "learnDelayInterval=1\n"},
    {"oem6.txt", "oem6", {"-AdpBbuCmd -a0"}, nullptr},
    {"nobattery.txt", "nobattery", kEveryDisplay, nullptr},
    // Every controller of -aALL is reported: one without a battery is no
    // failure of the whole form.
    {"nobattery-first.txt", "nobattery-first", {"-AdpBbuCmd -aALL"}, nullptr},
    {"nobattery-changes.txt",
     "nobattery",
     {"-AdpBbuCmd -BbuLearn -a0", "-AdpBbuCmd -BbuMfgSleep -a0", "-AdpBbuCmd -BbuMfgSeal -a0",
      "-AdpBbuCmd -SetBbuProperties -f props.txt -a0", "-AdpBbuCmd -ScheduleLearn -Dsbl -a0"},
     "autoLearnMode=1\n"},
    {"learn.txt",
     "kelvra",
     {"-AdpBbuCmd -GetBbuStatus -a0", "-AdpBbuCmd -BbuLearn -a0", "-AdpBbuCmd -GetBbuStatus -a0",
      "-AdpBbuCmd -BbuLearn -a0", "-AdpBbuCmd -BbuMfgSeal -a0", "-AdpBbuCmd -BbuMfgSleep -a0",
      "-AdpBbuCmd -GetBbuStatus -a0", "-AdpBbuCmd -BbuLearn -a0"},
     nullptr},
};

class BbuTranscript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(BbuTranscript, PrintsWhatTheGoldenTranscriptHolds) {
    const TranscriptCase& k = GetParam();
    bbutest::ScopedEnv zone("TZ", "UTC0");  // calendar texts of controller times
    clitest::CliRun run;
    if (*k.fixture != '\0') run.writeState(bbutest::fixture(k.fixture));
    if (k.file != nullptr) run.writeFile("props.txt", k.file);
    clitest::GoldenFile(BATTERY_GOLDEN_DIR).expect(bbutest::transcript(run, k.lines), k.golden);
}

INSTANTIATE_TEST_SUITE_P(Machines, BbuTranscript, ::testing::ValuesIn(kCases), clitest::goldenCaseName<TranscriptCase>);

// A real failure on a controller with a battery still ends the run, after
// the controller without one was reported.
TEST(BbuTranscript, TheFirstRealFailureEndsTheRun) {
    bbutest::ScopedEnv zone("TZ", "UTC0");
    clitest::CliRun run;
    run.writeState(bbutest::fixture("nobattery-first"));
    // The controller without a battery reads no capacity: the first
    // capacity read is the second controller's.
    run.injectStatus("0x05020000", 3, 1);
    const clitest::Result r = bbutest::runLine(run, "-AdpBbuCmd -aALL");
    clitest::GoldenFile(BATTERY_GOLDEN_DIR).expect(r.out, "nobattery-first-then-failure.txt");
    EXPECT_EQ(r.exitCode, 3);
}

// A failed battery command is logged as a failure, with the firmware
// command and its status. (The Solaris build keeps its log in /tmp.)
TEST(BbuApplicationLog, AFailedCommandIsLoggedAsAFailure) {
#ifndef BREVANT_LINUX
    GTEST_SKIP() << "the Solaris build keeps its log in /tmp";
#endif
    clitest::CliRun run;
    run.writeState(bbutest::fixture("nobattery"));
    const clitest::Result r = bbutest::runLine(run, "-AdpBbuCmd -GetBbuCapacityInfo -a0");
    EXPECT_EQ(r.out, bbutest::output("Adapter 0: Get BBU Capacity Info Failed.\n\nFW error description: \n"
                                     " The required hardware component is not present.  \n",
                                     0x22));
    const std::string log = run.readFile("Verbix.log");
    const std::string entry = " : TDX opcode 0x05020000 returned with error code 0x00000022\n";
    ASSERT_GE(log.size(), entry.size()) << log;
    EXPECT_EQ(log.substr(log.size() - entry.size()), entry) << log;
    EXPECT_NE(log.find("(Verbix)(Error) "), std::string::npos) << log;
    EXPECT_EQ(log.find("successfully"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

}  // namespace
