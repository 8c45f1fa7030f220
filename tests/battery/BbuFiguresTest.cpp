// Battery figures that follow the battery across runs on one machine: a
// BBU pack's charger status follows its charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BbuCliSupport.h"
#include "CliHarness.h"

using bbutest::runLine;
using nlohmann::json;

namespace {

json bbuPack(int chargePercent, int currentMa) {
    return json{{"controllers", json::array({{{"libId", 0},
                                              {"battery",
                                               {{"type", 2},
                                                {"chargePercent", chargePercent},
                                                {"remainingCapacityMah", 500},
                                                {"currentMa", currentMa}}}}})}};
}

std::string chargerLine(const clitest::Result& r) {
    const std::size_t at = r.out.find("Charger Status: ");
    if (at == std::string::npos) return "(none)";
    return r.out.substr(at, r.out.find('\n', at) - at);
}

}  // namespace

TEST(BbuFigures, TheChargerStatusFollowsTheCharge) {
    const struct {
        int charge, current;
        const char* line;
    } rows[] = {
        {10, 300, "Charger Status: In Progress"}, {98, 120, "Charger Status: In Progress"},
        {10, 0, "Charger Status: Off"},           {60, -50, "Charger Status: Off"},
        {98, 0, "Charger Status: Complete"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.charge) + " % at " + std::to_string(row.current) + " mA");
        clitest::CliRun run;
        run.writeState(bbuPack(row.charge, row.current));
        const clitest::Result r = runLine(run, "-AdpBbuCmd -GetBbuStatus -a0");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(chargerLine(r), row.line);
    }
}

TEST(BbuFigures, ALearnCycleStopsTheCharger) {
    clitest::CliRun run;
    run.writeState(bbuPack(10, 300));
    EXPECT_EQ(chargerLine(runLine(run, "-AdpBbuCmd -GetBbuStatus -a0")), "Charger Status: In Progress");
    ASSERT_EQ(runLine(run, "-AdpBbuCmd -BbuLearn -a0").exitCode, 0);
    // The next run finds the pack discharging in its learn cycle.
    EXPECT_EQ(chargerLine(runLine(run, "-AdpBbuCmd -GetBbuStatus -a0")), "Charger Status: Off");
}

// A controller built without a battery has no battery short: -ShowSummary
// calls it Optimal and shows no battery; a fitted battery that is missing
// still needs attention. Either way each battery command says once that
// there is none.
TEST(BbuFigures, AControllerBuiltWithoutABatteryIsOptimal) {
    const struct {
        const char* what;
        json battery;
        const char* status;
        bool batteryBlock;
    } rows[] = {
        {"built without", {{"present", false}, {"notFitted", true}}, "Optimal", false},
        {"missing", {{"present", false}}, "Need Attention", true},
        {"fitted", json::object(), "Optimal", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        clitest::CliRun run;
        run.writeState(json{{"controllers", json::array({{{"libId", 0}, {"battery", row.battery}}})}});
        const clitest::Result summary = runLine(run, "-ShowSummary -a0");
        EXPECT_EQ(summary.exitCode, 0) << summary.out;
        EXPECT_NE(summary.out.find(std::string("Status            : ") + row.status + "\n"), std::string::npos)
            << summary.out;
        EXPECT_EQ(summary.out.find("        BBU\n") != std::string::npos, row.batteryBlock) << summary.out;
    }
}

// A read the firmware refuses for want of a battery: the Linux build adds
// the firmware's description and ends with its status.
std::string notPresent(const char* failed) {
#ifdef BREVANT_SOLARIS
    return std::string("Adapter 0: ") + failed + "\n";
#else
    return std::string("Adapter 0: ") + failed +
           "\n\nFW error description: \n The required hardware component is not present.  \n";
#endif
}

TEST(BbuFigures, EachBatteryReadSaysOnceThatThereIsNone) {
    const struct {
        const char* line;
        std::string out;
        int exitCode;
    } rows[] = {
        {"-AdpBbuCmd -a0", "BBU status for Adapter: 0\n\nBatteryType: No Battery\nBattery State: Missing\n", 0},
        {"-AdpBbuCmd -GetBbuCapacityInfo -a0", notPresent("Get BBU Capacity Info Failed."), 0x22},
        {"-AdpBbuCmd -GetBbuDesignInfo -a0", notPresent("Get BBU Design Info Failed."), 0x22},
        {"-AdpBbuCmd -GetBbuProperties -a0", notPresent("Get BBU Properties Failed."), 0x22},
    };
    clitest::CliRun run;
    run.writeState(json{{"controllers", json::array({{{"libId", 0}, {"battery", {{"present", false}}}}})}});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const clitest::Result r = runLine(run, row.line);
        EXPECT_EQ(r.out, bbutest::output(row.out, row.exitCode));
        EXPECT_EQ(r.exitCode, row.exitCode);
    }
    const clitest::Result info = runLine(run, "-AdpAllInfo -a0");
    EXPECT_NE(info.out.find("Battery FRU     : N/A\n"), std::string::npos) << info.out;
}
