// -CfgQuicktierAdd, -Quicktier, -CfgEachDskRaid0 and -CfgAllFreeDrv end to
// end: the real program against the simulated controller. Each scenario is
// a row of runs on one machine; every run's whole output and exit code is
// compared with its golden file, and a run marked as a refusal must leave
// the state file as it found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

const clitest::GoldenFile& golden() {
    static const clitest::GoldenFile files(CFGSSD_GOLDEN_DIR);
    return files;
}

// The machines. "builtin" is the simulator's own; the others start from
// fixtures/ssd.json: an SSD-cache controller, enclosure 32 with SATA SSDs of
// 50 GiB in slots 0-3 (drives 40-43), unconfigured SAS disks of 200, 150,
// 300, 120, 250 and 180 GiB in slots 4-9 (drives 44-49) and RAID 1 "data"
// (target id 0) and "logs" (1) on slots 10 and 11.
json machine(const std::string& name) {
    if (name == "builtin") return json();
    static const clitest::GoldenFile fixtures(CFGSSD_FIXTURE_DIR);
    json state = json::parse(fixtures.read("ssd.json"));
    json& c = state["controllers"][0];
    json& drives = c["drives"];
    if (name == "wb") {
        // A cache that may cache writes, on RAID 5 too.
        c["ssdCache"] = {{"writeBack", true}, {"raid5", true}};
    } else if (name == "small") {
        // Room for one SSD of cache.
        c["ssdCache"] = {{"maxSize", 50}};
    } else if (name == "tight") {
        c["ssdCache"] = {{"maxSize", 60}};
    } else if (name == "nocache") {
        c.erase("features");
    } else if (name == "disks" || name == "spin" || name == "sata") {
        // The six disks only.
        drives.erase(drives.begin(), drives.begin() + 4);
        if (name == "spin") {
            // One of them spun down, on a controller that spins drives up
            // before it configures them.
            drives[0]["powerState"] = 1;
            c["extraPdOperations"] = 1 << 9;
        } else if (name == "sata") {
            // Those in slots 4, 6 and 8 SATA drives.
            for (int i : {0, 2, 4}) drives[i]["interface"] = "SATA";
        }
    } else if (name == "grouped") {
        // The SSD of slot 3 holds RAID 0 "fast" (target id 2).
        drives[3]["state"] = "online";
        c["arrays"].push_back({{"ref", 1}, {"drives", {43}}});
        c["logicalDrives"].push_back({{"targetId", 2},
                                      {"name", "fast"},
                                      {"raidLevel", 0},
                                      {"spans", {{{"array", 1}, {"startBlock", 0}, {"numBlocks", 20971520}}}}});
    } else if (name == "long-list") {
        // A cache (target id 2) whose association list holds more entries
        // than the controller has logical drives.
        drives[3]["state"] = "online";
        c["arrays"].push_back({{"ref", 1}, {"drives", {43}}});
        c["logicalDrives"].push_back({{"targetId", 2},
                                      {"name", "cache"},
                                      {"raidLevel", 0},
                                      {"sscd", true},
                                      {"spans", {{{"array", 1}, {"startBlock", 0}, {"numBlocks", 20971520}}}}});
        c["ctrlInfo"] = {{"maxLDs", 3}};
        c["cachedLds"] = {0, 1, 0, 1};
    } else if (name == "mixed") {
        // The SSD of slot 1 a SAS SSD: the controller lets SAS and SATA
        // SSDs share no logical drive.
        drives[1]["interface"] = "SAS";
    } else if (name == "full") {
        // Every drive in use.
        drives.erase(drives.begin(), drives.begin() + 10);
    } else if (name != "ssd") {
        ADD_FAILURE() << "no machine " << name;
    }
    return state;
}

struct Run {
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    bool refusal;  // the state file stays as it was
};

