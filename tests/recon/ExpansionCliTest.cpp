// -getLdExpansionInfo and -LdExpansion end to end: the room each logical
// drive has, the array grown to its drives, the expansion requested and the
// larger logical drive once the controller has completed it; every refusal
// with the configuration left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "ReconTestSupport.h"

namespace {

using nlohmann::json;
using recontest::Case;
using recontest::golden;
using recontest::moveClock;
using recontest::runCase;

TEST(ExpansionCli, ReportsAndRefusals) {
    const std::vector<Case> cases = {
        {"expansion", {"-getLdExpansionInfo", "-LAll", "-a0"}, "info_all", 0, true},
        {"expansion", {"-getLdExpansionInfo", "-L2,0", "-a0"}, "info_full_then_mirror", 0, true},
        {"expansion", {"-getLdExpansionInfo", "-a0", "-L0"}, "info_refused_order", 1, true},
        {"expansion", {"-getLdExpansionInfo", "-L9", "-a0"}, "info_no_ld", 1, true},
        {"nolds", {"-getLdExpansionInfo", "-LAll", "-a0"}, "info_none_configured", 0, true},
        {"", {"-getLdExpansionInfo", "-LAll", "-a0"}, "info_not_supported", 0, true},
        {"", {"-LdExpansion", "-p30", "-L0", "-a0"}, "expand_not_supported", 1, true},
        {"expansion", {"-LdExpansion", "-p101", "-L0", "-a0"}, "expand_above_100", 1, true},
        // A value past one byte is refused the same way, never wrapped.
        {"expansion", {"-LdExpansion", "-p300", "-L0", "-a0"}, "expand_above_100", 1, true},
        // Before any logical drive is looked at.
        {"expansion", {"-LdExpansion", "-p101", "-L9", "-a0"}, "expand_above_100", 1, true},
        // The array is first grown to its drives (here it has them all).
        {"expansion", {"-LdExpansion", "-p30", "-L2", "-a0"}, "expand_no_room", 1, false},
        {"expansion", {"-LdExpansion", "-p30", "-L9", "-a0"}, "expand_no_ld", 1, true},
        {"expansion", {"-LdExpansion", "-L0", "-p30", "-a0"}, "expand_refused_order", 1, true},
        {"nolds", {"-LdExpansion", "-p30", "-LAll", "-a0"}, "expand_none_configured", 1, true},
    };
    for (const Case& c : cases) runCase(c);
}

// A read that fails is named with its status: never "Not Possible", never
// a bare firmware description.
TEST(ExpansionCli, FailedReadsAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* failed;
        const char* golden;
    } cases[] = {
        {{"-getLdExpansionInfo", "-LAll", "-a0"}, "0x030B0000", "info_allowed_fails"},
        {{"-LdExpansion", "-p30", "-L0", "-a0"}, "0x030B0000", "expand_allowed_fails"},
        {{"-LdExpansion", "-p30", "-L0", "-a0"}, "0x02020000", "expand_drive_fails"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        clitest::CliRun run;
        run.writeState(recontest::fixture("expansion"));
        const json before = recontest::configuration(run.state());
        run.injectStatus(c.failed, 3);
        const clitest::Result r = run.run(c.args);
        EXPECT_EQ(r.out, golden(c.golden, r.out));
        EXPECT_NE(r.exitCode, 0);
        EXPECT_EQ(recontest::configuration(run.state()), before);
    }
}

// The mirror's array takes in its drives' whole capacity, the expansion
// asks for half the free space after the logical drive, and the logical
// drive has grown by it once the controller has completed the request.
TEST(ExpansionCli, ExpandsIntoTheGrownArray) {
    clitest::CliRun run;
    run.writeState(recontest::fixture("expansion"));
    clitest::Result r = run.run({"-LdExpansion", "-p50", "-L0", "-a0"});
    EXPECT_EQ(r.out, golden("expand_mirror", r.out));
    EXPECT_EQ(r.exitCode, 0);
    json c = run.state()["controllers"][0];
    EXPECT_EQ(c["arrays"][0]["sizeBlocks"], 1000000);
    EXPECT_EQ(c["logicalDrives"][0]["recon"],
              json({{"operation", 0}, {"raidLevel", 1}, {"drives", {50, 51}}, {"percent", 50}}));
    r = run.run({"-getLdExpansionInfo", "-L0", "-a0"});
    EXPECT_EQ(r.out, golden("info_after_resize", r.out));

    moveClock(run, 7200);
    r = run.run({"-LDInfo", "-L0", "-a0"});
    EXPECT_EQ(r.out, golden("expand_mirror_ldinfo", r.out));
    c = run.state()["controllers"][0];
    EXPECT_EQ(c["logicalDrives"][0]["spans"][0]["numBlocks"], 850000);
}

// With -dontExpandArray the array keeps its size: only the free space
// already in it counts.
TEST(ExpansionCli, DontExpandArrayKeepsTheArray) {
    clitest::CliRun run;
    run.writeState(recontest::fixture("expansion"));
    clitest::Result r = run.run({"-LdExpansion", "-p100", "-dontExpandArray", "-LAll", "-a0"});
    EXPECT_EQ(r.out, golden("expand_all_keep_arrays", r.out));
    EXPECT_EQ(r.exitCode, 0);
    const json c = run.state()["controllers"][0];
    EXPECT_EQ(c["arrays"][0]["sizeBlocks"], 800000);
    moveClock(run, 7200);
    run.run({"-LDInfo", "-LAll", "-a0"});
    const json after = run.state()["controllers"][0];
    EXPECT_EQ(after["logicalDrives"][0]["spans"][0]["numBlocks"], 800000);
    EXPECT_EQ(after["logicalDrives"][1]["spans"][0]["numBlocks"], 10000000);
}

}  // namespace
