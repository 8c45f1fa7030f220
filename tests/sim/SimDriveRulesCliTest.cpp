// The simulator's drive rules and the operations that outlive what they
// need, each case through the real program over runs that share one state
// file, on the example machines (sim/machines/): what each run prints and
// answers, the clock moved on between runs where an operation has to end,
// and the events the last runs logged. One golden transcript per case
// (golden/<case>.txt); each case also checks that the file it leaves loads
// and holds nothing the model check refuses that it did not hold before
// (SimModelCheck).
//
// 1. A drive carrying a foreign configuration takes no role until it is
//    imported or cleared; an import takes only the members still free and
//    idle, and the program names those it left out.
// 2. Copyback and replace-missing keep the reservation (a drive a
//    reconstruction adds, one prepared for removal) and busy rules; a drive
//    being cleared or erased is not prepared for removal.
// 3. They keep the mixing rules, so that a saved configuration restores.
// 4. A secured logical drive takes only drives that can encrypt.
// 5. A check, a full initialisation and a reconstruction end when their
//    logical drive loses its redundancy; a background initialisation ends
//    when it goes offline.
// 6. A copyback ends when its source or its logical drive fails, and with
//    its array (a configuration clear, a delete).
// 7. A logical drive keeps its size whichever drives stay in its array.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SimJsonText.h"
#include "SimModelCheck.h"
#include "SimModelJson.h"

#ifdef BREVANT_LINUX

