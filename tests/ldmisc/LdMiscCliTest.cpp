// -LDSetPowerPolicy, -LDBBMClr, -GetBbtEntries, -LDViewMirror, -LDJoinMirror
// and -LDBreakMirror end to end: the real program against the simulated
// controller, its whole output and exit code against golden files, the
// state a run leaves behind and the firmware commands it sends.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

// The golden file's text (clitest::GoldenFile). The Solaris build does not
// describe a failed firmware command before the exit code: where its output
// differs, it has a file "<name>-solaris.txt" of its own.
std::string golden(const std::string& name, const std::string& actual) {
    static const clitest::GoldenFile files(LDMISC_GOLDEN_DIR);
    return files.text(name + ".txt", actual);
}

std::string opcode(std::uint32_t op) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(op));
    return buf;
}

json& controller(json& state) { return state["controllers"][0]; }
json& ld(json& state, int i) { return controller(state)["logicalDrives"][i]; }

json builtIn() {
    clitest::CliRun seed;
    return seed.state();
}

// The machines the cases run on: the built-in one (no power saving, no
// bad-block management, no mirror operations) and variants of it.
json machine(const std::string& name) {
    json s = builtIn();
    if (name == "builtin") return s;
    json& c = controller(s);
    c["ldFeatures"] = {{"powerSavings", true}, {"psMaxWithCache", true}, {"bbm", true}, {"mirrors", true}};
    // Logical drive 0 has bad blocks: 3 entries corrected; logical drive 1
    // has 5 entries it could not correct but no table entries left.
    ld(s, 0)["badBlocks"] = 1;
    ld(s, 0)["bbmCorrected"] = 3;
    ld(s, 1)["bbmUncorrected"] = 5;
    if (name == "features") return s;
    if (name == "noMaxCache") {
        c["ldFeatures"]["psMaxWithCache"] = false;
    } else if (name == "perLdLocked") {
        c["mfcDefaults"] = {{"disablePowerSavings", 0x08}};
    } else if (name == "maxForbidden") {
        // 0xFF lifts the per-logical-drive lock but forbids the maximum.
        c["mfcDefaults"] = {{"disablePowerSavings", 0xFF}};
    } else if (name == "mirrors") {
        // Both logical drives have a broken-off mirror.
        ld(s, 0)["mirrorBroken"] = true;
        ld(s, 1)["mirrorBroken"] = true;
    } else if (name == "empty") {
        c["logicalDrives"] = json::array();
        c["arrays"] = json::array();
        c["spares"] = json::array();
        for (json& d : c["drives"])
            if (d.value("state", "") == "online" || d.value("state", "") == "hot-spare")
                d["state"] = "unconfigured-good";
    } else {
        ADD_FAILURE() << "no machine " << name;
    }
    return s;
}

// One run: the machine, the arguments, a fault (firmware command and the
// status it fails with on its n-th call, none when the command is empty),
// the golden file of the whole output and the exit code.
struct Case {
    const char* machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    std::string failCommand = "";
    std::uint32_t failStatus = 0;
    std::uint32_t failCall = 0;
};

clitest::Result runCase(const Case& c, clitest::CliRun& run) {
    run.writeState(machine(c.machine));
    if (!c.failCommand.empty()) run.injectStatus(c.failCommand, c.failStatus, c.failCall);
    clitest::Result r = run.run(c.args);
    EXPECT_EQ(r.out, golden(c.golden, r.out)) << c.golden;
    EXPECT_EQ(r.exitCode, c.exitCode) << c.golden;
    EXPECT_EQ(r.err, "") << c.golden;
    return r;
}

void runAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        clitest::CliRun run;
        runCase(c, run);
    }
}

// The logical drives' fields the commands change, for comparing states.
json ldState(const json& state) {
    json out = json::array();
    for (const json& l : state["controllers"][0]["logicalDrives"]) {
        out.push_back({{"targetId", l.value("targetId", 0)},
                       {"defaultPSPolicy", l.value("defaultPSPolicy", 0)},
                       {"badBlocks", l.value("badBlocks", 0)},
                       {"bbmCorrected", l.value("bbmCorrected", 0)},
                       {"bbmUncorrected", l.value("bbmUncorrected", 0)},
                       {"mirrorBroken", l.value("mirrorBroken", false)}});
    }
    return out;
}

