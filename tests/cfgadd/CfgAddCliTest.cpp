// -CfgLdAdd and -CfgSpanAdd end to end: the real program against the
// simulated controller, the whole output and exit code of each run against
// the files in golden/, and what the next runs (-LDInfo, -LdPdInfo,
// -PDList, -CfgFreeSpaceinfo) see of the logical drives made. Every
// refusal leaves the state file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

const clitest::GoldenFile& golden() {
    static const clitest::GoldenFile files(CFGADD_GOLDEN_DIR);
    return files;
}

// The machines of the tests. "builtin" is the simulator's own; the others
// start from fixtures/many.json: enclosure 32 with unconfigured good SAS
// disks of 100 GiB in slots 0-11 (drives 40-51), array 0 on slots 12 and 13
// holding RAID 1 "first" (target id 0) on its first 10 GiB and "second"
// (target id 1) from 20 GiB to 30 GiB, a 4096-byte-sector disk in slot 14,
// a secured disk in slot 15, a shielded one in slot 16, SATA SSDs in slots
// 17 and 18 and an empty slot 19.
json machine(const std::string& name) {
    static const clitest::GoldenFile fixtures(CFGADD_FIXTURE_DIR);
    json state = json::parse(fixtures.read("many.json"));
    json& c = state["controllers"][0];
    json& drives = c["drives"];
    if (name == "power") {
        c["ldFeatures"] = {{"powerSavings", true}};
    } else if (name == "power-cache") {
        c["ldFeatures"] = {{"powerSavings", true}, {"psMaxWithCache", true}};
    } else if (name == "no-per-ld-power") {
        c["ldFeatures"] = {{"powerSavings", true}};
        c["mfcDefaults"] = {{"disablePowerSavings", 0x08}};
    } else if (name == "pi") {
        // Slots 0-2 can carry protection information.
        c["ldFeatures"] = {{"pi", true}};
        for (int i = 0; i < 3; ++i) drives[i]["properties"] = 1 << 4;
    } else if (name == "fde" || name == "harbel") {
        // The controller's key, and disks in slots 0-2 that can encrypt;
        // the Harbel OEM's adapters call it securing.
        c["lockKeyAssigned"] = true;
        for (int i = 0; i < 3; ++i) drives[i]["security"] = 1;
        if (name == "harbel") c["oem"] = 2;
    } else if (name == "cache") {
        // An SSD cache over the SSDs of slots 17 and 18, serving nothing yet.
        c["features"] = {{"sscSupported", 1}};
        drives[17]["state"] = "online";
        drives[18]["state"] = "online";
        c["arrays"].push_back({{"ref", 1}, {"drives", {57, 58}}});
        c["logicalDrives"].push_back({{"targetId", 2},
                                      {"name", "cache"},
                                      {"raidLevel", 1},
                                      {"sscd", true},
                                      {"spans", {{{"array", 1}, {"startBlock", 0}, {"numBlocks", 0}}}}});
    } else if (name == "sata-hdd") {
        // Slot 1 holds a SATA disk among the SAS disks.
        drives[1]["interface"] = "SATA";
    } else if (name == "limit") {
        c["ctrlInfo"] = {{"maxLDs", 2}};
    } else if (name != "many") {
        ADD_FAILURE() << "no machine " << name;
    }
    return state;
}

// One run and the runs that look at what it left.
struct Case {
    const char* machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    // Runs after it, each with its own golden file.
    std::vector<std::pair<std::vector<std::string>, const char*>> after;
};

void runCase(const Case& c, const std::function<void(const json&)>& checkState = nullptr) {
    SCOPED_TRACE(c.golden);
    clitest::CliRun run;
    if (std::string(c.machine) != "builtin") run.writeState(machine(c.machine));
    const clitest::Result r = run.run(c.args);
    golden().expect(r.out, std::string(c.golden) + ".txt");
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (checkState) checkState(run.state());
    for (const auto& next : c.after) {
        const clitest::Result n = run.run(next.first);
        golden().expect(n.out, std::string(next.second) + ".txt");
        EXPECT_EQ(n.exitCode, 0) << next.second;
    }
}

// A refusal: its golden file and exit code, and the state file untouched.
void runRefusal(const Case& c) {
    SCOPED_TRACE(c.golden);
    clitest::CliRun run;
    if (std::string(c.machine) != "builtin") run.writeState(machine(c.machine));
    const json before = run.state();
    const clitest::Result r = run.run(c.args);
    golden().expect(r.out, std::string(c.golden) + ".txt");
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(run.state(), before);
}