namespace {

using nlohmann::json;

const clitest::GoldenFile& golden() {
    static const clitest::GoldenFile files(SIM_RULES_GOLDEN_DIR);
    return files;
}

json machineFile(const std::string& name) {
    std::ifstream in(std::string(SIM_MACHINES_DIR) + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str());
}

json& ctrl0(json& state) { return state["controllers"][0]; }

// A drive of the machine, by device id.
json& driveOf(json& state, unsigned id) {
    for (json& d : ctrl0(state)["drives"])
        if (d["deviceId"] == id) return d;
    ADD_FAILURE() << "no drive " << id;
    static json none;
    return none;
}

// Two unconfigured SAS disks that cannot encrypt, in slots 8 and 9 (device
// ids 16 and 17), as security.json lacks.
void addPlainDisks(json& state) {
    for (unsigned slot : {8u, 9u})
        ctrl0(state)["drives"].push_back({{"deviceId", slot + 8},
                                          {"enclosure", 252},
                                          {"slot", slot},
                                          {"rawBlocks", 1172123568},
                                          {"state", "unconfigured-good"}});
}

// SAS and SATA disks may share a logical drive.
void mixDisks(json& state) { ctrl0(state)["ctrlInfo"] = {{"pdMixSupport", 0x0F}}; }

struct Case {
    const char* name;
    const char* machine;  // a file of sim/machines/
    std::function<void(json&)> patch;
    // Each a command line (split at its blanks), "+N" to move the clock on
    // N seconds, or "events N" for the descriptions of the newest N events.
    std::vector<std::string> steps;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kKey = "-CreateSecurityKey -SecurityKey Rules!Key26 -a0";

const Case kCases[] = {
    // 1: foreign.json, 252:4 and 252:5 carry the mirror "moved".
    {"foreign_spare",
     "foreign.json",
     nullptr,
     {"-PDHSP -Set -PhysDrv [252:4] -a0", "-PDHSP -Set -Dedicated -Array0 -PhysDrv [252:5] -a0",
      "-CfgForeign -Import 0 -a0", "-AdpCount", "-LDInfo -L1 -a0"}},
    {"foreign_roles",
     "foreign.json",
     nullptr,
     {"-PDMakeJBOD -PhysDrv [252:4] -a0", "-PDCpyBk -Start -PhysDrv [252:0,252:4] -a0",
      "-PdMarkMissing -PhysDrv [252:1] -a0", "-PdReplaceMissing -PhysDrv [252:5] -Array0 -row1 -a0",
      "-CfgForeign -Import 0 -a0", "-LDInfo -L1 -a0"}},
    // A hot spare carrying a foreign configuration (left so by an earlier
    // simulator) takes no row.
    {"foreign_spare_takes_no_row",
     "foreign.json",
     [](json& s) {
         driveOf(s, 16)["state"] = "hotspare";
         ctrl0(s)["spares"] = {{{"deviceId", 16}, {"arrays", json::array()}}};
     },
     {"-PDOffline -PhysDrv [252:0] -a0", "-PDInfo -PhysDrv [252:4] -a0", "-LDInfo -L0 -a0"}},
    {"foreign_import_leaves_out_busy",
     "foreign.json",
     nullptr,
     {"-PDClear -Start -PhysDrv [252:5] -a0", "-CfgForeign -Import 0 -a0", "-LDInfo -L1 -a0", "+3600",
      "-PDInfo -PhysDrv [252:5] -a0", "-LDInfo -L1 -a0"}},
    {"foreign_import_leaves_out_prepared",
     "foreign.json",
     nullptr,
     {"-PdPrpRmv -PhysDrv [252:4] -a0", "-CfgForeign -Preview 0 -a0", "-CfgForeign -Import 0 -a0", "-CfgDsply -a0"}},
    // 2: empty.json, twelve free SAS disks.
    {"reserved_by_recon",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r0[252:0,252:1] -a0", "-CfgLdAdd -r1[252:2,252:3] -a0",
      "-LDRecon -Start -r0 -Add -PhysDrv[252:4] -L0 -a0", "-PDCpyBk -Start -PhysDrv [252:2,252:4] -a0",
      "-PDHSP -Set -PhysDrv [252:4] -a0", "-PdPrpRmv -PhysDrv [252:4] -a0", "+3600", "-LDInfo -L0 -a0", "events 3"}},
    {"prepared_for_removal",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r1[252:0,252:1] -a0", "-PdPrpRmv -PhysDrv [252:3] -a0", "-PDCpyBk -Start -PhysDrv [252:0,252:3] -a0",
      "-PdMarkMissing -PhysDrv [252:1] -a0", "-PdReplaceMissing -PhysDrv [252:3] -Array0 -row1 -a0",
      "-LDInfo -L0 -a0"}},
    {"busy_drives",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r1[252:0,252:1] -a0", "-PDClear -Start -PhysDrv [252:5] -a0",
      "-SecureErase -Start -Simple -PhysDrv [252:6] -Force -a0", "-PdMarkMissing -PhysDrv [252:1] -a0",
      "-PdReplaceMissing -PhysDrv [252:5] -Array0 -row1 -a0", "-PdReplaceMissing -PhysDrv [252:6] -Array0 -row1 -a0",
      "-PDCpyBk -Start -PhysDrv [252:0,252:5] -a0", "-PdPrpRmv -PhysDrv [252:5] -a0", "-PdPrpRmv -PhysDrv [252:6] -a0",
      "+3600", "-PdReplaceMissing -PhysDrv [252:5] -Array0 -row1 -a0", "events 4"}},
    // 3: degraded.json, a SAS RAID 5 and the SATA SSD mirror "system"
    // whose 252:4 failed; 252:6 is a SAS disk, 252:7 a SATA one.
    {"mixing",
     "degraded.json",
     nullptr,
     {"-PDMakeGood -PhysDrv [252:4] -a0", "-PdReplaceMissing -PhysDrv [252:6] -Array1 -row1 -a0",
      "-PDCpyBk -Start -PhysDrv [252:3,252:6] -a0", "-PDCpyBk -Start -PhysDrv [252:0,252:7] -a0",
      "-CfgSave -f saved.cfg -a0", "-CfgClr -a0", "-CfgRestore -f saved.cfg -a0", "-LDInfo -LALL -a0"}},
    // 4: security.json with a key, its mirror secured, and two disks that
    // cannot encrypt in slots 8 and 9.
    {"security",
     "security.json",
     addPlainDisks,
     {kKey, "-LDMakeSecure -L0 -a0", "-PDHSP -Set -Dedicated -Array0 -PhysDrv [252:8] -a0",
      "-PDHSP -Set -PhysDrv [252:8] -a0", "-PDHSP -Set -PhysDrv [252:2] -a0",
      "-PDCpyBk -Start -PhysDrv [252:0,252:9] -a0", "-PDOffline -PhysDrv [252:0] -a0", "+3600",
      "-PdMarkMissing -PhysDrv [252:1] -a0", "-PdReplaceMissing -PhysDrv [252:9] -Array0 -row1 -a0", "-LdPdInfo -a0"}},
    // 5: checks, initialisations and reconstructions of a RAID 5 on
    // empty.json.
    {"recon_loses_redundancy",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r5[252:0,252:1,252:2] -a0", "-LDBI -Abort -L0 -a0",
      "-LDRecon -Start -r5 -Add -PhysDrv[252:3] -L0 -a0", "-PDOffline -PhysDrv [252:1] -a0",
      "-PDOffline -PhysDrv [252:2] -a0", "+3600", "-LDRecon -ShowProg -L0 -a0", "-LDInfo -L0 -a0", "events 6"}},
    {"check_loses_redundancy",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r5[252:0,252:1,252:2] -a0", "-LDBI -Abort -L0 -a0", "-LDCC -Start -force -L0 -a0",
      "-PDOffline -PhysDrv [252:1] -a0", "-LDCC -ShowProg -L0 -a0", "-LDCC -Start -L0 -a0", "+3600", "-LDInfo -L0 -a0",
      "events 4"}},
    {"init_loses_redundancy",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r5[252:0,252:1,252:2] -a0", "-LDInit -Start -full -L0 -a0", "-PDOffline -PhysDrv [252:0] -a0",
      "-LDInit -ShowProg -L0 -a0", "-LDInit -Start -full -L0 -a0", "events 4"}},
    {"bgi_offline",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r1[252:0,252:1] -a0", "-PDOffline -PhysDrv [252:0] -a0", "+600", "-LDBI -ShowProg -L0 -a0",
      "-PDOffline -PhysDrv [252:1] -a0", "-LDBI -ShowProg -L0 -a0", "events 3"}},
    // 6: copybacks on empty.json.
    {"copyback_source_fails",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r5[252:0,252:1,252:2] -a0", "-PDCpyBk -Start -PhysDrv [252:0,252:5] -a0",
      "-PDOffline -PhysDrv [252:0] -a0", "-PDOffline -PhysDrv [252:1] -a0", "+3600", "-PDInfo -PhysDrv [252:5] -a0",
      "-LDInfo -L0 -a0", "events 6"}},
    {"copyback_config_cleared",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r1[252:0,252:1] -a0", "-PDCpyBk -Start -PhysDrv [252:0,252:5] -a0", "-CfgClr -a0", "+3600",
      "-PDInfo -PhysDrv [252:5] -a0", "events 5"}},
    {"copyback_ld_deleted",
     "empty.json",
     nullptr,
     {"-CfgLdAdd -r1[252:0,252:1] -a0", "-PDCpyBk -Start -PhysDrv [252:1,252:5] -a0", "-CfgLdDel -L0 -a0", "+3600",
      "-PDInfo -PhysDrv [252:5] -a0", "events 4"}},
    // 7: sizes kept. On security.json, with SAS and SATA disks mixed, a
    // member copied to the 2 TB disk; on two-controllers.json, both
    // drives of "boot" gone.
    {"size_after_copyback",
     "security.json",
     mixDisks,
     {"-PDCpyBk -Start -PhysDrv [252:0,252:6] -a0", "+3600", "-LDInfo -L0 -a0", "-PdMarkMissing -PhysDrv [252:1] -a0",
      "-PdReplaceMissing -PhysDrv [252:0] -Array0 -row1 -a0", "-LDInfo -L0 -a0"}},
    {"size_without_drives",
     "two-controllers.json",
     nullptr,
     {"-PdMarkMissing -PhysDrv [252:0] -a0", "-PdMarkMissing -PhysDrv [252:1] -a0", "-LDInfo -L0 -a0",
      "-PdGetMissing -a0"}},
};