TEST(LdPowerPolicyCli, RunsMatchTheGoldenFiles) {
    const std::string write = opcode(0x03040000);
    runAll({
        {"builtin", {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"}, "power_unsupported", 1},
        {"features", {"-LDSetPowerPolicy", "-Maximum", "-LAll", "-a0"}, "power_maximum_all", 0},
        {"features", {"-LDSetPowerPolicy", "-None", "-L0,7", "-a0"}, "power_missing_last", 0},
        {"features", {"-LDSetPowerPolicy", "-Default", "-L7", "-a0"}, "power_only_missing", 0},
        {"features", {"-LDSetPowerPolicy", "-Automatic", "-L0,1", "-a0"}, "power_first_write_fails", 0, write, 3, 1},
        {"features", {"-LDSetPowerPolicy", "-Automatic", "-L0,1", "-a0"}, "power_last_write_fails", 3, write, 3, 2},
        {"features",
         {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"},
         "power_defaults_unreadable",
         1,
         opcode(0x010E0201),
         3},
        {"noMaxCache", {"-LDSetPowerPolicy", "-MaximumWithoutCaching", "-L0", "-a0"}, "power_no_max_cache", 1},
        {"perLdLocked", {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"}, "power_per_ld_locked", 1},
        {"maxForbidden", {"-LDSetPowerPolicy", "-Maximum", "-L0", "-a0"}, "power_max_forbidden", 1},
        {"maxForbidden", {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"}, "power_max_forbidden_automatic", 0},
        {"empty", {"-LDSetPowerPolicy", "-Automatic", "-LAll", "-a0"}, "power_no_lds", 1},
        {"features", {"-LDSetPowerPolicy", "-Automatic", "-Maximum", "-L0", "-a0"}, "power_two_levels", 1},
        {"features", {"-LDSetPowerPolicy", "-None", "-L1", "-aALL"}, "power_all_adapters", 0},
    });
}

// The policy byte each level writes, seen by the next run.
TEST(LdPowerPolicyCli, LevelsWriteTheirPolicyByte) {
    struct Level {
        const char* machine;
        const char* keyword;
        int policy;
    };
    for (const Level& l : std::vector<Level>{{"features", "-Default", 0},
                                             {"features", "-Automatic", 1},
                                             {"features", "-Maximum", 2},
                                             {"noMaxCache", "-Maximum", 6},
                                             {"features", "-MaximumWithoutCaching", 6},
                                             {"features", "-None", 0xFE},
                                             {"maxForbidden", "-None", 0xFE}}) {
        clitest::CliRun run;
        json s = machine(l.machine);
        ld(s, 1)["defaultPSPolicy"] = 5;
        run.writeState(s);
        clitest::Result r = run.run({"-LDSetPowerPolicy", l.keyword, "-L1", "-a0"});
        EXPECT_EQ(r.exitCode, 0) << l.keyword;
        json after = run.state();
        EXPECT_EQ(ld(after, 1).value("defaultPSPolicy", 0), l.policy) << l.machine << " " << l.keyword;
        EXPECT_EQ(ld(after, 0).value("defaultPSPolicy", 0), 0) << l.keyword;
    }
}

TEST(LdBadBlockCli, RunsMatchTheGoldenFiles) {
    runAll({
        {"builtin", {"-LDBBMClr", "-L0", "-a0"}, "bbmclr_unsupported", 1},
        {"builtin", {"-LDBBMClr", "-L5,0", "-a0"}, "bbmclr_unsupported_missing_first", 1},
        {"features", {"-LDBBMClr", "-LAll", "-a0"}, "bbmclr_all", 0},
        {"features", {"-LDBBMClr", "-L1", "-a0"}, "bbmclr_nothing", 0},
        {"features", {"-LDBBMClr", "-L0,7", "-a0"}, "bbmclr_missing_last", 0},
        {"features", {"-LDBBMClr", "-L7,9", "-a0"}, "bbmclr_only_missing", 1},
        {"features", {"-LDBBMClr", "-L0,1", "-a0"}, "bbmclr_clear_fails", 3, opcode(0x030E0000), 3},
        {"empty", {"-LDBBMClr", "-LAll", "-a0"}, "bbmclr_no_lds", 0},
        {"builtin", {"-GetBbtEntries", "-L0", "-a0"}, "bbt_not_enabled", 1},
        {"builtin", {"-GetBbtEntries", "-LAll", "-a0"}, "bbt_all_not_enabled", 1},
        {"features", {"-GetBbtEntries", "-L0", "-a0"}, "bbt_l0", 0},
        {"features", {"-GetBbtEntries", "-L1,0", "-a0"}, "bbt_l1_l0", 0},
        {"features", {"-GetBbtEntries", "-LAll", "-a0"}, "bbt_all", 0},
        {"features", {"-GetBbtEntries", "-L7,0", "-a0"}, "bbt_missing_first", 1},
        {"features", {"-GetBbtEntries", "-L0,7", "-a0"}, "bbt_missing_last", 1},
        {"features", {"-GetBbtEntries", "-L0,1", "-a0"}, "bbt_invalid_target", 12, opcode(0x030E0100), 12},
        {"features", {"-GetBbtEntries", "-L0,1", "-a0"}, "bbt_read_fails", 3, opcode(0x030E0100), 3},
        {"features", {"-GetBbtEntries", "-LAll", "-a0"}, "bbt_all_read_fails", 3, opcode(0x030E0200), 3},
        {"empty", {"-GetBbtEntries", "-LAll", "-a0"}, "bbt_no_lds", 0},
        {"features", {"-GetBbtEntries", "-L1", "-aALL"}, "bbt_all_adapters", 0},
        {"features", {"-LDBBMClr", "-L0", "-aALL"}, "bbmclr_all_adapters", 0},
    });
}

// The whole table may report fewer records than there are logical drives:
// only that many lines are printed.
TEST(LdBadBlockCli, TableCountBoundsTheLines) {
    clitest::CliRun run;
    run.writeState(machine("features"));
    run.injectCount(opcode(0x030E0200), 1);
    clitest::Result r = run.run({"-GetBbtEntries", "-LAll", "-a0"});
    EXPECT_EQ(r.out, golden("bbt_all_count_one", r.out));
    EXPECT_EQ(r.exitCode, 0);
}

// A clear empties the log that the next run reads; a refused clear leaves
// the state as it was.
TEST(LdBadBlockCli, ClearIsSeenByTheNextRun) {
    clitest::CliRun run;
    run.writeState(machine("features"));
    ASSERT_EQ(run.run({"-LDBBMClr", "-L0", "-a0"}).exitCode, 0);
    json after = run.state();
    EXPECT_EQ(ld(after, 0).value("badBlocks", 0), 0);
    EXPECT_EQ(ld(after, 0).value("bbmCorrected", 0), 0);
    EXPECT_EQ(ld(after, 1).value("bbmUncorrected", 0), 5);
    clitest::Result r = run.run({"-GetBbtEntries", "-L0", "-a0"});
    EXPECT_NE(r.out.find("0               0000000000000000                       0000000000000000 \n"),
              std::string::npos)
        << r.out;
}

// A logical drive is asked for by its whole 16-bit sequence number.
TEST(LdBadBlockCli, LogIsAskedForWithTheWholeSequenceNumber) {
    clitest::CliRun run;
    json s = machine("features");
    ld(s, 1)["seqNum"] = 300;
    run.writeState(s);
    run.enableJournal();
    clitest::Result r = run.run({"-GetBbtEntries", "-L1", "-a0"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    int reads = 0;
    for (const json& e : run.journal()) {
        if (e.value("opcode", std::string()) != opcode(0x030E0100)) continue;
        ++reads;
        EXPECT_EQ(e.value("mbox", std::string()), "01 00 2C 01 00 00 00 00 00 00 00 00");
    }
    EXPECT_EQ(reads, 1);
}

TEST(LdMirrorCli, RunsMatchTheGoldenFiles) {
    runAll({
        {"builtin", {"-LDViewMirror", "-L1", "-a0"}, "mirror_unsupported", 1},
        {"builtin", {"-LDBreakMirror", "-L1", "-a0"}, "mirror_break_unsupported", 1},
        {"features", {"-LDBreakMirror", "-L1", "-a0"}, "mirror_break", 1},
        {"features", {"-LDViewMirror", "-L1", "-a0"}, "mirror_view_none", 1},
        {"mirrors", {"-LDViewMirror", "-L1", "-a0"}, "mirror_view_l1", 0},
        {"mirrors", {"-LDViewMirror", "-L1,0", "-a0"}, "mirror_view_l1_l0", 0},
        {"mirrors", {"-LDViewMirror", "-LAll", "-a0"}, "mirror_view_all", 0},
        {"mirrors", {"-LDViewMirror", "-L1,5", "-a0"}, "mirror_view_missing_last", 1},
        {"mirrors", {"-LDViewMirror", "-L5,1", "-a0"}, "mirror_view_missing_first", 1},
        {"mirrors", {"-LDViewMirror", "-L1", "-a0"}, "mirror_view_fails", 3, opcode(0x03110200), 3},
        {"empty", {"-LDViewMirror", "-LAll", "-a0"}, "mirror_view_no_lds", 0},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "1", "-L1", "-a0"}, "mirror_join_needs_force", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "1", "-force", "-L1", "-a0"}, "mirror_join_forced", 0},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "1", "-L1", "-aALL"}, "mirror_join_all_adapters", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "0", "-DataSrc", "0", "-L1", "-a0"}, "mirror_join_two_sources", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "0", "-LAll", "-a0"}, "mirror_join_all", 0},
        {"features", {"-LDJoinMirror", "-DataSrc", "0", "-L1", "-a0"}, "mirror_join_none", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "0", "-L1", "-a0"}, "mirror_join_fails", 3, opcode(0x03110300), 3},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "2", "-L1", "-a0"}, "mirror_join_source_2", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "256", "-L1", "-a0"}, "mirror_join_source_256", 1},
    });
}