struct Scenario {
    const char* machine;
    std::vector<Run> runs;
    // The association list the controller keeps at the end (null: not
    // checked).
    const char* cachedLds;
    // The hot spares it keeps at the end (null: not checked).
    const char* spares = nullptr;
};

void play(const Scenario& s) {
    clitest::CliRun run;
    const json start = machine(s.machine);
    if (!start.is_null()) run.writeState(start);
    for (const Run& r : s.runs) {
        SCOPED_TRACE(r.golden);
        const json before = run.state();
        const clitest::Result result = run.run(r.args);
        golden().expect(result.out, std::string(r.golden) + ".txt");
        EXPECT_EQ(result.exitCode, r.exitCode);
        if (r.refusal) {
            EXPECT_EQ(run.state(), before);
        }
    }
    if (s.cachedLds != nullptr) {
        EXPECT_EQ(run.state()["controllers"][0].value("cachedLds", json::array()), json::parse(s.cachedLds));
    }
    if (s.spares != nullptr) {
        EXPECT_EQ(run.state()["controllers"][0].value("spares", json::array()), json::parse(s.spares));
    }
}

const std::vector<std::string> kCacheLdInfo = {"-LDInfo", "-L2", "-a0"};
const std::vector<std::string> kQuicktierDsply = {"-CfgQuicktierDsply", "-a0"};
const std::vector<std::string> kLdCount = {"-LDGetNum", "-a0"};
const std::vector<std::string> kCfgDsply = {"-CfgDsply", "-a0"};

}  // namespace

// A cache logical drive made, shown, serving logical drives that are
// assigned and removed run by run, and deleted.
TEST(CfgSsdCli, CacheLifeCycle) {
    play({"ssd",
          {{{"-CfgQuicktierAdd", "-r0", "-Physdrv[32:0,32:1]", "-Name", "cache1", "-assign", "-L0", "-a0"},
            "qt_add",
            0,
            false},
           {kCacheLdInfo, "qt_add_ldinfo", 0, false},
           {kQuicktierDsply, "qt_add_dsply", 0, false},
           {{"-Quicktier", "-assign", "-L1", "-a0"}, "qt_assign", 0, false},
           {{"-Quicktier", "-assign", "-L1", "-a0"}, "qt_assign_again", 1, true},
           {{"-Quicktier", "-assign", "-L2", "-a0"}, "qt_assign_cache", 1, true},
           {{"-Quicktier", "-assign", "-L7", "-a0"}, "qt_assign_missing", 1, true},
           {{"-Quicktier", "-remove", "-L0", "-a0"}, "qt_remove", 0, false},
           {{"-Quicktier", "-remove", "-L0", "-a0"}, "qt_remove_again", 1, true},
           {{"-CfgQuicktierDel", "-L2", "-a0"}, "qt_delete", 0, false},
           {{"-Quicktier", "-assign", "-L0", "-a0"}, "qt_no_cache", 1, true}},
          "[]"});
    play({"ssd",
          {{{"-CfgQuicktierAdd", "-Physdrv[32:2]", "-a0"}, "qt_add_plain", 0, false},
           {{"-Quicktier", "-remove", "-L0", "-a0"}, "qt_remove_empty", 1, true},
           {{"-Quicktier", "-assign", "-LALL", "-a0"}, "qt_assign_all", 0, false},
           {kQuicktierDsply, "qt_assign_all_dsply", 0, false}},
          "[0, 1]"});
    play({"ssd",
          {{{"-CfgQuicktierAdd", "-Physdrv[32:2]", "-assign", "-LALL", "-a0"}, "qt_add_all", 0, false},
           {{"-Quicktier", "-remove", "-LALL", "-a0"}, "qt_remove_all", 0, false}},
          "[]"});
}