// The clock of the state file moved on by `secs` seconds.
void moveClock(clitest::CliRun& run, unsigned secs) {
    json state = run.state();
    for (json& c : state["controllers"]) c["fwTime"] = c["fwTime"].get<std::uint64_t>() + secs;
    run.writeState(state);
}

// The model the state file holds, as the simulator reads it, and what the
// check finds in it.
tarnsim::SimModelCheck::Findings checkState(const clitest::CliRun& run) {
    return tarnsim::SimModelCheck::findings(
        tarnsim::machineFromJson(tarnsim::SimJsonText::parse(run.readFile("state.json"))));
}

class SimDriveRulesCli : public ::testing::TestWithParam<Case> {};

}  // namespace

// Each case's runs, their whole outputs and exit codes, the clock's moves
// and the events logged, against the case's golden transcript; the state
// left loads and holds nothing the check refuses.
TEST_P(SimDriveRulesCli, RunsAsTheTranscriptSays) {
    const Case& c = GetParam();
    clitest::CliRun run;
    json state = machineFile(c.machine);
    if (c.patch) c.patch(state);
    run.writeState(state);
    const tarnsim::SimModelCheck::Findings before = checkState(run);
    std::string text;
    for (const std::string& step : c.steps) {
        if (step[0] == '+') {
            moveClock(run, static_cast<unsigned>(std::stoul(step.substr(1))));
            text += "(the clock moves on " + step.substr(1) + " seconds)\n";
            continue;
        }
        if (step.rfind("events ", 0) == 0) {
            const clitest::Result r =
                run.run({"-AdpEventLog", "-GetLatest", step.substr(7), "-f", "events.txt", "-a0"});
            ASSERT_EQ(r.exitCode, 0) << r.out;
            text += "(the newest " + step.substr(7) + " events, newest first)\n";
            std::istringstream in(run.readFile("events.txt"));
            for (std::string line; std::getline(in, line);)
                if (line.rfind("Event Description: ", 0) == 0) text += line.substr(19) + "\n";
            continue;
        }
        const clitest::Result r = run.run(clitest::splitArgs(step));
        text += "brevant " + step + "\n" + r.out + "(exit " + std::to_string(r.exitCode) + ")\n";
        EXPECT_EQ(r.err, "") << step;
    }
    golden().expect(text, std::string(c.name) + ".txt");
    EXPECT_EQ(tarnsim::SimModelCheck::added(before, checkState(run)), tarnsim::SimModelCheck::Findings());
}

INSTANTIATE_TEST_SUITE_P(Cases, SimDriveRulesCli, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

#endif
