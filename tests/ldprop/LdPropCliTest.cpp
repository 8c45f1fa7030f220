// -LDGetProp and -LDSetProp end to end: the real program against the
// simulated controller. Whole outputs and exit codes against golden files;
// every change is read back by the next run (-LDGetProp and -LDInfo), and
// every refusal leaves the state file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

const clitest::GoldenFile kGolden(LDPROP_GOLDEN_DIR);

// The built-in machine: logical drive 0 "data" (RAID 5 over hard disks),
// logical drive 1 "system" (RAID 1 over solid-state drives), a battery.
json builtIn() {
    static const json machine = [] {
        clitest::CliRun seed;
        return seed.state();
    }();
    return machine;
}

json& ctrl(json& m) { return m["controllers"][0]; }
json& ld(json& m, unsigned target) {
    for (json& l : ctrl(m)["logicalDrives"])
        if (l["targetId"] == target) return l;
    throw std::runtime_error("no logical drive " + std::to_string(target));
}

// A number of the state file, written as a number or as "0x..." text.
unsigned number(const json& v) {
    return v.is_string() ? std::stoul(v.get<std::string>(), nullptr, 0) : v.get<unsigned>();
}

// A field of the state file as it compares: numbers by value, texts as text
// (a field left out is 0).
json value(const json& v) {
    if (v.is_null()) return 0;  // left out: 0
    if (v.is_string() && v.get<std::string>().rfind("0x", 0) == 0) return number(v);
    return v;
}

using Patch = std::function<void(json&)>;

json machine(const Patch& patch = nullptr) {
    json m = builtIn();
    if (patch) patch(m);
    return m;
}

// Battery status bits.
const unsigned kDischargeActive = 1u << 4;
const unsigned kLearnCycleActive = 1u << 6;
const unsigned kReplacePack = 1u << 10;
const unsigned kCapacityLow = 1u << 11;

void noBattery(json& m) { ctrl(m)["battery"]["present"] = false; }
void battery(json& m, unsigned type, unsigned fwStatus) {
    ctrl(m)["battery"]["type"] = type;
    ctrl(m)["battery"]["fwStatus"] = fwStatus;
    // The remaining capacity is low below the gas gauge's alarm level.
    if ((fwStatus & kCapacityLow) != 0) ctrl(m)["battery"]["remainingCapacityMah"] = 100;
}

// Power saving and protection information offered; logical drive 0 with PI
// type 3 and power-saving policies "maximum without caching" / controller
// defined, logical drive 1 blocked while its SSD cache is offline.
void features(json& m) {
    ctrl(m)["ldFeatures"]["powerSavings"] = true;
    ctrl(m)["ldFeatures"]["psMaxWithCache"] = true;
    ctrl(m)["ldFeatures"]["pi"] = true;
    ld(m, 0)["piType"] = 3;
    ld(m, 0)["defaultPSPolicy"] = 6;
    ld(m, 0)["currentPSPolicy"] = 0;
    ld(m, 1)["blockedByCache"] = true;
    ld(m, 1)["defaultPSPolicy"] = 254;
    ld(m, 1)["currentPSPolicy"] = 5;
}

json emptyAdapter() {
    return clitest::StateBuilder()
        .controller(0)
        .drive(0, 0xFFFF, 0, "SAS", "HDD", 1172123568, "unconfigured-good")
        .json();
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> args;
    std::istringstream in(line);
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

// The lines of `out` that contain `infix`.
std::string linesWith(const std::string& out, const std::string& infix) {
    std::string lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(infix) != std::string::npos) lines += line + "\n";
    return lines;
}

// One run against a machine: the golden file of its whole output, its exit
// code, and whether the state file may change.
struct CliCase {
    const char* golden;
    json state;
    const char* args;
    int exitCode;
    bool changes;
};

void expectRun(const CliCase& c) {
    clitest::CliRun run;
    run.writeState(c.state);
    // A first command lets the write policies follow the battery of the
    // machine as written.
    if (!c.changes) run.run({"-LDGetNum", "-a0"});
    const json before = run.state()["controllers"][0]["logicalDrives"];
    clitest::Result r = run.run(split(c.args));
    // A build whose transport records no firmware error (Solaris) has its
    // own golden file where the output differs.
    kGolden.expect(r.out, std::string(c.golden) + ".txt");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.golden;
    EXPECT_EQ(r.err, "") << c.golden;
    if (!c.changes) {
        EXPECT_EQ(run.state()["controllers"][0]["logicalDrives"], before) << c.golden << ": state changed";
    }
}

