// The simulated controller's configuration rules, each through the real
// program: the command that meets the rule, then what the next runs see.
// Array references stay dense after a delete, so that the next creation
// (which numbers its arrays by the count of arrays) finds them free; the
// spanned levels take the drive counts firmware reports; drives of other
// kinds share a logical drive or serve as spares only as the controller's
// mixing bits allow; a busy drive joins nothing; a foreign import keeps to
// the logical-drive limit; a saved configuration restores onto the
// controller it came from; a new redundant logical drive starts its
// background initialisation as the controller's setting says, and a
// restored one only where it was saved not consistent.
#include <gtest/gtest.h>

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

// One run of a sequence: its arguments, the golden file of its whole output
// (nullptr: the exit code only) and its exit code.
struct Step {
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
};

// Runs the steps one after another on one state file (null: the built-in
// machine).
void runSteps(const char* name, const json& state, const std::vector<Step>& steps) {
    SCOPED_TRACE(name);
    clitest::CliRun run;
    if (!state.is_null()) run.writeState(state);
    for (const Step& s : steps) {
        std::string line;
        for (const std::string& a : s.args) line += a + " ";
        SCOPED_TRACE(line);
        const clitest::Result r = run.run(s.args);
        if (s.golden != nullptr) golden().expect(r.out, std::string("rules_") + s.golden + ".txt");
        EXPECT_EQ(r.exitCode, s.exitCode) << r.out;
    }
}

// A refusal: the golden file, the exit code, and the state file untouched.
void expectRefused(const char* name, const json& state, const std::vector<std::string>& args, int exitCode) {
    SCOPED_TRACE(name);
    clitest::CliRun run;
    if (!state.is_null()) run.writeState(state);
    const json before = run.state();
    const clitest::Result r = run.run(args);
    golden().expect(r.out, std::string("rules_") + name + ".txt");
    EXPECT_EQ(r.exitCode, exitCode);
    EXPECT_EQ(run.state(), before);
}

// The built-in machine (RAID 5 "data" on array 0 over slots 0-2, RAID 1
// "system" on array 1 over the SATA SSDs of slots 3-4, a SAS global spare
// in slot 5, SATA disks of 2 TB and 1 TB in slots 6 and 7) as a state file,
// changed by `patch`.
template <class F>
json builtIn(F&& patch) {
    clitest::CliRun run;
    json m = run.state();
    patch(m["controllers"][0]);
    return m;
}

// A controller with `n` unconfigured good SAS disks of 100 GiB in slots 0
// to n-1 of enclosure 32 (device ids 40 on) and no configuration.
json freeDisks(unsigned n) {
    json drives = json::array();
    for (unsigned i = 0; i < n; ++i)
        drives.push_back({{"deviceId", 40 + i},
                          {"enclosure", 32},
                          {"slot", i},
                          {"rawBlocks", 210763776},
                          {"state", "unconfigured-good"}});
    return {{"controllers",
             {{{"libId", 0},
               {"enclosures", {{{"deviceId", 32}, {"slots", 24}}}},
               {"drives", drives},
               {"arrays", json::array()},
               {"logicalDrives", json::array()},
               {"spares", json::array()}}}}};
}

std::string slots(unsigned from, unsigned to) {
    std::string s;
    for (unsigned i = from; i <= to; ++i) s += (s.empty() ? "32:" : ",32:") + std::to_string(i);
    return s;
}

const std::vector<std::string> kCfgDsply = {"-CfgDsply", "-a0"};

}  // namespace

