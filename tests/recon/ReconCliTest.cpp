// -LDRecon end to end: the real program against the simulated controller,
// its whole output and exit code against golden files; a reconstruction
// started, watched while the controller clock moves, and the logical drive
// it leaves; every refusal with the configuration left as it was.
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

// A drive list of 33 drives: one more than the request has room for.
std::string tooManyDrives() {
    std::string list = "-PhysDrv[";
    for (int i = 0; i < 33; ++i) list += (i != 0 ? "," : "") + std::string("32:") + std::to_string(i % 12);
    return list + "]";
}

TEST(ReconCli, RefusalsLeaveTheConfiguration) {
    const std::vector<Case> cases = {
        {"recon",
         {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:3]", "-L0", "-a0"},
         "refused_sector_size",
         1,
         true},
        {"recon", {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:4]", "-L0", "-a0"}, "refused_secured", 1, true},
        {"recon",
         {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:2,32:11]", "-L0", "-a0"},
         "refused_no_drive",
         1,
         true},
        {"recon", {"-LDRecon", "-Start", "-r5", "-Add", tooManyDrives(), "-L1", "-a0"}, "refused_too_many", 1, true},
        {"recon", {"-LDRecon", "-Start", "-r5", "-L5", "-a0"}, "refused_no_ld", 1, true},
        {"recon", {"-LDRecon", "-ShowProg", "-L5", "-a0"}, "showprog_no_ld", 1, true},
        {"nolds", {"-LDRecon", "-ShowProg", "-L0", "-a0"}, "showprog_none_configured", 1, true},
        // -r takes one byte: 300 is refused, never level 44.
        {"recon", {"-LDRecon", "-Start", "-r300", "-L0", "-a0"}, "refused_level_300", 1, true},
        {"recon", {"-LDRecon", "-Start", "-r5", "-L0", "-L1", "-a0"}, "refused_two_lds", 1, true},
        // What the firmware refuses: a drive too small, a configured drive,
        // a drive of other media than the members, a level the drive count does not allow, a drive removed that is
        // no member, a migration that changes nothing.
        {"recon",
         {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:5]", "-L0", "-a0"},
         "firmware_too_small",
         13,
         true},
        {"recon",
         {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:6]", "-L0", "-a0"},
         "firmware_configured",
         3,
         true},
        // A SATA disk joining the SATA SSD mirror of the built-in machine,
        // whose controller allows no mixing of media: refused before
        // anything is sent, saying so.
        {"", {"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[252:7]", "-L1", "-a0"}, "firmware_mixed", 1, true},
        {"recon", {"-LDRecon", "-Start", "-r1", "-Add", "-PhysDrv[32:2]", "-L0", "-a0"}, "firmware_level", 30, true},
        {"recon",
         {"-LDRecon", "-Start", "-r0", "-Rmv", "-PhysDrv[32:2]", "-L1", "-a0"},
         "firmware_not_member",
         3,
         true},
        {"recon",
         {"-LDRecon", "-Start", "-r5", "-Rmv", "-PhysDrv[32:8]", "-L1", "-a0"},
         "firmware_level_remove",
         30,
         true},
        {"recon", {"-LDRecon", "-Start", "-r1", "-L0", "-a0"}, "firmware_same_level", 3, true},
        // Suspend and resume are not offered: the word is reported and
        // nothing is done.
        {"recon", {"-LDRecon", "-Suspend", "-L0", "-a0"}, "suspend_word", 0, true},
        {"recon", {"-LDRecon", "-ShowProg", "-L1", "-a0"}, "showprog_idle", 0, true},
    };
    for (const Case& c : cases) runCase(c);
}

#ifndef BREVANT_SOLARIS
// The live display is the Solaris build's (tested in-process there, with
// the terminal replaced); here the command shows nothing.
TEST(ReconCli, ProgressDisplayShowsNothing) {
    runCase({"recon", {"-LDRecon", "-ProgDsply", "-L0", "-a0"}, "progdsply_linux", 0, true});
}
#endif

TEST(ReconCli, ProgressReadFails) {
    clitest::CliRun run;
    run.writeState(recontest::fixture("recon"));
    run.injectStatus("0x03080000", 12);
    clitest::Result r = run.run({"-LDRecon", "-ShowProg", "-L0", "-a0"});
    EXPECT_EQ(r.out, golden("showprog_read_fails", r.out));
    EXPECT_EQ(r.exitCode, 12);
}

// A RAID 1 with a free drive becomes a RAID 5 over three drives: started,
// watched half way, and larger once the controller has completed it. The
// mirror holds SATA SSDs, so the free drives 252:6 and 252:7 are SATA SSDs
// too.
json builtInWithFreeSsds() {
    json s = clitest::builtInMachine();
    for (int i : {6, 7}) s["controllers"][0]["drives"][i]["media"] = "SSD";
    return s;
}

TEST(ReconCli, AddDriveToMirrorOnTheBuiltInMachine) {
    clitest::CliRun run;
    run.writeState(builtInWithFreeSsds());
    clitest::Result r = run.run({"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[252:7]", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_start_add", r.out));
    EXPECT_EQ(r.exitCode, 0);
    json ld = run.state()["controllers"][0]["logicalDrives"][1];
    EXPECT_EQ(ld["recon"], json({{"operation", 1}, {"raidLevel", 5}, {"drives", {15}}, {"percent", 0}}));

    r = run.run({"-LDRecon", "-ShowProg", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_showprog_started", r.out));
    // A second request while it runs is refused.
    r = run.run({"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[252:6]", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_start_while_running", r.out));
    EXPECT_EQ(r.exitCode, 29);

    moveClock(run, 1800);
    r = run.run({"-LDRecon", "-ShowProg", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_showprog_half", r.out));
    r = run.run({"-LDInfo", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_ldinfo_running", r.out));

    moveClock(run, 3600);
    r = run.run({"-LDRecon", "-ShowProg", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_showprog_done", r.out));
    r = run.run({"-LDInfo", "-L1", "-a0"});
    EXPECT_EQ(r.out, golden("builtin_ldinfo_done", r.out));
    EXPECT_EQ(r.exitCode, 0);
    const json c = run.state()["controllers"][0];
    EXPECT_EQ(c["arrays"][1]["drives"], json({11, 12, 15}));
    EXPECT_EQ(c["drives"][7]["state"], "online");
}

// A drive being added is reserved from the start: while the
// reconstruction runs it joins no new logical drive and becomes no spare,
// and once it completes the drive is in its one array, listed once.
TEST(ReconCli, ADriveBeingAddedIsReservedFromTheStart) {
    clitest::CliRun run;
    run.writeState(builtInWithFreeSsds());
    clitest::Result r = run.run({"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[252:7]", "-L1", "-a0"});
    ASSERT_EQ(r.exitCode, 0);
    r = run.run({"-CfgLdAdd", "-r0[252:7]", "-a0"});
    EXPECT_EQ(r.out, golden("reserved_cfgldadd", r.out));
    EXPECT_EQ(r.exitCode, 11);
    r = run.run({"-PDHSP", "-Set", "-PhysDrv[252:7]", "-a0"});
    EXPECT_EQ(r.out, golden("reserved_hsp", r.out));
    EXPECT_EQ(r.exitCode, 11);

    moveClock(run, 3600);
    r = run.run({"-PDGetNum", "-a0"});
    EXPECT_EQ(r.exitCode, 8);
    r = run.run({"-PDList", "-a0"});
    std::size_t entries = 0;
    for (std::size_t at = r.out.find("Slot Number:"); at != std::string::npos; at = r.out.find("Slot Number:", at + 1))
        ++entries;
    EXPECT_EQ(entries, 8u) << r.out;
    const json c = run.state()["controllers"][0];
    EXPECT_EQ(c["arrays"].size(), 2u);
    EXPECT_EQ(c["arrays"][1]["drives"], json({11, 12, 15}));
    EXPECT_EQ(c["drives"][7]["state"], "online");
}

// Drives removed leave the array unconfigured good; a secured drive joins
// with -Force; "?" names the only enclosure.
TEST(ReconCli, RemoveAndForcedAdd) {
    struct Flow {
        std::vector<std::string> args;
        const char* started;
        const char* done;
    };
    const std::vector<Flow> flows = {
        {{"-LDRecon", "-Start", "-r0", "-Rmv", "-PhysDrv[32:8]", "-L1", "-a0"}, "remove_start", "remove_ldinfo"},
        {{"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[32:4]", "-L0", "-Force", "-a0"},
         "force_start",
         "force_ldinfo"},
        {{"-LDRecon", "-Start", "-r5", "-Add", "-PhysDrv[?:2]", "-L0", "-a0"},
         "lone_enclosure_start",
         "lone_enclosure_ldinfo"},
    };
    for (const Flow& f : flows) {
        clitest::CliRun run;
        run.writeState(recontest::fixture("recon"));
        clitest::Result r = run.run(f.args);
        EXPECT_EQ(r.out, golden(f.started, r.out)) << f.started;
        EXPECT_EQ(r.exitCode, 0) << f.started;
        moveClock(run, 7200);
        r = run.run({"-LDInfo", "-LAll", "-a0"});
        EXPECT_EQ(r.out, golden(f.done, r.out)) << f.done;
    }
    clitest::CliRun run;
    run.writeState(recontest::fixture("recon"));
    run.run({"-LDRecon", "-Start", "-r0", "-Rmv", "-PhysDrv[32:8]", "-L1", "-a0"});
    moveClock(run, 7200);
    run.run({"-LDInfo", "-L1", "-a0"});
    const json c = run.state()["controllers"][0];
    EXPECT_EQ(c["arrays"][1]["drives"], json({46, 47}));
    EXPECT_EQ(c["drives"][8]["state"], "unconfigured-good");
}

}  // namespace