const std::vector<std::string> kLdInfoNew = {"-LDInfo", "-L2", "-a0"};
const std::vector<std::string> kLdPdInfo = {"-LdPdInfo", "-a0"};
const std::vector<std::string> kPdList = {"-PDList", "-a0"};
const std::vector<std::string> kFreeSpace = {"-CfgFreeSpaceinfo", "-a0"};

}  // namespace

// A logical drive of each level, and what the next runs see of it.
TEST(CfgAddCli, EveryLevel) {
    const Case cases[] = {
        {"builtin",
         {"-CfgLdAdd", "-r0[252:6]", "-a0"},
         "builtin_r0",
         0,
         {{kLdInfoNew, "builtin_r0_ldinfo"},
          {kLdPdInfo, "builtin_r0_ldpdinfo"},
          {kPdList, "builtin_r0_pdlist"},
          {kFreeSpace, "builtin_r0_freespace"}}},
        {"builtin",
         {"-CfgLdAdd", "-r1[252:6,252:7]", "-a0"},
         "builtin_r1",
         0,
         {{kLdInfoNew, "builtin_r1_ldinfo"}, {kLdPdInfo, "builtin_r1_ldpdinfo"}, {kPdList, "builtin_r1_pdlist"}}},
        {"many",
         {"-CfgLdAdd", "-r5[32:0,32:1,32:2]", "-a0"},
         "many_r5",
         0,
         {{kLdInfoNew, "many_r5_ldinfo"}, {kLdPdInfo, "many_r5_ldpdinfo"}}},
        {"many",
         {"-CfgLdAdd", "-r6[32:0,32:1,32:2,32:3]", "-a0"},
         "many_r6",
         0,
         {{kLdInfoNew, "many_r6_ldinfo"}, {kLdPdInfo, "many_r6_ldpdinfo"}}},
        {"many",
         {"-CfgSpanAdd", "-r10", "-Array0[32:0,32:1]", "-Array1[32:2,32:3]", "-a0"},
         "many_r10",
         0,
         {{kLdInfoNew, "many_r10_ldinfo"}, {kLdPdInfo, "many_r10_ldpdinfo"}}},
        {"many",
         {"-CfgSpanAdd", "-r50", "-Array0[32:0,32:1,32:2]", "-Array1[32:3,32:4,32:5]", "-a0"},
         "many_r50",
         0,
         {{kLdInfoNew, "many_r50_ldinfo"}, {kLdPdInfo, "many_r50_ldpdinfo"}}},
        {"many",
         {"-CfgSpanAdd", "-r60", "-Array0[32:0,32:1,32:2]", "-Array1[32:3,32:4,32:5]", "-a0"},
         "many_r60",
         0,
         {{kLdInfoNew, "many_r60_ldinfo"}, {kLdPdInfo, "many_r60_ldpdinfo"}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Several sizes, placement in free space, and dedicated hot spares.
TEST(CfgAddCli, SizesPlacementAndSpares) {
    const std::vector<std::string> allLds = {"-LDInfo", "-LAll", "-a0"};
    // Three sizes on new drives: the first makes the drive group, the
    // others follow in its free space.
    runCase({"many",
             {"-CfgLdAdd", "-r5[32:0,32:1,32:2]", "-sz10GB", "-sz20.5GB", "-sz30000MB", "-a0"},
             "sizes_three",
             0,
             {{allLds, "sizes_three_ldinfo"}}},
            [](const json& s) {
                const json& lds = s["controllers"][0]["logicalDrives"];
                ASSERT_EQ(lds.size(), 5u);
                EXPECT_EQ(lds[2]["spans"][0].value("startBlock", 0ull), 0ull);
                EXPECT_EQ(lds[3]["spans"][0]["startBlock"], lds[2]["spans"][0]["numBlocks"]);
            });
    // In the drive group of "first" and "second": the first free segment
    // (the gap between them), or the one after the logical drive named.
    const auto startOfNew = [](unsigned long long start) {
        return [start](const json& s) {
            const json& lds = s["controllers"][0]["logicalDrives"];
            ASSERT_EQ(lds.size(), 3u);
            EXPECT_EQ(lds[2]["spans"][0]["startBlock"], start);
            EXPECT_EQ(s["controllers"][0]["arrays"].size(), 1u) << "no new array";
        };
    };
    runCase({"many",
             {"-CfgLdAdd", "-r1[32:12,32:13]", "-sz5GB", "-a0"},
             "free_first_segment",
             0,
             {{kFreeSpace, "free_first_segment_freespace"}}},
            startOfNew(10ull << 21));
    runCase({"many", {"-CfgLdAdd", "-r1[32:12,32:13]", "-sz5GB", "-AfterLd1", "-a0"}, "free_after_ld", 0, {}},
            startOfNew(30ull << 21));
    // Two sizes after a logical drive: each follows the one before.
    runCase({"many",
             {"-CfgLdAdd", "-r1[32:12,32:13]", "-sz1GB", "-sz2GB", "-AfterLd0", "-a0"},
             "free_two_after",
             0,
             {{allLds, "free_two_after_ldinfo"}}},
            [](const json& s) {
                const json& lds = s["controllers"][0]["logicalDrives"];
                ASSERT_EQ(lds.size(), 4u);
                EXPECT_EQ(lds[2]["spans"][0]["startBlock"], 10ull << 21) << "right after \"first\"";
                EXPECT_EQ(lds[3]["spans"][0]["startBlock"], 11ull << 21) << "right after the one before";
            });
    // Hot spares dedicated to the new drive group.
    runCase({"many",
             {"-CfgLdAdd", "-r1[32:0,32:1]", "-Hsp[32:2,32:3]", "-a0"},
             "spares_dedicated",
             0,
             {{kPdList, "spares_dedicated_pdlist"}}},
            [](const json& s) {
                const json& spares = s["controllers"][0]["spares"];
                ASSERT_EQ(spares.size(), 2u);
                for (const json& spare : spares) EXPECT_EQ(spare["arrays"], json::array({1})) << spare;
            });
}

// Each option, seen in the new logical drive's description.
TEST(CfgAddCli, OptionsShowInTheDescription) {
    const struct {
        const char* machine;
        std::vector<std::string> options;
        const char* golden;
    } cases[] = {
        {"many", {"-WT", "-NORA", "-Direct", "-CachedBadBBU"}, "option_wt_nora_direct_badbbu"},
        {"many", {"-WB", "-RA", "-Cached", "-NoCachedBadBBU"}, "option_wb_ra_cached"},
        {"many", {"-strpsz256"}, "option_strip_256"},
        {"many", {"-strpsz8"}, "option_strip_8"},
        {"power", {"-Automatic"}, "option_power_automatic"},
        {"power", {"-Maximum"}, "option_power_maximum_without_cache"},
        {"power-cache", {"-Maximum"}, "option_power_maximum"},
        {"power-cache", {"-MaximumWithoutCaching"}, "option_power_maximum_no_caching"},
        {"power", {"-None"}, "option_power_none"},
        {"power", {}, "option_power_not_given"},
        {"pi", {"-enblPI"}, "option_pi"},
        {"fde", {"-FDE"}, "option_fde"},
        {"harbel", {"-Secure"}, "option_secure"},
        {"cache", {"-Cache"}, "option_cache"},
    };
    for (const auto& k : cases) {
        std::vector<std::string> args = {"-CfgLdAdd", "-r0[32:0]"};
        args.insert(args.end(), k.options.begin(), k.options.end());
        args.push_back("-a0");
        // The SSD cache holds target id 2: the new logical drive is 3.
        const std::string target = std::string(k.machine) == "cache" ? "-L3" : "-L2";
        const std::string info = std::string(k.golden) + "_ldinfo";
        runCase({k.machine, args, k.golden, 0, {{{"-LDInfo", target, "-a0"}, info.c_str()}}});
    }
    // Disks of 4096-byte sectors keep the adapter's strip in bytes.
    runCase({"many",
             {"-CfgLdAdd", "-r0[32:14]", "-a0"},
             "option_4k_sectors",
             0,
             {{kLdInfoNew, "option_4k_sectors_ldinfo"}}});
    // Sizes are typed in bytes whatever the sectors: 10 GB on them.
    runCase({"many",
             {"-CfgLdAdd", "-r0[32:14]", "-sz10GB", "-a0"},
             "option_4k_sized",
             0,
             {{kLdInfoNew, "option_4k_sized_ldinfo"}}});
    // A secured disk joins with -Force.
    runCase({"many", {"-CfgLdAdd", "-r0[32:15]", "-Force", "-a0"}, "option_force_secured", 0, {}});
}

// The refusals of the command flow: each message and result, nothing
// changed.
TEST(CfgAddCli, RefusalsChangeNothing) {
    const Case cases[] = {
        {"many", {"-CfgLdAdd", "-r1[32:0,32:12]", "-a0"}, "refused_mixed", 11, {}},
        {"many", {"-CfgLdAdd", "-r0[32:19]", "-a0"}, "refused_no_disk", 12, {}},
        {"many", {"-CfgLdAdd", "-r5[32:0,32:1]", "-a0"}, "refused_drive_count", 3, {}},
        {"many", {"-CfgLdAdd", "-r1[32:0,32:1,32:2]", "-a0"}, "refused_odd_mirror", 1, {}},
        {"many",
         {"-CfgSpanAdd", "-r10", "-Array0[32:0,32:1]", "-Array1[32:2,32:3,32:4]", "-a0"},
         "refused_spans",
         9,
         {}},
        {"many", {"-CfgLdAdd", "-r0[32:0]", "-sz200GB", "-a0"}, "refused_size", 13, {}},
        {"many", {"-CfgLdAdd", "-r1[32:12,32:13]", "-sz80GB", "-a0"}, "refused_size_free", 13, {}},
        {"limit", {"-CfgLdAdd", "-r0[32:0]", "-a0"}, "refused_limit", 26, {}},
        {"limit", {"-CfgLdAdd", "-r1[32:12,32:13]", "-a0"}, "refused_limit_free", 26, {}},
        // A drive group its logical drive fills (the built-in RAID 1) has no
        // room for another: no limit is reached, the configuration fails.
        {"builtin", {"-CfgLdAdd", "-r1[252:3,252:4]", "-a0"}, "refused_no_free_space", 3, {}},
        {"many", {"-CfgLdAdd", "-r3[32:0]", "-a0"}, "refused_level", 30, {}},
        {"many",
         {"-CfgSpanAdd", "-r20", "-Array0[32:0,32:1]", "-Array1[32:2,32:3]", "-a0"},
         "refused_level_span",
         30,
         {}},
        {"many", {"-CfgLdAdd", "-r10[32:0,32:1]", "-a0"}, "refused_one_array", 30, {}},
        {"many", {"-CfgLdAdd", "-r0[32:15]", "-a0"}, "refused_secured", 1, {}},
        {"many", {"-CfgLdAdd", "-r0[32:16]", "-a0"}, "refused_shielded", 1, {}},
        {"many", {"-CfgLdAdd", "-r1[32:0,32:14]", "-a0"}, "refused_block_sizes", 1, {}},
        {"many", {"-CfgLdAdd", "-r0[32:0]", "-Secure", "-a0"}, "refused_secure_not_harbel", 1, {}},
        {"harbel", {"-CfgLdAdd", "-r0[32:0]", "-FDE", "-a0"}, "refused_fde_harbel", 1, {}},
        {"many", {"-CfgLdAdd", "-r0[32:0]", "-enblPI", "-a0"}, "refused_pi", 1, {}},
        {"many", {"-CfgLdAdd", "-r0[32:0]", "-Default", "-a0"}, "refused_power", 1, {}},
        {"power", {"-CfgLdAdd", "-r0[32:0]", "-MaximumWithoutCaching", "-a0"}, "refused_power_no_caching", 1, {}},
        {"no-per-ld-power", {"-CfgLdAdd", "-r0[32:0]", "-Automatic", "-a0"}, "refused_power_per_ld", 1, {}},
        {"power", {"-CfgLdAdd", "-r1[32:17,32:18]", "-Maximum", "-a0"}, "refused_power_ssd", 1, {}},
        {"many", {"-CfgLdAdd", "-r0[32:0]", "-strpsz3", "-a0"}, "refused_strip", 3, {}},
        {"many", {"-CfgLdAdd", "-r1[32:12,32:13]", "-AfterLd5", "-a0"}, "refused_after_missing_ld", 3, {}},
        {"fde", {"-CfgLdAdd", "-r1[32:12,32:13]", "-FDE", "-a0"}, "refused_encryption_of_group", 1, {}},
    };
    for (const Case& c : cases) runRefusal(c);
}

// What the command reports when a step after the creation fails: the
// result stays the failure, and "Configured the Adapter!!" is printed only
// when every step succeeded.
TEST(CfgAddCli, LaterStepsDoNotHideAFailure) {
    // A hot spare that is not there fails the step: the logical drive
    // stays, the command fails.
    runCase({"many",
             {"-CfgLdAdd", "-r1[32:0,32:1]", "-Hsp[32:2,32:19]", "-a0"},
             "spare_not_found",
             3,
             {{kPdList, "spare_not_found_pdlist"}}},
            [](const json& s) {
                EXPECT_EQ(s["controllers"][0]["logicalDrives"].size(), 3u);
                EXPECT_EQ(s["controllers"][0]["spares"].size(), 1u);
            });
    // -Cache without an SSD cache: each logical drive is made, none is
    // associated, and the last one made does not turn the result back.
    runCase({"many", {"-CfgLdAdd", "-r0[32:0]", "-sz10GB", "-sz10GB", "-Cache", "-a0"}, "cache_missing", 1, {}},
            [](const json& s) { EXPECT_EQ(s["controllers"][0]["logicalDrives"].size(), 4u); });
}

// Drives of different kinds within one span (SAS and SATA disks, a disk
// and an SSD), which the controller's mixing rules do not allow: the span
// is refused before the configuration is sent, whether it is the first
// span or a later one.
TEST(CfgAddCli, DrivesOfDifferentKindsInOneSpanAreRefused) {
    const Case cases[] = {
        {"sata-hdd", {"-CfgLdAdd", "-r1[32:0,32:1]", "-a0"}, "refused_kinds_sas_sata", 1, {}},
        {"many", {"-CfgLdAdd", "-r1[32:0,32:17]", "-a0"}, "refused_kinds_hdd_ssd", 1, {}},
        {"many",
         {"-CfgSpanAdd", "-r10", "-Array0[32:2,32:3]", "-Array1[32:0,32:17]", "-a0"},
         "refused_kinds_second_span",
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        clitest::CliRun run;
        run.writeState(machine(c.machine));
        const json before = run.state();
        run.enableJournal();
        const clitest::Result r = run.run(c.args);
        golden().expect(r.out, std::string(c.golden) + ".txt");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(run.state()["controllers"], before["controllers"]);
        for (const json& sent : run.journal())
            EXPECT_NE(sent.value("opcode", ""), "0x04020000") << "no configuration written";
    }
}

// ADRA at creation sets adaptive read-ahead (both read-ahead bits of the
// cache policy), as -LDSetProp ADRA does, with each creation command.
TEST(CfgAddCli, AdaptiveReadAheadAtCreation) {
    const Case cases[] = {
        {"many", {"-CfgLdAdd", "-r1[32:0,32:1]", "-ADRA", "-a0"}, "adra_ldadd", 0, {{kLdInfoNew, "adra_ldadd_ldinfo"}}},
        {"many",
         {"-CfgSpanAdd", "-r10", "-Array0[32:0,32:1]", "-Array1[32:2,32:3]", "-ADRA", "-a0"},
         "adra_spanadd",
         0,
         {}},
        {"builtin", {"-CfgEachDskRaid0", "-ADRA", "-a0"}, "adra_eachdsk", 0, {}},
        {"builtin", {"-CfgAllFreeDrv", "-r0", "-ADRA", "-a0"}, "adra_allfree", 0, {}},
    };
    for (const Case& c : cases) {
        clitest::CliRun probe;
        if (std::string(c.machine) != "builtin") probe.writeState(machine(c.machine));
        const std::size_t before = probe.state()["controllers"][0]["logicalDrives"].size();
        runCase(c, [before](const json& s) {
            const json& lds = s["controllers"][0]["logicalDrives"];
            ASSERT_GT(lds.size(), before) << "a logical drive was made";
            // A policy byte as the state file writes it: a number or its
            // hexadecimal text.
            const auto byte = [](const json& v) -> unsigned long {
                return v.is_string() ? std::stoul(v.get<std::string>(), nullptr, 0) : v.get<unsigned long>();
            };
            for (std::size_t i = before; i < lds.size(); ++i) {
                EXPECT_EQ(byte(lds[i].at("defaultCachePolicy")) & 0x0Cu, 0x0Cu) << lds[i];
                EXPECT_EQ(byte(lds[i].at("currentCachePolicy")) & 0x0Cu, 0x0Cu) << lds[i];
            }
        });
    }
}