// After a delete the arrays after the one that went move down, so the next
// creation's array references are free: the first, the middle and the last
// logical drive, one of two logical drives of a drive group, and a saved
// configuration cleared and restored.
TEST(CfgFirmwareRules, DeleteThenCreate) {
    runSteps("first", nullptr,
             {{{"-CfgLdDel", "-L0", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r1[252:6,252:7]", "-a0"}, "del_first_add", 0},
              {{"-CfgEachDskRaid0", "-a0"}, nullptr, 0},
              {kCfgDsply, "del_first_cfgdsply", 0}});
    runSteps("last", nullptr,
             {{{"-CfgLdDel", "-L1", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r1[252:3,252:4]", "-a0"}, "del_last_add", 0},
              {kCfgDsply, "del_last_cfgdsply", 0}});
    // Three logical drives on three arrays; the middle one goes.
    runSteps("middle", nullptr,
             {{{"-CfgLdAdd", "-r1[252:6,252:7]", "-a0"}, nullptr, 0},
              {{"-CfgLdDel", "-L1", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r0[252:3]", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r0[252:4]", "-a0"}, nullptr, 0},
              {kCfgDsply, "del_middle_cfgdsply", 0}});
    // A drive group of two logical drives: one goes, its array stays; then
    // the first logical drive goes and the group moves down.
    runSteps("group", nullptr,
             {{{"-CfgLdAdd", "-r1[252:6,252:7]", "-sz100GB", "-sz100GB", "-a0"}, nullptr, 0},
              {{"-CfgLdDel", "-L2", "-a0"}, nullptr, 0},
              {{"-CfgLdDel", "-L0", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r5[252:0,252:1,252:2]", "-a0"}, nullptr, 0},
              {kCfgDsply, "del_group_cfgdsply", 0}});
    // Saved after a delete, cleared, restored: the arrays as they were.
    runSteps("save_clear_restore", nullptr,
             {{{"-CfgLdDel", "-L0", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r0[252:6]", "-a0"}, nullptr, 0},
              {{"-CfgSave", "-f", "saved.cfg", "-a0"}, nullptr, 0},
              {{"-CfgClr", "-a0"}, nullptr, 0},
              {{"-CfgRestore", "-f", "saved.cfg", "-a0"}, "restored", 0},
              {kCfgDsply, "del_restore_cfgdsply", 0}});
}

// A configuration saved and restored on the unchanged controller: both
// succeed and nothing changes.
TEST(CfgFirmwareRules, SaveThenRestoreUnchanged) {
    clitest::CliRun run;
    const clitest::Result before = run.run(kCfgDsply);
    const clitest::Result save = run.run({"-CfgSave", "-f", "saved.cfg", "-a0"});
    EXPECT_EQ(save.exitCode, 0) << save.out;
    const json saved = run.state();
    const clitest::Result restore = run.run({"-CfgRestore", "-f", "saved.cfg", "-a0"});
    golden().expect(restore.out, "rules_restored.txt");
    EXPECT_EQ(restore.exitCode, 0);
    EXPECT_EQ(run.run(kCfgDsply).out, before.out);
    EXPECT_EQ(run.state()["controllers"][0]["logicalDrives"], saved["controllers"][0]["logicalDrives"]);
    EXPECT_EQ(run.state()["controllers"][0]["spares"], saved["controllers"][0]["spares"]);
}

// Spanned levels of more than 4 drives a span, and the drive counts the
// spanned levels take.
TEST(CfgFirmwareRules, SpannedLevels) {
    runSteps(
        "r50_2x5", freeDisks(10),
        {{{"-CfgSpanAdd", "-r50", "-Array0[" + slots(0, 4) + "]", "-Array1[" + slots(5, 9) + "]", "-a0"}, "r50_2x5", 0},
         {kCfgDsply, "r50_2x5_cfgdsply", 0}});
    runSteps("r10_2x6", freeDisks(12),
             {{{"-CfgSpanAdd", "-r10", "-Array0[" + slots(0, 5) + "]", "-Array1[" + slots(6, 11) + "]", "-a0"},
               "r10_2x6",
               0}});
    runSteps("r60_2x5", freeDisks(10),
             {{{"-CfgSpanAdd", "-r60", "-Array0[" + slots(0, 4) + "]", "-Array1[" + slots(5, 9) + "]", "-a0"},
               "r60_2x5",
               0}});
    runSteps("allfree_span", freeDisks(10),
             {{{"-CfgAllFreeDrv", "-r5", "-SpanCount", "2", "-a0"}, "allfree_r50_span2", 0},
              {{"-LDInfo", "-L0", "-a0"}, "allfree_r50_span2_ldinfo", 0}});
    // At least 3 drives a span of a RAID 50, 2 of a RAID 10.
    expectRefused("r50_2x2", freeDisks(4),
                  {"-CfgSpanAdd", "-r50", "-Array0[" + slots(0, 1) + "]", "-Array1[" + slots(2, 3) + "]", "-a0"}, 30);
    runSteps(
        "r10_2x2", freeDisks(4),
        {{{"-CfgSpanAdd", "-r10", "-Array0[" + slots(0, 1) + "]", "-Array1[" + slots(2, 3) + "]", "-a0"}, nullptr, 0}});
}

// SAS with SATA, hard disks with SSDs: refused unless the controller's
// mixing bits allow them in one logical drive. The program compares the
// drives of a span before it sends anything, so these runs show its
// refusal; the simulator's own is shown in-process (SimConfigCreateTest).
TEST(CfgFirmwareRules, Mixing) {
    // Slot 5 (SAS) and 6 (SATA) free, and the SSDs of slots 3-4 freed.
    const json free = builtIn([](json& c) {
        c["spares"] = json::array();
        c["drives"][5]["state"] = "unconfigured-good";
    });
    runSteps("sas_sata", free,
             {{{"-CfgLdAdd", "-r1[252:5,252:6]", "-a0"}, "mix_sas_sata", 1},
              {{"-CfgLdDel", "-L1", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r1[252:3,252:6]", "-a0"}, "mix_hdd_ssd", 1},
              {{"-LDInfo", "-LALL", "-a0"}, "mix_refused_ldinfo", 0}});
    const json allowed = builtIn([](json& c) {
        c["spares"] = json::array();
        c["drives"][5]["state"] = "unconfigured-good";
        c["ctrlInfo"] = {{"pdMixSupport", 0x4F}};  // SAS, SATA, in enclosure, in an LD, SSD with HDD
    });
    runSteps("allowed", allowed,
             {{{"-CfgLdAdd", "-r1[252:5,252:6]", "-a0"}, nullptr, 0},
              {{"-CfgLdDel", "-L1", "-a0"}, nullptr, 0},
              {{"-CfgLdAdd", "-r1[252:3,252:7]", "-a0"}, nullptr, 0},
              {{"-LDInfo", "-LALL", "-a0"}, "mix_allowed_ldinfo", 0}});
}

// Spares of another interface or media than the array, or smaller than its
// members, are refused when they are made; one that fits is taken.
TEST(CfgFirmwareRules, Spares) {
    const json small = builtIn([](json& c) {
        c["drives"][7]["interface"] = "SAS";
        c["drives"][7]["rawBlocks"] = 585937500;  // 300 GB
    });
    expectRefused("spare_dedicated_interface", nullptr,
                  {"-PDHSP", "-Set", "-Dedicated", "-Array0", "-PhysDrv", "[252:6]", "-a0"}, 38);
    expectRefused("spare_dedicated_media", nullptr,
                  {"-PDHSP", "-Set", "-Dedicated", "-Array1", "-PhysDrv", "[252:6]", "-a0"}, 38);
    expectRefused("spare_dedicated_small", small,
                  {"-PDHSP", "-Set", "-Dedicated", "-Array0", "-PhysDrv", "[252:7]", "-a0"}, 13);
    // Spares named in a creation are dedicated to its new array: the
    // logical drive is made, the spare too small for it is not.
    runSteps("spare_in_add", nullptr,
             {{{"-CfgLdAdd", "-r0[252:6]", "-Hsp[252:7]", "-a0"}, "spare_in_add", 13},
              {{"-PDList", "-a0"}, "spare_in_add_pdlist", 0}});
    // A global spare is not held to the arrays there now: it serves
    // whichever array it fits when a member fails, and arrays come and go.
    runSteps("spare_global", small, {{{"-PDHSP", "-Set", "-PhysDrv", "[252:7]", "-a0"}, nullptr, 0}});
    // A SAS disk of the members' size serves array 0.
    const json fits = builtIn([](json& c) { c["drives"][6]["interface"] = "SAS"; });
    runSteps("spare_fits", fits,
             {{{"-PDHSP", "-Set", "-Dedicated", "-Array0", "-PhysDrv", "[252:6]", "-a0"}, nullptr, 0},
              {{"-PDList", "-a0"}, "spare_fits_pdlist", 0}});
}

// A drive being erased or cleared joins no logical drive and becomes no
// spare.
TEST(CfgFirmwareRules, BusyDrives) {
    for (const char* op : {"erase", "clear"}) {
        const json busy = builtIn([op](json& c) { c["drives"][6]["operations"] = {{op, 1000}}; });
        const std::string name = std::string("busy_") + op;
        expectRefused((name + "_add").c_str(), busy, {"-CfgLdAdd", "-r0[252:6]", "-a0"}, 37);
        expectRefused((name + "_spare").c_str(), busy, {"-PDHSP", "-Set", "-PhysDrv", "[252:6]", "-a0"}, 37);
    }
}

// RAID 6 on 3 drives: made by a creation, and reached by a reconstruction
// under the same rule.
TEST(CfgFirmwareRules, Raid6OnThreeDrives) {
    runSteps("create", freeDisks(3), {{{"-CfgLdAdd", "-r6[" + slots(0, 2) + "]", "-a0"}, nullptr, 0}});
    runSteps("recon", nullptr,
             {{{"-LDRecon", "-Start", "-r6", "-L0", "-a0"}, "recon_r6_three", 0},
              {{"-LDRecon", "-ShowProg", "-L0", "-a0"}, "recon_r6_three_prog", 0}});
}

// A foreign import that would leave more logical drives than the
// controller takes imports nothing.
TEST(CfgFirmwareRules, ForeignImportKeepsTheLimit) {
    json m = builtIn([](json& c) {
        c["ctrlInfo"] = {{"maxLDs", 3}};
        c["drives"][6]["foreign"] = true;
        c["drives"][7]["foreign"] = true;
        c["foreignConfigs"] = {{{"arrays", {{{"ref", 0}, {"drives", {14}}}, {{"ref", 1}, {"drives", {15}}}}},
                                {"logicalDrives",
                                 {{{"targetId", 0}, {"raidLevel", 0}, {"spans", {{{"array", 0}}}}},
                                  {{"targetId", 1}, {"raidLevel", 0}, {"spans", {{{"array", 1}}}}}}},
                                {"spares", json::array()}}};
    });
    expectRefused("foreign_import_limit", m, {"-CfgForeign", "-Import", "-a0"}, 26);
    // Room for both: they take the next array references.
    m["controllers"][0]["ctrlInfo"] = {{"maxLDs", 4}};
    runSteps("fits", m, {{{"-CfgForeign", "-Import", "-a0"}, nullptr, 0}, {kCfgDsply, "foreign_import_cfgdsply", 0}});
}

namespace {

// The clock of the state file moved on by `secs` seconds.
void moveClock(clitest::CliRun& run, unsigned secs) {
    json state = run.state();
    json& c = state["controllers"][0];
    c["fwTime"] = c["fwTime"].get<std::uint64_t>() + secs;
    run.writeState(state);
}

// The steps' command lines, whole outputs and exit codes; "+N" moves the
// clock on N seconds first.
std::string bgiTranscript(clitest::CliRun& run, const std::vector<std::vector<std::string>>& steps) {
    std::string text;
    for (const std::vector<std::string>& args : steps) {
        if (args.size() == 1 && args[0][0] == '+') {
            moveClock(run, static_cast<unsigned>(std::stoul(args[0].substr(1))));
            text += "(the clock moves on " + args[0].substr(1) + " seconds)\n";
            continue;
        }
        std::string line = "brevant";
        for (const std::string& a : args) line += " " + a;
        const clitest::Result r = run.run(args);
        text += line + "\n" + r.out + "(exit " + std::to_string(r.exitCode) + ")\n";
    }
    return text;
}

const json& ldIn(const json& state, unsigned targetId) {
    for (const json& ld : state["controllers"][0]["logicalDrives"])
        if (ld["targetId"] == targetId) return ld;
    ADD_FAILURE() << "no logical drive " << targetId;
    static const json none;
    return none;
}

bool bgiRuns(const json& state, unsigned targetId) {
    const json& ld = ldIn(state, targetId);
    return ld.contains("operations") && ld["operations"].contains("bgi");
}

}  // namespace

// A new RAID 5 starts its background initialisation: the next runs show it
// in -LDBI -ShowProg and -LDInfo, a check waits for it, the clock moves it
// on to its end, and the log has its start and its completion; the drive
// is then consistent. An initialisation asked for a new drive takes the
// place of its background initialisation.
TEST(CfgFirmwareRules, NewRedundantDriveInitialisesInTheBackground) {
    clitest::CliRun run;
    run.writeState(freeDisks(6));
    golden().expect(bgiTranscript(run, {{"-CfgLdAdd", "-r5[" + slots(0, 2) + "]", "-a0"},
                                        {"-LDBI", "-ShowProg", "-L0", "-a0"},
                                        {"-LDInfo", "-L0", "-a0"},
                                        {"-LDCC", "-Start", "-L0", "-a0"},
                                        {"+1800"},
                                        {"-LDBI", "-ShowProg", "-L0", "-a0"},
                                        {"+1800"},
                                        {"-LDBI", "-ShowProg", "-L0", "-a0"},
                                        {"-AdpEventLog", "-GetLatest", "3", "-f", "events.txt", "-a0"}}),
                    "rules_bgi_raid5.txt");
    golden().expect(run.readFile("events.txt"), "rules_bgi_raid5_events.txt");
    EXPECT_EQ(ldIn(run.state(), 0)["consistent"], 1);
    EXPECT_FALSE(bgiRuns(run.state(), 0));

    clitest::CliRun init;
    init.writeState(freeDisks(3));
    golden().expect(bgiTranscript(init, {{"-CfgLdAdd", "-r1[" + slots(0, 1) + "]", "-a0"},
                                         {"-LDInit", "-Start", "-full", "-L0", "-a0"},
                                         {"-LDBI", "-ShowProg", "-L0", "-a0"},
                                         {"-LDInit", "-ShowProg", "-L0", "-a0"},
                                         {"-AdpEventLog", "-GetLatest", "3", "-f", "events.txt", "-a0"}}),
                    "rules_bgi_init.txt");
    golden().expect(init.readFile("events.txt"), "rules_bgi_init_events.txt");
}

// Which new logical drives start a background initialisation: redundant
// levels when the controller's setting allows it; not RAID 0, not with the
// setting off.
TEST(CfgFirmwareRules, WhichNewDrivesInitialiseInTheBackground) {
    json off = freeDisks(4);
    off["controllers"][0]["ldFeatures"] = {{"autoBgi", false}};
    const struct {
        const char* name;
        json machine;
        std::vector<std::string> create;
        bool bgi;
    } cases[] = {
        {"raid1", freeDisks(2), {"-CfgLdAdd", "-r1[" + slots(0, 1) + "]", "-a0"}, true},
        {"raid5", freeDisks(3), {"-CfgLdAdd", "-r5[" + slots(0, 2) + "]", "-a0"}, true},
        {"raid6", freeDisks(3), {"-CfgLdAdd", "-r6[" + slots(0, 2) + "]", "-a0"}, true},
        {"raid10",
         freeDisks(4),
         {"-CfgSpanAdd", "-r10", "-Array0[" + slots(0, 1) + "]", "-Array1[" + slots(2, 3) + "]", "-a0"},
         true},
        {"raid0", freeDisks(3), {"-CfgLdAdd", "-r0[" + slots(0, 2) + "]", "-a0"}, false},
        {"each_raid0", freeDisks(2), {"-CfgEachDskRaid0", "-a0"}, false},
        {"setting_off", off, {"-CfgLdAdd", "-r5[" + slots(0, 2) + "]", "-a0"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clitest::CliRun run;
        run.writeState(c.machine);
        const clitest::Result made = run.run(c.create);
        ASSERT_EQ(made.exitCode, 0) << made.out;
        const clitest::Result shown = run.run({"-LDBI", "-ShowProg", "-L0", "-a0"});
        EXPECT_EQ(shown.exitCode, 0) << shown.out;
        const std::string line = c.bgi ? "Background Initialization on VD #0 (target id #0) Complete 0% in 0 Minutes."
                                       : "Background Initialization on VD #0 is not in Progress.";
        EXPECT_NE(shown.out.find(line), std::string::npos) << shown.out;
        EXPECT_EQ(bgiRuns(run.state(), 0), c.bgi);
        EXPECT_EQ(ldIn(run.state(), 0)["consistent"], 0);
    }
}

// A saved configuration written back: a logical drive saved consistent
// holds its data and stays consistent, with nothing started; one saved
// not consistent starts its background initialisation, unless its own
// no-BGI property is set.
TEST(CfgFirmwareRules, RestoredDrivesInitialiseOnlyWhereNotConsistent) {
    for (const bool consistent : {true, false}) {
        SCOPED_TRACE(consistent ? "saved consistent" : "saved not consistent");
        clitest::CliRun run;
        run.writeState(builtIn([consistent](json& c) {
            for (json& ld : c["logicalDrives"]) ld["consistent"] = consistent ? 1 : 0;
            c["logicalDrives"][1]["noBgi"] = 1;
        }));
        const std::vector<std::vector<std::string>> steps = {
            {"-CfgSave", "-f", "saved.cfg", "-a0"}, {"-CfgClr", "-a0"}, {"-CfgRestore", "-f", "saved.cfg", "-a0"}};
        for (const std::vector<std::string>& args : steps) {
            const clitest::Result r = run.run(args);
            ASSERT_EQ(r.exitCode, 0) << r.out;
        }
        const json state = run.state();
        EXPECT_EQ(ldIn(state, 0)["consistent"], consistent ? 1 : 0);
        EXPECT_EQ(ldIn(state, 1)["consistent"], consistent ? 1 : 0);
        EXPECT_EQ(bgiRuns(state, 0), !consistent);
        EXPECT_FALSE(bgiRuns(state, 1));
        const clitest::Result shown = run.run({"-LDBI", "-ShowProg", "-LALL", "-a0"});
        golden().expect(shown.out,
                        consistent ? "rules_bgi_restored_consistent.txt" : "rules_bgi_restored_not_consistent.txt");
    }
}