// Write back, RAID 1 and RAID 5 where the cache is offered them.
TEST(CfgSsdCli, CacheLevels) {
    play({"wb",
          {{{"-CfgQuicktierAdd", "-r5", "-Physdrv[32:0,32:1,32:2]", "WB", "-a0"}, "qt_r5_wb", 0, false},
           {kCacheLdInfo, "qt_r5_wb_ldinfo", 0, false}},
          nullptr});
    play({"wb",
          {{{"-CfgQuicktierAdd", "-r1", "-Physdrv[32:0,32:1]", "ForcedWB", "-a0"}, "qt_r1_forced", 0, false},
           {kCacheLdInfo, "qt_r1_forced_ldinfo", 0, false}},
          nullptr});
}

// Refusals: each prints its reason, ends non-zero and changes nothing.
TEST(CfgSsdCli, CacheRefusals) {
    const struct {
        const char* machine;
        std::vector<std::string> args;
        const char* golden;
        int exitCode;
    } cases[] = {
        {"builtin", {"-CfgQuicktierAdd", "-Physdrv[252:0]", "-a0"}, "qt_not_supported", 1},
        {"nocache", {"-Quicktier", "-assign", "-L0", "-a0"}, "qt_not_supported_quicktier", 1},
        {"ssd", {"-CfgQuicktierAdd", "-Physdrv[32:0,32:4]", "-a0"}, "qt_not_ssd", 1},
        {"ssd", {"-CfgQuicktierAdd", "-Physdrv[32:0,32:15]", "-a0"}, "qt_no_drive", 1},
        {"mixed", {"-CfgQuicktierAdd", "-Physdrv[32:0,32:1]", "-a0"}, "qt_kinds_sas_sata", 1},
        {"ssd", {"-CfgQuicktierAdd", "-r1", "-Physdrv[32:0,32:1]", "-a0"}, "qt_level_no_wb", 1},
        {"ssd", {"-CfgQuicktierAdd", "-Physdrv[32:0]", "WB", "-a0"}, "qt_wb_not_supported", 1},
        {"wb", {"-CfgQuicktierAdd", "-r6", "-Physdrv[32:0,32:1,32:2]", "-a0"}, "qt_level_r6", 1},
        {"tight", {"-CfgQuicktierAdd", "-Physdrv[32:0,32:1]", "-a0"}, "qt_too_large", 107},
        {"ssd", {"-Quicktier", "-assign", "-L0", "-a0"}, "qt_no_cache_ld", 1},
        {"ssd", {"-CfgQuicktierAdd", "-Physdrv[32:0]", "-Name", "a-name-of-twenty-ch", "-a0"}, "qt_long_name", 1},
        {"grouped", {"-CfgQuicktierAdd", "-Physdrv[32:3]", "-a0"}, "qt_configured_drive", 1},
        {"long-list", {"-Quicktier", "-assign", "-L1", "-a0"}, "qt_list_too_long", 1},
    };
    for (const auto& c : cases) play({c.machine, {{c.args, c.golden, c.exitCode, true}}, nullptr});
    // The cache full: a second cache logical drive and -Quicktier are refused.
    play({"small",
          {{{"-CfgQuicktierAdd", "-Physdrv[32:0]", "-a0"}, "qt_small_first", 0, false},
           {{"-CfgQuicktierAdd", "-Physdrv[32:1]", "-a0"}, "qt_full", 1, true},
           {{"-Quicktier", "-assign", "-L0", "-a0"}, "qt_full_quicktier", 1, true}},
          "[]"});
}

// One RAID 0 logical drive per unconfigured drive.
TEST(CfgSsdCli, EachDiskRaid0) {
    play({"ssd",
          {{{"-CfgEachDskRaid0", "-WT", "-a0"}, "each_ssd", 0, false},
           {kLdCount, "each_ssd_ldcount", 12, false},
           {{"-CfgEachDskRaid0", "-a0"}, "each_none_left", 12, true}},
          nullptr});
    play({"builtin", {{{"-CfgEachDskRaid0", "-a0"}, "each_builtin", 0, false}}, nullptr});
    play({"spin",
          {{{"-CfgEachDskRaid0", "-a0"}, "each_spin_up", 0, false}, {kLdCount, "each_spin_up_ldcount", 8, false}},
          nullptr});
    play({"ssd", {{{"-CfgEachDskRaid0", "-Maximum", "-a0"}, "each_ssd_maximum", 0, false}}, nullptr});
    play({"full", {{{"-CfgEachDskRaid0", "-a0"}, "each_full", 12, true}}, nullptr});
    play({"ssd", {{{"-CfgEachDskRaid0", "-Secure", "-a0"}, "each_secure", 1, true}}, nullptr});
}

