// Every command that changes the controller, run at the same time as other
// changing commands, and run between another run's read of what it writes
// back and that write. The dispatcher holds the controller's host lock for
// such commands from before their first read to the end, so:
// - runs started at once take turns and every change is there afterwards;
// - a run placed (by the simulator's "run" fault) right before another
//   run's first write finds the controller busy, changes nothing and says
//   so; run again afterwards, its change joins the other one.
// Each group's commands change different fields of the machine it runs on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ChangeGroups.h"
#include "CliHarness.h"
#include "CollectedTables.h"
#include "CommandTable.h"
#include "HostLock.h"

#ifdef BREVANT_LINUX

namespace {

using json = nlohmann::json;

using locktest::Change;

// A group of the table: the machine it runs on and its commands.
struct Row {
    const char* machine;
    std::vector<Change> changes;
};

json& ctrl(json& state) { return state["controllers"][0]; }

// The machines: the built-in one with two drives that take new firmware,
// and variants of it for the commands it does not serve (252:7 made JBOD,
// the OEM that takes settings files, the logical-drive features, a missing
// and an offline drive, 252:6 a solid-state drive that may join the SSD
// mirror, SAS and SATA disks that may share a logical drive).
json machine(const clitest::CliRun& run, const std::string& name) {
    static const json builtIn = clitest::CliRun().state();
    json s = builtIn;
    json& c = ctrl(s);
    for (int slot : {2, 3})
        c["drives"][slot]["firmware"] = {{"imageFile", run.path("fw.bin")}, {"newRevision", "ZR01"}};
    if (name == "jbod") {
        c["drives"][7]["state"] = "jbod";
    } else if (name == "settings") {
        c["oem"] = 8;
    } else if (name == "features") {
        // Power saving, bad-block management, mirrors, expansion without
        // new drives and two multiplexed connectors.
        c["ldFeatures"] = {{"powerSavings", true}, {"bbm", true}, {"mirrors", true}};
        c["ldFeatures"]["psMaxWithCache"] = false;
        c["logicalDrives"][0]["badBlocks"] = 1;
        c["logicalDrives"][0]["bbmCorrected"] = 3;
        c["logicalDrives"][1]["mirrorBroken"] = true;
        c["ctrlInfo"] = {{"adapterOperations", "0x10f05f3f"}};
        c["muxModes"] = {1, 2};
        // The mirror's array holds 1 GiB less of its drives than they have.
        c["arrays"][1]["sizeBlocks"] = 933232640;
        c["logicalDrives"][1]["spans"][0]["numBlocks"] = 933232640;
    } else if (name == "degraded") {
        // Row 0 of array 0 lost its drive (252:0) and 252:4, of the
        // mirror, is offline: each logical drive still has its data.
        c["arrays"][0]["drives"][0] = 65535;
        c["drives"][0]["state"] = "unconfigured-good";
        c["drives"][0]["missing"] = true;
        c["drives"][4]["state"] = "offline";
    } else if (name == "ssd") {
        c["drives"][6]["media"] = "SSD";
    } else if (name == "offline") {
        c["drives"][1]["state"] = "offline";
    } else if (name == "mixed") {
        c["ctrlInfo"] = {{"pdMixSupport", 0x0F}};
    } else if (name != "builtin") {
        ADD_FAILURE() << "no machine " << name;
    }
    return s;
}

const Row kGroups[] = {
    {"builtin",
     {{{"-AdpSetProp", "RebuildRate", "60"}, "/properties/rebuildRate", 60},
      {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44},
      {{"-AdpSetProp", "BgiRate", "45"}, "/properties/bgiRate", 45},
      {{"-AdpSetProp", "ReconRate", "46"}, "/properties/reconRate", 46},
      {{"-AdpSetProp", "PatrolReadRate", "47"}, "/properties/patrolReadRate", 47},
      {{"-AdpSetProp", "SpinupDriveCount", "6"}, "/properties/spinupDriveCount", 6},
      {{"-AdpSetProp", "SpinupDelay", "9"}, "/properties/spinupDelay", 9},
      {{"-AdpAutoRbld", "-Dsbl"}, "/properties/disableAutoRebuild", 1}}},
    {"builtin",
     {{{"-AdpBIOS", "-Dsbl"}, "/bios/doNotExpose", 1},
      {{"-AdpBootDrive", "-Set", "-L1"}, "/bios/bootTargetId", 1},
      {{"-AdpBIOS", "-EnblAutoSelectBootLd"}, "/bios/autoSelectBootLd", 1}}},
    {"builtin",
     {{{"-AdpBIOS", "-SOE"}, "/bios/continueOnError", 0},
      {{"-AdpSetProp", "RebuildRate", "60"}, "/properties/rebuildRate", 60}}},
    {"builtin",
     {{{"-LDSetProp", "-WT", "-L0"}, "/logicalDrives/0/defaultCachePolicy", "0x04"},
      {{"-LDSetProp", "-EnDskCache", "-L0"}, "/logicalDrives/0/diskCachePolicy", 1},
      {{"-LDSetProp", "-Name", "other", "-L0"}, "/logicalDrives/0/name", "other"},
      {{"-LDBI", "-Dsbl", "-L0"}, "/logicalDrives/0/noBgi", 1}}},
    {"builtin",
     {{{"-PhySetLinkSpeed", "-phy", "2", "4"}, "/phyLinkSpeeds/2", 4},
      {{"-PhySetLinkSpeed", "-phy", "3", "2"}, "/phyLinkSpeeds/3", 2}}},
    {"builtin",
     {{{"-AdpFacDefSet"}, "/properties/seqNum", 2},
      {{"-LDSetProp", "-EnDskCache", "-L1"}, "/logicalDrives/1/diskCachePolicy", 1}}},
    {"builtin",
     {{{"-AdpSetTime", "20261224", "10:11:12"}, "/fwTime", 851422272},
      {{"-PciSetLinkSpeed", "2"}, "/pendingPciLinkSpeed", 2, 89},
      {{"-LDSetProp", "-WT", "-L1"}, "/logicalDrives/1/defaultCachePolicy", "0x00"}}},
    {"builtin",
     {{{"-LDCC", "-Start", "-L0"}, "/logicalDrives/0/operations/cc", 0},
      {{"-LDInit", "-Start", "-L1"}, "/logicalDrives/1/operations/bgi", 0}}},
    {"ssd",
     {{{"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[252:6]", "-L1"}, "/logicalDrives/1/recon/raidLevel", 5},
      {{"-LDSetProp", "-EnDskCache", "-L0"}, "/logicalDrives/0/diskCachePolicy", 1}}},
    {"jbod",
     {{{"-PDHSP", "-Set", "-PhysDrv", "[252:6]"}, "/drives/6/state", "hotspare"},
      {{"-PDHSP", "-Rmv", "-PhysDrv", "[252:5]"}, "/drives/5/state", "unconfigured-good"},
      {{"-PDMakeGood", "-PhysDrv", "[252:7]", "-Force"}, "/drives/7/state", "unconfigured-good"}}},
    {"builtin",
     {{{"-PDOffline", "-PhysDrv", "[252:0]"}, "/drives/0/state", "unconfigured-bad"},
      {{"-PdLocate", "-PhysDrv", "[252:3]"}, "/drives/3/locating", true},
      {{"-PDMakeJBOD", "-PhysDrv", "[252:6]"}, "/drives/6/state", "jbod"}}},
    {"builtin",
     {{{"-PdMarkMissing", "-PhysDrv", "[252:0]"}, "/drives/0/missing", true},
      {{"-PdPrpRmv", "-PhysDrv", "[252:6]"}, "/drives/6/preparedForRemoval", true}}},
    {"mixed",
     {{{"-PDCpyBk", "-Start", "-PhysDrv", "[252:1,252:6]"}, "/drives/6/state", "copyback"},
      {{"-PDClear", "-Start", "-PhysDrv", "[252:7]"}, "/drives/7/operations/clear", 0}}},
    {"builtin",
     {{{"-PdFwDownload", "-PhysDrv", "[252:2]", "-f", "fw.bin"}, "/drives/2/revision", "ZR01"},
      {{"-PdFwDownload", "-PhysDrv", "[252:3]", "-f", "fw.bin"}, "/drives/3/revision", "ZR01"}}},
    {"settings",
     {{{"-AdpSettings", "-Read", "-f", "settings.txt"}, "/mfcDefaults/flushTime", 202},
      {{"-DirectPdMapping", "-Enbl"}, "/mfcDefaults/directPdMapping", 1}}},
    {"features",
     {{{"-LDSetPowerPolicy", "-Automatic", "-L0"}, "/logicalDrives/0/defaultPSPolicy", 1},
      {{"-LDSetProp", "-WT", "-L0"}, "/logicalDrives/0/defaultCachePolicy", "0x04"},
      {{"-LDJoinMirror", "-DataSrc", "1", "-force", "-L1"}, "/logicalDrives/1/mirrorBroken", nullptr}}},
    {"features",
     {{{"-LDBBMClr", "-L0"}, "/logicalDrives/0/badBlocks", 0},
      {{"-AdpSetConnectorMode", "-Auto", "-Connector", "0"}, "/muxModes/0", 3},
      // The array takes in the rest of its drives, into which the
      // logical drive grows.
      {{"-LdExpansion", "-p30", "-L1"}, "/arrays/1/sizeBlocks", 935329792}}},
    {"degraded",
     {{{"-PdReplaceMissing", "-PhysDrv", "[252:0]", "-Array0", "-row0"}, "/arrays/0/drives/0", 8},
      {{"-PDRbld", "-Start", "-PhysDrv", "[252:4]"}, "/drives/4/state", "rebuild"}}},
    {"offline",
     {{{"-PDOnline", "-PhysDrv", "[252:1]"}, "/drives/1/state", "online"},
      {{"-PDHSP", "-Set", "-PhysDrv", "[252:7]"}, "/drives/7/state", "hotspare"}}},
};

// The group of a row: its machine, a settings file and a drive image.
locktest::Group groupOf(const Row& row) {
    const std::string name = row.machine;
    return {[name](const clitest::CliRun& run) { return machine(run, name); },
            row.changes,
            {{"settings.txt", "FLUSHTIME = 202\n"}, {"fw.bin", std::string(4096, 'f')}}};
}

TEST(ChangingCommands, RunAtOnceEveryChangeIsKept) {
    for (const Row& row : kGroups) {
        SCOPED_TRACE(locktest::lineOf(row.changes[0]));
        locktest::expectRunAtOnceKeepsEveryChange(groupOf(row));
    }
}

TEST(ChangingCommands, ARunBetweenAnothersReadAndItsWriteChangesNothing) {
    for (const Row& row : kGroups) {
        SCOPED_TRACE(locktest::lineOf(row.changes[0]) + " with " + locktest::lineOf(row.changes[1]) + " between");
        locktest::expectRunBetweenWaitsItsTurn(groupOf(row));
    }
}

// The same placement with a run that does not share the lock (a lock
// directory of its own): its change is lost, which is what the lock is for
// and shows that the run is placed between the other's read and its write.
TEST(ChangingCommands, WithoutTheSharedLockTheChangeBetweenIsLost) {
    locktest::NoLockWait noWait;
    const locktest::Group g = groupOf(kGroups[3]);
    const Change& first = g.changes[0];    // -LDSetProp -WT -L0
    const Change& between = g.changes[1];  // -LDSetProp -EnDskCache -L0
    clitest::CliRun run;
    locktest::prepare(run, g);
    const std::string own = run.path("own-locks");
    ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
    const std::string betweenOut =
        locktest::runWithOneBetween(run, g, first, between, {"/usr/bin/env", "BREVANT_LOCK_DIR=" + own});
    EXPECT_NE(betweenOut.find(clitest::exitLine(0)), std::string::npos) << betweenOut;
    const json after = run.state();
    EXPECT_TRUE(locktest::isDone(after, first));
    EXPECT_FALSE(locktest::isDone(after, between)) << "the run between wrote after the other's write";
}

// Every command line of the fault sweep's tables (every command, as the
// tables grow with them) run while another run holds the controller's
// lock: a command that writes to the controller must find it busy before
// its first write. A command that runs on sends only reads.
TEST(ChangingCommands, NoCommandWritesWithoutTheLock) {
    locktest::NoLockWait noWait;
    const std::vector<CommandTable::Row> rows = CommandTable::loadAll({BREVANT_SWEEP_TABLES});
    ASSERT_FALSE(rows.empty());
    for (const CommandTable::Row& row : rows) {
        clitest::CliRun run;
        json state = clitest::CliRun().state();
        ctrl(state)["oem"] = 8;  // takes settings files, as in the sweep
        run.writeState(state);
        run.writeFile("settings.txt", "BACKGROUNDRATE = 40\n");
        run.enableJournal();
        ::setenv("BREVANT_LOCK_DIR", run.dir().c_str(), 1);
        HostLock other;
        std::string why;
        ASSERT_TRUE(other.acquire("ctrl0", 0, &why)) << why;
        const clitest::Result r = run.run(row.args);
        other.release();
        ::unsetenv("BREVANT_LOCK_DIR");
        for (const json& e : run.journal()) {
            if (!locktest::mayChange(e)) continue;
            ADD_FAILURE() << row.line << " sent " << e["opcode"].get<std::string>()
                          << " to the controller without its host lock:\n"
                          << r.out;
            break;
        }
    }
}

// The placement is a state-file entry like every fault: one that would
// start the program again from its own runs, or with an argument that is
// not a text, makes the file damaged (and left as it is).
TEST(ChangingCommands, APlacedRunNeedsItsCallAndTextArguments) {
    const json bad[] = {
        {{"opcode", "0x01010000"}, {"run", {"/bin/true"}}},
        {{"opcode", "0x01010000"}, {"call", 1}, {"run", {"/bin/true", 3}}},
        {{"opcode", "0x01010000"}, {"call", 1}, {"run", json::array()}},
    };
    for (const json& fault : bad) {
        clitest::CliRun run;
        const std::string text = json({{"controllers", {{{"libId", 0}}}}, {"faults", {fault}}}).dump();
        run.writeState(text);
        const clitest::Result r = run.run({"-AdpCount"});
        EXPECT_NE(r.err.find("is damaged (faults[0].run"), std::string::npos) << fault.dump() << ": " << r.err;
        EXPECT_EQ(run.readFile("state.json"), text);
    }
}

}  // namespace

#endif
