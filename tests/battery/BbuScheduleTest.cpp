// -AdpBbuCmd -ScheduleLearn end to end with the controller clock and the
// time zone pinned: the next learn cycle lands on the full hour asked for,
// also across the end of a week and a change of summer time, is kept for
// the next run, and a start time in the first minute of its own hour is
// refused with a message.
#include <gtest/gtest.h>

#include <string>

#include "BbuCliSupport.h"
#include "CliHarness.h"

using bbutest::battery;
using bbutest::output;
using bbutest::runLine;
using bbutest::sent;
using nlohmann::json;

namespace {

const char* const kUtc = "UTC0";
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";  // summer time from the last Sunday of March

// A controller with real-time scheduling whose clock stands at `clock`
// (seconds after 2000-01-01 00:00:00 on the controller's own clock).
json machineAt(std::uint32_t clock, const json& b = json::object()) {
    return json{
        {"controllers", {{{"libId", 0}, {"extraAdapterOperations2", "0x8000"}, {"fwTime", clock}, {"battery", b}}}}};
}

std::string scheduleReport(const char* mode, const std::string& time) {
    return std::string("Battery Learn Scheduling Information:\n\nAuto Learn Mode:  ") + mode +
           "\nSchedule Time: " + time + "\nInterval : 4 Weeks\n";
}

}  // namespace

TEST(BbuSchedule, StartTimeIsTheFullHourAskedFor) {
    struct Case {
        const char* what;
        const char* zone;
        std::uint32_t clock;  // the controller clock
        const char* dayHour;
        std::int64_t ahead;  // seconds from the clock to the learn cycle
        const char* shown;
    } cases[] = {
        {"later the same day", kUtc, 851350805 /* Wed 2026-12-23 14:20:05 */, "WED 15", 2395,
         "WED, December 23, 2026 at 15:00:00 "},
        {"the hour under way: next week", kUtc, 851350805, "wed 14", 604800 - 1205,
         "WED, December 30, 2026 at 14:00:00 "},
        {"across the end of the week", kUtc, 851641200 /* Sat 2026-12-26 23:00:00 */, "SUN 1", 7200,
         "SUN, December 27, 2026 at 01:00:00 "},
        {"Saturday's last hour under way", kUtc, 851643000 /* Sat 23:30:00 */, "Sat 23", 604800 - 1800,
         "SAT, January 2, 2027 at 23:00:00 "},
        {"into summer time", kCentralEurope, 859503600 /* Sat 2027-03-27 23:00:00 */, "SUN 5", 6 * 3600,
         "SUN, March 28, 2027 at 05:00:00 "},
        {"out of summer time", kCentralEurope, 878248800 /* Sat 2027-10-30 22:00:00 */, "SUN 4", 6 * 3600,
         "SUN, October 31, 2027 at 04:00:00 "},
        {"in summer, the hour just ahead", kCentralEurope, 868883400 /* Wed 2027-07-14 12:30:00 */, "WED 13", 1800,
         "WED, July 14, 2027 at 13:00:00 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        bbutest::ScopedEnv zone("TZ", k.zone);
        clitest::CliRun run;
        run.writeState(machineAt(k.clock, {{"autoLearnMode", 1}}));
        EXPECT_EQ(
            runLine(run, std::string("-AdpBbuCmd -ScheduleLearn -STARTTIME ") + k.dayHour + " -a0").out,
            output("Adapter 0:  Battery Learn Scheduling Operation Successful.\n" + scheduleReport("Enabled", k.shown),
                   0));
        const json b = battery(run);
        EXPECT_EQ(b["nextLearnTime"].get<std::int64_t>() - k.clock, k.ahead);
        EXPECT_EQ(b["autoLearnMode"], 0);
        EXPECT_EQ(runLine(run, "-AdpBbuCmd -ScheduleLearn -Info -a0").out,
                  output(scheduleReport("Enabled", k.shown), 0));
    }
}

TEST(BbuSchedule, StartTimeInTheFirstMinuteOfItsHourIsRefusedWithAMessage) {
    bbutest::ScopedEnv zone("TZ", kUtc);
    clitest::CliRun run;
    run.writeState(machineAt(851349630 /* Wed 2026-12-23 14:00:30 */));
    run.enableJournal();
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -ScheduleLearn -STARTTIME WED 14 -a0").out,
              output("Adapter 0: The start time is the hour that has just begun; give a later hour.\n", 1));
    EXPECT_EQ(sent(run, bbutest::kSetProp), 0);
}

TEST(BbuSchedule, DisableKeepsTheTimeAndTheReportSaysNone) {
    bbutest::ScopedEnv zone("TZ", kUtc);
    clitest::CliRun run;
    run.writeState(machineAt(851350805, {{"nextLearnTime", 0}}));
    // The controller time base itself.
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -ScheduleLearn -Info -a0").out,
              output(scheduleReport("Enabled", "SAT, January 1, 2000 at 00:00:00 "), 0));
    for (const char* word : {"-Dsbl", "DISABLE"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(runLine(run, std::string("-AdpBbuCmd -ScheduleLearn ") + word + " -a0").out,
                  output("Adapter 0: Disable: Battery Learn Scheduling Operation Successful.\n", 0));
        EXPECT_EQ(battery(run)["autoLearnMode"], 1);
        EXPECT_EQ(battery(run)["nextLearnTime"], 0);
    }
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -ScheduleLearn -Info -a0").out, output(scheduleReport("Disabled", "None"), 0));
}

TEST(BbuSchedule, LineTheParserRefuses) {
    const std::string refused = "Failed to parse command. Use -h option for usage.\n";
    struct Case {
        const char* line;
        std::string printed;
    } cases[] = {
        {"-AdpBbuCmd -ScheduleLearn -STARTTIME Wednesday 7 -a0", "Invalid Day! Check help File.\n" + refused},
        {"-AdpBbuCmd -ScheduleLearn -STARTTIME wed 24 -a0", "Invalid Hour!\n" + refused},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        clitest::CliRun run;
        run.enableJournal();
        EXPECT_EQ(runLine(run, k.line).out, output(k.printed, 1));
        EXPECT_EQ(sent(run, bbutest::kGetProp), 0) << "nothing is sent";
    }
}