// The join sends the data source in mailbox byte 4 and the logical drive's
// reference in word 0; the next run sees the mirror joined. The break never
// reaches the firmware.
TEST(LdMirrorCli, JoinSendsItsDataSourceAndLasts) {
    for (int source : {0, 1}) {
        clitest::CliRun run;
        run.writeState(machine("mirrors"));
        run.enableJournal();
        ASSERT_EQ(run.run({"-LDJoinMirror", "-DataSrc", std::to_string(source), "-force", "-L1", "-a0"}).exitCode, 0);
        int joins = 0;
        for (const json& e : run.journal()) {
            if (e.value("opcode", std::string()) != opcode(0x03110300)) continue;
            ++joins;
            // Word 0: target id 1, sequence number 2; byte 4: the source.
            const std::string mbox = e.value("mbox", std::string());
            EXPECT_EQ(mbox,
                      source == 0 ? "01 00 02 00 00 00 00 00 00 00 00 00" : "01 00 02 00 01 00 00 00 00 00 00 00");
        }
        EXPECT_EQ(joins, 1);
        json after = run.state();
        EXPECT_EQ(ld(after, 1).value("mirrorBroken", false), false);
        EXPECT_EQ(ld(after, 0).value("mirrorBroken", false), true);
    }
    clitest::CliRun run;
    run.writeState(machine("features"));
    run.enableJournal();
    run.run({"-LDBreakMirror", "-L1", "-a0"});
    for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, opcode(0x03110100));
}

