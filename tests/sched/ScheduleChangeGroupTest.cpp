// The patrol-read delay, the consistency-check schedule's mode, the start of
// a performance-metrics collection and the clearing of drive statistics
// change the controller: run at once they take turns and keep each other's
// change, and one placed right before another's write finds the controller
// busy.
#include <gtest/gtest.h>

#include "ChangeGroups.h"
#include "CliHarness.h"

#ifdef BREVANT_LINUX

namespace {

TEST(ScheduleChanges, EachKeepsTheOthersChange) {
    const locktest::Group group{
        [](const clitest::CliRun&) {
            nlohmann::json s = clitest::CliRun().state();
            s["controllers"][0]["dpmStats"] = {{"drives", {{{"deviceId", 8}, {"numFlush", 5}}}}};
            return s;
        },
        {{{"-AdpPR", "-SetDelay", "24"}, "/prExecFreq", 86400},
         {{"-AdpCcSched", "-ModeConc"}, "/ccOpMode", 2},
         {{"-PerfMon", "-Start", "-interval", "30"}, "/perfMon/interval", 30},
         {{"-DpmStat", "-Clear", "-Ext"}, "/dpmStats/drives/0/numFlush", 0}},
        {}};
    locktest::expectRunAtOnceKeepsEveryChange(group);
    locktest::expectRunBetweenWaitsItsTurn(group);
}

}  // namespace

#endif