// One logical drive over all free drives, with spans and hot spares.
TEST(CfgSsdCli, AllFreeDrives) {
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r5", "-HspCount", "2", "-a0"}, "all_r5_spares", 0, false},
           {kCfgDsply, "all_r5_spares_cfgdsply", 0, false}},
          nullptr,
          // The two largest disks, global.
          R"([{"arrays": [], "deviceId": 48, "enclAffinity": false, "revertible": true},
              {"arrays": [], "deviceId": 46, "enclAffinity": false, "revertible": true}])"});
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r5", "-HspCount", "1", "-HspType", "-Dedicated", "-nonRevertible", "-a0"},
            "all_r5_dedicated",
            0,
            false},
           {kCfgDsply, "all_r5_dedicated_cfgdsply", 0, false}},
          nullptr,
          // The largest disk, for the new logical drive's array only.
          R"([{"arrays": [1], "deviceId": 46, "enclAffinity": false, "revertible": false}])"});
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r5", "-SpanCount", "4", "-a0"}, "all_r50_fewer_spans", 0, false},
           {kCfgDsply, "all_r50_fewer_spans_cfgdsply", 0, false}},
          nullptr});
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r6", "-SpanCount", "5", "-a0"}, "all_r60_fewer_spans", 0, false},
           {kCfgDsply, "all_r60_fewer_spans_cfgdsply", 0, false}},
          nullptr});
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r1", "-SpanCount", "3", "-a0"}, "all_r10", 0, false},
           {kCfgDsply, "all_r10_cfgdsply", 0, false}},
          nullptr});
    play({"sata",
          {{{"-CfgAllFreeDrv", "-r0", "-SATAOnly", "-a0"}, "all_sata_only", 0, false},
           {kCfgDsply, "all_sata_only_cfgdsply", 0, false}},
          nullptr});
    // Spun-down drives spin up before they join the logical drive.
    play({"spin", {{{"-CfgAllFreeDrv", "-r0", "-a0"}, "all_spin_up", 0, false}}, nullptr});
    // A logical drive made that could not join the SSD cache ends the
    // command: fewer spans are not tried on drives it has taken.
    play({"disks",
          {{{"-CfgAllFreeDrv", "-r1", "-SpanCount", "3", "-Cache", "-a0"}, "all_made_not_cached", 1, false},
           {kLdCount, "all_made_not_cached_ldcount", 3, false}},
          nullptr});
    const struct {
        const char* machine;
        std::vector<std::string> args;
        const char* golden;
        int exitCode;
    } refusals[] = {
        {"disks", {"-CfgAllFreeDrv", "-r10", "-a0"}, "all_spanned_one_span", 30},
        {"disks", {"-CfgAllFreeDrv", "-r5", "-SpanCount", "0", "-a0"}, "all_zero_spans", 1},
        {"disks", {"-CfgAllFreeDrv", "-r5", "-HspCount", "6", "-a0"}, "all_too_many_spares", 1},
        {"disks", {"-CfgAllFreeDrv", "-r5", "-SpanCount", "4", "-HspCount", "1", "-a0"}, "all_no_division", 1},
        {"full", {"-CfgAllFreeDrv", "-r0", "-a0"}, "all_no_drive", 12},
    };
    for (const auto& c : refusals) play({c.machine, {{c.args, c.golden, c.exitCode, true}}, nullptr});
}