// Refused and failed runs leave the logical drives as they were.
TEST(LdMiscCli, RefusalsLeaveTheStateUnchanged) {
    const std::vector<Case> cases = {
        {"builtin", {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"}, "power_unsupported", 1},
        {"noMaxCache", {"-LDSetPowerPolicy", "-MaximumWithoutCaching", "-L0", "-a0"}, "power_no_max_cache", 1},
        {"perLdLocked", {"-LDSetPowerPolicy", "-Automatic", "-L0", "-a0"}, "power_per_ld_locked", 1},
        {"maxForbidden", {"-LDSetPowerPolicy", "-Maximum", "-L0", "-a0"}, "power_max_forbidden", 1},
        {"features", {"-LDBBMClr", "-L0,1", "-a0"}, "bbmclr_clear_fails", 3, opcode(0x030E0000), 3},
        {"builtin", {"-LDBBMClr", "-L0", "-a0"}, "bbmclr_unsupported", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "1", "-L1", "-a0"}, "mirror_join_needs_force", 1},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "0", "-L1", "-a0"}, "mirror_join_fails", 3, opcode(0x03110300), 3},
        {"mirrors", {"-LDJoinMirror", "-DataSrc", "2", "-L1", "-a0"}, "mirror_join_source_2", 1},
        {"features", {"-LDBreakMirror", "-L1", "-a0"}, "mirror_break", 1},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        const json before = ldState(machine(c.machine));
        runCase(c, run);
        EXPECT_EQ(ldState(run.state()), before) << c.golden;
    }
}

}  // namespace