TEST(LdPropCli, EveryDisplayItemPrintsItsLines) {
    const std::vector<CliCase> cases = {
        {"get_cache_all", machine(), "-LDGetProp -Cache -LAll -aALL", 0, false},
        {"get_access_missing", machine(), "-LDGetProp -Access -L0,5 -a0", 0, false},
        {"get_dskcache_all", machine(), "-LDGetProp -DskCache -LAll -a0", 0, false},
        {"get_name_all", machine(), "-LDGetProp -Name -LAll -a0", 0, false},
        {"get_consistency_all", machine(), "-LDGetProp -Consistency -LAll -a0", 0, false},
        {"get_pspolicy_unsupported", machine(), "-LDGetProp -PSPolicy -L0,1 -a0", 1, false},
        {"get_dsblpi_unsupported", machine(), "-LDGetProp -DsblPI -L0 -a0", 1, false},
        {"get_pspolicy_all", machine(features), "-LDGetProp -PSPolicy -LAll -a0", 0, false},
        {"get_dsblpi_all", machine(features), "-LDGetProp -DsblPI -LAll -a0", 0, false},
        {"get_access_blocked_by_cache", machine(features), "-LDGetProp -Access -LAll -a0", 0, false},
        {"get_cache_no_lds", emptyAdapter(), "-LDGetProp -Cache -LAll -a0", 1, false},
        // A code outside the known ones prints the item's prefix only.
        {"get_odd_codes", machine([](json& m) {
             ld(m, 0)["accessPolicy"] = 1;
             ld(m, 0)["diskCachePolicy"] = 7;
             ld(m, 0)["currentCachePolicy"] = 0x28;
         }),
         "-LDGetProp -Access -L0 -a0", 0, false},
        {"get_odd_dskcache", machine([](json& m) { ld(m, 0)["diskCachePolicy"] = 7; }), "-LDGetProp -DskCache -L0 -a0",
         0, false},
        {"get_odd_cache", machine([](json& m) { ld(m, 0)["currentCachePolicy"] = 0x28; }), "-LDGetProp -Cache -L0 -a0",
         0, false},
    };
    for (const CliCase& c : cases) expectRun(c);
}

// A change, the line it prints, and what the next runs read back.
struct Change {
    Patch start;
    const char* args;
    const char* changeText;
    const char* getItem;   // the -LDGetProp item that shows it
    const char* getLine;   // its line (after the item's prefix)
    const char* infoLine;  // the -LDInfo line ("" when it shows none)
    const char* field;     // the state file's field and its new value
    json value;
    // Sent as a private command, which the Solaris frame does not carry.
    bool privateCommand = false;
};

void expectChange(const Change& c) {
    SCOPED_TRACE(c.args);
#ifdef BREVANT_SOLARIS
    if (c.privateCommand) return;
#endif
    clitest::CliRun run;
    run.writeState(machine(c.start));
    clitest::Result set = run.run(split(c.args));
    EXPECT_EQ(set.out, clitest::acceptedLine() + "Set " + c.changeText +
                           " on Adapter 0, VD 0 (target id: 0) success\n" + clitest::exitLine(0));
    EXPECT_EQ(set.exitCode, 0);
    json state = run.state();
    EXPECT_EQ(value(ld(state, 0)[c.field]), c.value);

    clitest::Result get = run.run({"-LDGetProp", c.getItem, "-L0", "-a0"});
    EXPECT_NE(get.out.find(c.getLine), std::string::npos) << get.out;
    if (std::string(c.infoLine).size() > 0) {
        clitest::Result info = run.run({"-LDInfo", "-L0", "-a0"});
        EXPECT_NE(info.out.find(c.infoLine), std::string::npos) << info.out;
    }
}

Patch cacheByte(unsigned byte) {
    return [byte](json& m) {
        ld(m, 0)["defaultCachePolicy"] = byte;
        ld(m, 0)["currentCachePolicy"] = byte;
    };
}

TEST(LdPropCli, CacheByteEditsAreSeenByTheNextRuns) {
    const std::vector<Change> cases = {
        {cacheByte(0x05), "-LDSetProp -WT -L0 -a0", "Write Policy to WriteThrough", "-Cache",
         "Cache Policy:WriteThrough, ReadAhead, Direct, No Write Cache if bad BBU\n",
         "Default Cache Policy: WriteThrough, ReadAhead, Direct, No Write Cache if Bad BBU\n", "defaultCachePolicy",
         0x04},
        {cacheByte(0x04), "-LDSetProp -WB -L0 -a0", "Write Policy to WriteBack", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Direct, No Write Cache if bad BBU\n",
         "Current Cache Policy: WriteBack, ReadAhead, Direct, No Write Cache if Bad BBU\n", "currentCachePolicy", 0x05},
        {cacheByte(0x04), "-LDSetProp -WB -Immediate -L0 -a0", "Write Policy to WriteBack", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Direct", "Default Cache Policy: WriteBack, ReadAhead",
         "defaultCachePolicy", 0x05},
        {cacheByte(0x04), "-LDSetProp -ForcedWB -L0 -a0", "Write Policy to Forced WriteBack", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Direct, Write Cache OK if bad BBU\n",
         "Default Cache Policy: WriteBack, ReadAhead, Direct, Write Cache OK if Bad BBU\n", "defaultCachePolicy", 0x15},
        {cacheByte(0x0D), "-LDSetProp -RA -L0 -a0", "Read Policy to ReadAhead", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Direct", "Default Cache Policy: WriteBack, ReadAhead, Direct",
         "defaultCachePolicy", 0x05},
        {cacheByte(0x0D), "-LDSetProp -NORA -L0 -a0", "Read Policy to NoReadAhead", "-Cache",
         "Cache Policy:WriteBack, ReadAheadNone, Direct", "Default Cache Policy: WriteBack, ReadAheadNone",
         "defaultCachePolicy", 0x01},
        {cacheByte(0x01), "-LDSetProp -ADRA -L0 -a0", "Read Policy to Adaptive ReadAhead", "-Cache",
         "Cache Policy:WriteBack, ReadAdaptive, Direct", "Default Cache Policy: WriteBack, ReadAdaptive, Direct",
         "defaultCachePolicy", 0x0D},
        // Bits 1 and 7 are carried, never touched.
        {cacheByte(0x87), "-LDSetProp -Cached -L0 -a0", "Cache Policy to Cached", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Cached, No Write Cache if bad BBU\n",
         "Default Cache Policy: WriteBack, ReadAhead, Cached, No Write Cache if Bad BBU\n", "defaultCachePolicy", 0xE7},
        {cacheByte(0xE7), "-LDSetProp -Direct -L0 -a0", "Cache Policy to Direct", "-Cache",
         "Cache Policy:WriteBack, ReadAhead, Direct", "Default Cache Policy: WriteBack, ReadAhead, Direct",
         "defaultCachePolicy", 0x87},
        {cacheByte(0x05), "-LDSetProp -CachedBadBBU -L0 -a0", "Write Cache OK if bad BBU", "-Cache",
         "Direct, Write Cache OK if bad BBU\n", "Direct, Write Cache OK if Bad BBU\n", "defaultCachePolicy", 0x15},
        {cacheByte(0x15), "-LDSetProp -NoCachedBadBBU -L0 -a0", "No Write Cache if bad BBU", "-Cache",
         "Direct, No Write Cache if bad BBU\n", "Default Cache Policy: WriteBack, ReadAhead, Direct, No Write Cache",
         "defaultCachePolicy", 0x05},
    };
    for (const Change& c : cases) expectChange(c);
}

TEST(LdPropCli, PolicyAndNameChangesAreSeenByTheNextRuns) {
    const std::vector<Change> cases = {
        {nullptr, "-LDSetProp -RO -L0 -a0", "Access Policy to Read Only", "-Access",
         "Access Policy: ReadOnly\nCurrent Access Policy: ReadOnly\n", "Default Access Policy: Read Only\n",
         "accessPolicy", 2},
        {nullptr, "-LDSetProp -Blocked -L0 -a0", "Access Policy to Blocked", "-Access",
         "Access Policy: Blocked\nCurrent Access Policy: Blocked\n", "Current Access Policy: Blocked\n", "accessPolicy",
         3},
        {[](json& m) { ld(m, 0)["accessPolicy"] = 2; }, "-LDSetProp -RW -L0 -a0", "Access Policy to Read/Write",
         "-Access", "Access Policy: Read/Write\n", "Default Access Policy: Read/Write\n", "accessPolicy", 0},
        {nullptr, "-LDSetProp -EnDskCache -L0 -a0", "Disk Cache Policy to Enabled", "-DskCache",
         "Disk Write Cache : Enabled\n", "Disk Cache Policy   : Enabled\n", "diskCachePolicy", 1},
        // Hard-disk members may change under the solid-state block.
        {[](json& m) { ctrl(m)["ldFeatures"]["blockSsdWriteCache"] = true; }, "-LDSetProp -DisDskCache -L0 -a0",
         "Disk Cache Policy to Disabled", "-DskCache", "Disk Write Cache : Disabled\n",
         "Disk Cache Policy   : Disabled\n", "diskCachePolicy", 2},
        {nullptr, "-LDSetProp -Name Archive-2026 -L0 -a0", "name to Archive-2026", "-Name", "Name: Archive-2026\n",
         "Name                :Archive-2026\n", "name", "Archive-2026"},
        {nullptr, "-LDSetProp -Inconsistent -L0 -a0", "target Inconsistent", "-Consistency",
         "Virtual Drive:00(Target ID 00): Inconsistent.\n", "", "consistent", 0, true},
        {[](json& m) { ld(m, 0)["consistent"] = 0; }, "-LDSetProp -Consistent -L0 -a0", "target Consistent",
         "-Consistency", "Virtual Drive:00(Target ID 00): Consistent.\n", "", "consistent", 1, true},
        {features, "-LDSetProp -DsblPI -L0 -a0", "PI Disabled", "-DsblPI", "PI Enabled :  No \n", "", "piType", 0},
    };
    for (const Change& c : cases) expectChange(c);
}

TEST(LdPropCli, RefusalsLeaveTheStateUnchanged) {
    const std::vector<CliCase> cases = {
        {"set_wb_now_no_battery", machine([](json& m) {
             noBattery(m);
             cacheByte(0x04)(m);
         }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_wb_now_replace_pack", machine([](json& m) { battery(m, 2, kReplacePack); }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_wb_now_capacity_low", machine([](json& m) { battery(m, 2, kCapacityLow); }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_wb_now_learn_cycle", machine([](json& m) { battery(m, 1, kLearnCycleActive); }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_wb_now_discharging", machine([](json& m) { battery(m, 1, kDischargeActive); }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_wb_now_reconstruction", machine([](json& m) {
             ld(m, 1)["operations"] = {{"recon", 1000}};
         }),
         "-LDSetProp -WB -Immediate -L0 -a0", 1, false},
        {"set_dskcache_not_changeable", machine([](json& m) { ctrl(m)["ldFeatures"]["diskCacheChange"] = false; }),
         "-LDSetProp -EnDskCache -L0 -a0", 1, false},
        {"set_dskcache_ssd_blocked", machine([](json& m) { ctrl(m)["ldFeatures"]["blockSsdWriteCache"] = true; }),
         "-LDSetProp -EnDskCache -L1 -a0", 1, false},
        {"set_dsblpi_unsupported", machine(), "-LDSetProp -DsblPI -L0 -a0", 1, false},
        {"set_dsblpi_not_enabled", machine(features), "-LDSetProp -DsblPI -L1 -a0", 1, false},
        {"set_missing_ld", machine(), "-LDSetProp -WT -L5 -a0", 1, false},
        {"set_no_lds", emptyAdapter(), "-LDSetProp -WT -LAll -a0", 1, false},
        {"set_name_too_long", machine(), "-LDSetProp -Name ABCDEFGHIJKLMNOP -L0 -a0", 1, false},
        {"set_remove_blocked_none", machine(), "-LDSetProp -RemoveBlocked -L0,1 -a0", 0, false},
    };
    for (const CliCase& c : cases) expectRun(c);
}

TEST(LdPropCli, ChangesWithTheirOwnReports) {
    const std::vector<CliCase> cases = {
        // Written, with the reason it does not take effect yet.
        {"set_wb_later_no_battery", machine([](json& m) {
             noBattery(m);
             cacheByte(0x04)(m);
         }),
         "-LDSetProp -WB -L0 -a0", 0, true},
        {"set_name_all", machine(), "-LDSetProp -Name shared -LAll -a0", 0, true},
        {"set_remove_blocked_all", machine(features), "-LDSetProp -RemoveBlocked -LAll -a0", 0, true},
        {"set_remove_blocked_one", machine(features), "-LDSetProp -RemoveBlocked -L1 -a0", 0, true},
        {"set_missing_then_existing", machine(), "-LDSetProp -WT -L5,0 -a0", 1, true},
    };
    for (const CliCase& c : cases) expectRun(c);

    // Write-back without a battery: the default is written, the controller
    // keeps writing through until a battery can back the cache.
    clitest::CliRun run;
    run.writeState(machine([](json& m) {
        noBattery(m);
        cacheByte(0x04)(m);
    }));
    run.run({"-LDSetProp", "-WB", "-L0", "-a0"});
    json state = run.state();
    EXPECT_EQ(number(ld(state, 0)["defaultCachePolicy"]), 0x05u);
    EXPECT_EQ(number(ld(state, 0)["currentCachePolicy"]), 0x04u);
    clitest::Result info = run.run({"-LDInfo", "-L0", "-a0"});
    EXPECT_EQ(linesWith(info.out, "Cache Policy:"),
              "Default Cache Policy: WriteBack, ReadAhead, Direct, No Write Cache if Bad BBU\n"
              "Current Cache Policy: WriteThrough, ReadAhead, Direct, No Write Cache if Bad BBU\n");

    // The blocked access of every logical drive is lifted by one command.
    clitest::CliRun lift;
    lift.writeState(machine(features));
    lift.run({"-LDSetProp", "-RemoveBlocked", "-LAll", "-a0"});
    clitest::Result access = lift.run({"-LDGetProp", "-Access", "-L1", "-a0"});
    EXPECT_EQ(linesWith(access.out, "Access Policy"),
              "Adapter 0-VD 1(target id: 1): Access Policy: Read/Write\nCurrent Access Policy: Read/Write\n");
}

}  // namespace
