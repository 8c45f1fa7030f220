// The drive state commands end to end: the real program against the
// simulated controller's drive state machine, its whole output and exit
// code compared with the golden files in golden/ (the built-in machine, and
// fixtures/states.json: a mirror with a missing member, drives of 512 and
// 4096 bytes a block, a JBOD drive, a tape and a limit of two
// unconfigured-good drives). Every refusal leaves the state file as it was.
//
// A golden file may exist per build (name-linux.txt, name-solaris.txt):
// the Linux build reports every failed firmware command in the exit code
// (clitest::GoldenFile; BREVANT_WRITE_GOLDEN=1 writes the outputs instead of
// comparing: check every line of a new file by hand).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

// The test's sources: its fixtures and golden files.
const clitest::GoldenFile kSources(BREVANT_DRVSTATE_DIR);

std::string readSource(const std::string& relative) { return kSources.read(relative); }

void expectGolden(const clitest::Result& r, const std::string& golden) { kSources.expect(r.out, "golden/" + golden); }

enum Machine { kBuiltIn, kStates };

struct Case {
    const char* golden;
    Machine machine;
    std::vector<std::string> args;
    int exitCode;
    // A refusal: the state file must be the same afterwards.
    bool unchanged;
    // Further setup of the state (faults, fields) before the run.
    std::function<void(clitest::CliRun&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

void setField(clitest::CliRun& run, const char* key, const nlohmann::json& value) {
    nlohmann::json s = run.state();
    s["controllers"][0][key] = value;
    run.writeState(s);
}

// The simulated machine without the fault injection's own bookkeeping.
nlohmann::json machine(const clitest::CliRun& run) {
    nlohmann::json s = run.state();
    s.erase("faults");
    return s;
}

void fail(clitest::CliRun& run, const char* opcode, std::uint32_t status) { run.injectStatus(opcode, status); }

const Case kCases[] = {
    // -PDOffline
    {"offline-member.txt", kBuiltIn, {"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, 0, false, nullptr},
    {"offline-unconfigured.txt", kBuiltIn, {"-PDOffline", "-PhysDrv", "[252:6]", "-a0"}, 1, true, nullptr},
    {"offline-second-missing.txt",
     kBuiltIn,
     {"-PDOffline", "-PhysDrv", "[252:0,252:11,252:1]", "-a0"},
     1,
     false,
     nullptr},
    {"offline-refused.txt",
     kBuiltIn,
     {"-PDOffline", "-PhysDrv", "[252:0]", "-a0"},
     1,
     true,
     [](clitest::CliRun& run) { fail(run, "0x02030100", 3); }},
    {"offline-lone-enclosure.txt", kBuiltIn, {"-PDOffline", "-PhysDrv", "[?:40]", "-a0"}, 1, true, nullptr},
    // -PDOnline
    {"online-already.txt", kBuiltIn, {"-PDOnline", "-PhysDrv", "[252:0]", "-a0"}, 1, true, nullptr},
    {"online-unconfigured.txt", kBuiltIn, {"-PDOnline", "-PhysDrv", "[252:6]", "-a0"}, 1, true, nullptr},
    // -PDMakeGood
    {"makegood-jbod-without-force.txt", kStates, {"-PDMakeGood", "-PhysDrv", "[252:3]", "-a0"}, 1, true, nullptr},
    {"makegood-limit.txt", kStates, {"-PDMakeGood", "-PhysDrv", "[252:3]", "-Force", "-a0"}, 95, true, nullptr},
    {"makegood-jbod-forced.txt",
     kStates,
     {"-PDMakeGood", "-PhysDrv", "[252:3]", "-Force", "-a0"},
     0,
     false,
     [](clitest::CliRun& run) { setField(run, "maxUnconfigured", 0); }},
    {"makegood-online.txt", kBuiltIn, {"-PDMakeGood", "-PhysDrv", "[252:0]", "-a0"}, 1, true, nullptr},
    {"makegood-state-unreadable.txt",
     kBuiltIn,
     {"-PDMakeGood", "-PhysDrv", "[252:6]", "-a0"},
     12,
     true,
     [](clitest::CliRun& run) { fail(run, "0x02020000", 12); }},
    // -PDMakeJBOD
    {"jbod-two.txt", kBuiltIn, {"-PDMakeJBOD", "-PhysDrv", "[252:6,252:7]", "-a0"}, 0, false, nullptr},
    {"jbod-online.txt", kBuiltIn, {"-PDMakeJBOD", "-PhysDrv", "[252:0]", "-a0"}, 1, true, nullptr},
    {"jbod-not-supported.txt",
     kBuiltIn,
     {"-PDMakeJBOD", "-PhysDrv", "[252:6]", "-a0"},
     1,
     true,
     [](clitest::CliRun& run) { setField(run, "jbodSupported", false); }},
    {"jbod-already.txt", kStates, {"-PDMakeJBOD", "-PhysDrv", "[252:3]", "-a0"}, 1, true, nullptr},
    // -PDHSP
    {"hsp-set-global.txt", kBuiltIn, {"-PDHSP", "-Set", "-PhysDrv", "[252:6]", "-a0"}, 0, false, nullptr},
    // A hard disk serves the SSD mirror of array 1 only where the
    // controller mixes media and interfaces in a logical drive.
    {"hsp-set-dedicated.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-Dedicated", "-Array1", "-EnclAffinity", "-nonRevertible", "-PhysDrv", "[252:7]", "-a0"},
     0,
     false,
     [](clitest::CliRun& run) {
         setField(run, "ctrlInfo", {{"pdMixSupport", 0x4F}});
     }},
    {"hsp-set-dedicated-media.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-Dedicated", "-Array1", "-PhysDrv", "[252:7]", "-a0"},
     0x26,
     true,
     nullptr},
    {"hsp-array-out-of-range.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-Dedicated", "-Array2", "-PhysDrv", "[252:7]", "-a0"},
     9,
     true,
     nullptr},
    {"hsp-array-256.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-Dedicated", "-Array256", "-PhysDrv", "[252:7]", "-a0"},
     9,
     true,
     nullptr},
    {"hsp-seventeen-arrays.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-Dedicated", "-Array0,1,0,1,0,1,0,1,0,1,0,1,0,1,0,1,0", "-PhysDrv", "[252:7]", "-a0"},
     1,
     true,
     nullptr},
    {"hsp-member.txt", kBuiltIn, {"-PDHSP", "-Rmv", "-PhysDrv", "[252:0]", "-a0"}, 11, true, nullptr},
    {"hsp-not-found.txt", kBuiltIn, {"-PDHSP", "-Set", "-PhysDrv", "[252:11]", "-a0"}, 12, true, nullptr},
    {"hsp-tape.txt", kStates, {"-PDHSP", "-Set", "-PhysDrv", "[252:7]", "-a0"}, 12, true, nullptr},
    {"hsp-sector-size.txt",
     kStates,
     {"-PDHSP", "-Set", "-Dedicated", "-Array1", "-PhysDrv", "[252:1]", "-a0"},
     1,
     true,
     nullptr},
    {"hsp-remove.txt", kBuiltIn, {"-PDHSP", "-Rmv", "-PhysDrv", "[252:5]", "-a0"}, 0, false, nullptr},
    {"hsp-remove-not-spare.txt", kBuiltIn, {"-PDHSP", "-Rmv", "-PhysDrv", "[252:6]", "-a0"}, 3, true, nullptr},
    {"hsp-set-refused.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-PhysDrv", "[252:6]", "-a0"},
     11,
     true,
     [](clitest::CliRun& run) { fail(run, "0x04040000", 11); }},
    {"hsp-config-unreadable.txt",
     kBuiltIn,
     {"-PDHSP", "-Set", "-PhysDrv", "[252:6]", "-a0"},
     3,
     true,
     // The reads before the command's own are the manager's refresh.
     [](clitest::CliRun& run) { run.injectStatus("0x04010000", 3, 4); }},
    // -PdReplaceMissing
    {"replace-missing.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row1", "-a0"},
     0,
     false,
     nullptr},
    {"replace-not-missing.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row0", "-a0"},
     1,
     true,
     nullptr},
    {"replace-row-out-of-range.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row2", "-a0"},
     1,
     true,
     nullptr},
    {"replace-array-out-of-range.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array2", "-row0", "-a0"},
     1,
     true,
     nullptr},
    {"replace-array-256.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array256", "-row1", "-a0"},
     1,
     true,
     nullptr},
    {"replace-array-127.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array127", "-row1", "-a0"},
     1,
     true,
     nullptr},
    {"replace-array-128.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array128", "-row1", "-a0"},
     1,
     true,
     nullptr},
    {"replace-row-31.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row31", "-a0"},
     1,
     true,
     nullptr},
    {"replace-row-32.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row32", "-a0"},
     1,
     true,
     nullptr},
    {"replace-sector-size.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:2]", "-Array0", "-row1", "-a0"},
     1,
     true,
     nullptr},
    // A drive whose record cannot be read is there, and its read failed.
    {"replace-record-unreadable.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row1", "-a0"},
     3,
     true,
     [](clitest::CliRun& run) { fail(run, "0x02020000", 3); }},
    // An array whose every row is missing: what is refused is said.
    {"replace-no-member-left.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row1", "-a0"},
     1,
     true,
     [](clitest::CliRun& run) {
         nlohmann::json s = run.state();
         s["controllers"][0]["arrays"][0]["drives"] = {65535, 65535};
         s["controllers"][0]["drives"][0]["state"] = "unconfigured-good";
         run.writeState(s);
     }},
    {"replace-refused.txt",
     kStates,
     {"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row1", "-a0"},
     50,
     true,
     [](clitest::CliRun& run) { fail(run, "0x02080200", 50); }},
    // -PdMarkMissing and -PdGetMissing
    {"markmissing-online.txt", kBuiltIn, {"-PdMarkMissing", "-PhysDrv", "[252:0]", "-a0"}, 0, false, nullptr},
    {"markmissing-unconfigured.txt", kBuiltIn, {"-PdMarkMissing", "-PhysDrv", "[252:6]", "-a0"}, 50, true, nullptr},
    {"getmissing-none.txt", kBuiltIn, {"-PdGetMissing", "-a0"}, 0, true, nullptr},
    {"getmissing-one.txt", kStates, {"-PdGetMissing", "-a0"}, 0, true, nullptr},
    {"getmissing-no-logical-drive.txt",
     kStates,
     {"-PdGetMissing", "-a0"},
     0,
     true,
     [](clitest::CliRun& run) { setField(run, "logicalDrives", nlohmann::json::array()); }},
    // The missing rows are the arrays', whatever the logical-drive count
    // says; none missing is said.
    {"getmissing-count-zero.txt",
     kStates,
     {"-PdGetMissing", "-a0"},
     0,
     true,
     [](clitest::CliRun& run) { run.injectCount("0x04010000", 0); }},
    {"getmissing-none-count-zero.txt",
     kBuiltIn,
     {"-PdGetMissing", "-a0"},
     0,
     true,
     [](clitest::CliRun& run) { run.injectCount("0x04010000", 0); }},
    {"getmissing-unreadable.txt",
     kBuiltIn,
     {"-PdGetMissing", "-a0"},
     3,
     true,
     [](clitest::CliRun& run) { run.injectStatus("0x04010000", 3, 3); }},
    // -PdLocate
    {"locate-start.txt", kBuiltIn, {"-PdLocate", "-PhysDrv", "[252:3]", "-a0"}, 0, false, nullptr},
    {"locate-stop.txt",
     kBuiltIn,
     {"-PdLocate", "-stop", "-PhysDrv", "[252:3]", "-a0"},
     0,
     false,
     [](clitest::CliRun& run) {
         nlohmann::json s = run.state();
         s["controllers"][0]["drives"][3]["locating"] = true;
         run.writeState(s);
     }},
    {"locate-refused.txt",
     kBuiltIn,
     {"-PdLocate", "-start", "-PhysDrv", "[252:3]", "-a0"},
     3,
     true,
     [](clitest::CliRun& run) { fail(run, "0x02070100", 3); }},
    // Two adapters share one drive list; each reports with its own number.
    {"locate-two-adapters.txt",
     kBuiltIn,
     {"-PdLocate", "-PhysDrv", "[252:0,252:1]", "-aALL"},
     0,
     false,
     [](clitest::CliRun& run) {
         clitest::StateBuilder b;
         for (std::uint32_t id = 0; id < 2; ++id) {
             b.controller(id).enclosure(252, 12);
             b.drive(20, 252, 0, "SAS", "HDD", 1172123568, "unconfigured-good");
             b.drive(21, 252, 1, "SAS", "HDD", 1172123568, "unconfigured-good");
         }
         run.writeState(b.json());
         run.run({"-PdLocate", "-stop", "-PhysDrv", "[252:0]", "-a0"});
     }},
    {"locate-not-found.txt", kBuiltIn, {"-PdLocate", "-PhysDrv", "[252:11]", "-a0"}, 1, true, nullptr},
    // -PdPrpRmv
    {"prprmv.txt", kBuiltIn, {"-PdPrpRmv", "-PhysDrv", "[252:6]", "-a0"}, 0, false, nullptr},
    {"prprmv-member.txt", kBuiltIn, {"-PdPrpRmv", "-PhysDrv", "[252:0]", "-a0"}, 50, true, nullptr},
    {"prprmv-undo-unprepared.txt", kBuiltIn, {"-PdPrpRmv", "-UnDo", "-PhysDrv", "[252:6]", "-a0"}, 50, true, nullptr},
    {"prprmv-not-found.txt", kBuiltIn, {"-PdPrpRmv", "-PhysDrv", "[252:11]", "-a0"}, 1, true, nullptr},
    // A drive prepared for removal joins no logical drive.
    {"prprmv-cfgldadd.txt",
     kBuiltIn,
     {"-CfgLdAdd", "-r0[252:6]", "-a0"},
     11,
     true,
     [](clitest::CliRun& run) {
         run.run({"-PdPrpRmv", "-PhysDrv", "[252:6]", "-a0"});
     }},
};

class DriveStateCommands : public ::testing::TestWithParam<Case> {};

TEST_P(DriveStateCommands, PrintTheGoldenOutput) {
    const Case& c = GetParam();
    clitest::CliRun run;
    if (c.machine == kStates) {
        // Written out whole by a first run that changes nothing (a stop of
        // a locate indication that is not on).
        run.writeState(readSource("fixtures/states.json"));
        run.run({"-PdLocate", "-stop", "-PhysDrv", "[252:0]", "-a0"});
    } else {
        // The built-in machine is written by a first run that changes nothing.
        run.writeState(run.state());
    }
    if (c.setup) {
        c.setup(run);
    }
    const nlohmann::json before = machine(run);
    clitest::Result r = run.run(c.args);
    expectGolden(r, c.golden);
#ifdef BREVANT_SOLARIS
    // Without the Linux error word a failed firmware command leaves the
    // command's own result as the exit code.
    EXPECT_EQ(r.exitCode == 0, c.exitCode == 0);
#else
    EXPECT_EQ(r.exitCode, c.exitCode);
#endif
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(machine(run) == before, c.unchanged) << (c.unchanged ? "the state changed" : "nothing changed");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.golden; *p != '\0' && *p != '.'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Golden, DriveStateCommands, ::testing::ValuesIn(kCases), caseName);

// A drive named twice is changed once, so that the finished work is no
// failure (a second change would carry the sequence number the first one
// left behind, or find the drive in its new state): with firmware that
// moves sequence numbers on and with firmware that keeps them, the run is
// the one that names the drive once.
TEST(DriveStateTwice, ADriveNamedTwiceIsChangedOnce) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "sequence numbers kept" : "sequence numbers moved on");
        clitest::CliRun run;
        run.writeState(run.state());
        if (keep) setField(run, "keepSeqNums", true);
        const clitest::Result r = run.run({"-PdPrpRmv", "-PhysDrv", "[252:6,252:6]", "-a0"});
        expectGolden(r, "prprmv.txt");
        EXPECT_EQ(r.exitCode, 0);
    }
}

// The life of a drive on the built-in machine, one run after the other: a
// member taken offline degrades its logical drive, the hot spare is
// removed and made again, the drive made good leaves a missing row, becomes
// a spare and unconfigured again, and fills the row, rebuilding.
struct Step {
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
};

// With auto rebuild off, a member taken offline stays in its array.
const Step kLife[] = {
    {{"-AdpAutoRbld", "-Dsbl", "-a0"}, "life-00-auto-rebuild-off.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "life-01-offline.txt", 0},
    {{"-LDInfo", "-L0", "-a0"}, "life-02-ldinfo-degraded.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:1]", "-a0"}, "life-03-pdinfo-offline.txt", 0},
    {{"-PDList", "-a0"}, "life-03-pdlist-offline.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "life-04-offline-again.txt", 1},
    {{"-PDHSP", "-Rmv", "-PhysDrv", "[252:5]", "-a0"}, "life-05-spare-removed.txt", 0},
    {{"-PDHSP", "-Set", "-PhysDrv", "[252:5]", "-a0"}, "life-06-spare-made.txt", 0},
    {{"-PDMakeGood", "-PhysDrv", "[252:1]", "-a0"}, "life-07-made-good.txt", 0},
    {{"-PdGetMissing", "-a0"}, "life-08-missing.txt", 0},
    {{"-PDHSP", "-Set", "-Dedicated", "-Array0", "-PhysDrv", "[252:1]", "-a0"}, "life-09-dedicated.txt", 0},
    {{"-PDHSP", "-Rmv", "-PhysDrv", "[252:1]", "-a0"}, "life-10-unconfigured.txt", 0},
    {{"-PdReplaceMissing", "-PhysDrv", "[252:1]", "-Array0", "-row1", "-a0"}, "life-11-replaced.txt", 0},
    {{"-PdGetMissing", "-a0"}, "life-12-none-missing.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:1]", "-a0"}, "life-13-pdinfo-rebuild.txt", 0},
};

// With auto rebuild on (the built-in machine), the global hot spare takes
// the row of a member taken offline and rebuilds it by the controller
// clock; the drive taken offline is made good and a spare again.
const Step kSpareRebuild[] = {
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "spare-01-offline.txt", 0},
    {{"-PDList", "-a0"}, "spare-02-pdlist-rebuilding.txt", 0},
    {{"-LDInfo", "-L0", "-a0"}, "spare-03-ldinfo-degraded.txt", 0},
    {{"-PDRbld", "-ShowProg", "-PhysDrv", "[252:5]", "-a0"}, "spare-04-progress-0.txt", 0},
    {{"-AdpSetTime", "20261224", "00:30:00", "-a0"}, "spare-05-half-an-hour.txt", 0},
    {{"-PDRbld", "-ShowProg", "-PhysDrv", "[252:5]", "-a0"}, "spare-06-progress-half.txt", 0},
    {{"-AdpSetTime", "20261224", "01:00:00", "-a0"}, "spare-07-an-hour.txt", 0},
    {{"-PDRbld", "-ShowProg", "-PhysDrv", "[252:5]", "-a0"}, "spare-08-rebuilt.txt", 0},
    {{"-LDInfo", "-L0", "-a0"}, "spare-09-ldinfo-optimal.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "spare-10-not-a-member.txt", 1},
    {{"-PDMakeGood", "-PhysDrv", "[252:1]", "-a0"}, "spare-11-made-good.txt", 0},
    {{"-PDHSP", "-Set", "-PhysDrv", "[252:1]", "-a0"}, "spare-12-spare-again.txt", 0},
    {{"-PDList", "-a0"}, "spare-13-pdlist.txt", 0},
};

// A RAID 0 has nothing to rebuild a member from: its dedicated spare stays
// a spare when the member goes offline, a rebuild of the member is refused
// as the logical drive is offline, and the member stays offline.
const Step kRaid0NotRebuilt[] = {
    {{"-CfgLdAdd", "-r0[252:7]", "-a0"}, "raid0-01-created.txt", 0},
    {{"-PDHSP", "-Set", "-Dedicated", "-Array2", "-PhysDrv", "[252:6]", "-a0"}, "raid0-02-spare.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:7]", "-a0"}, "raid0-03-offline.txt", 0},
    {{"-PDRbld", "-Start", "-PhysDrv", "[252:7]", "-a0"}, "raid0-04-rebuild-refused.txt", 51},
    {{"-LDInfo", "-L2", "-a0"}, "raid0-05-ldinfo-offline.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:6]", "-a0"}, "raid0-06-pdinfo-spare.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:7]", "-a0"}, "raid0-07-pdinfo-offline.txt", 0},
};

// A RAID 5 that loses a second member while the hot spare rebuilds the
// first has lost its data: the rebuild ends, the spare's row goes offline,
// no rebuild starts on either row, and the clock brings nothing back.
const Step kRaid5TwoDown[] = {
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "twodown-01-first.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:2]", "-a0"}, "twodown-02-second.txt", 0},
    {{"-PDRbld", "-Start", "-PhysDrv", "[252:2]", "-a0"}, "twodown-03-rebuild-refused.txt", 51},
    {{"-PDRbld", "-Start", "-PhysDrv", "[252:5]", "-a0"}, "twodown-04-rebuild-refused.txt", 51},
    {{"-AdpSetTime", "20261224", "02:00:00", "-a0"}, "twodown-05-two-hours.txt", 0},
    {{"-PDList", "-a0"}, "twodown-06-pdlist.txt", 0},
    {{"-LDInfo", "-L0", "-a0"}, "twodown-07-ldinfo-offline.txt", 0},
};

// A SATA global spare does not take a row of the SAS RAID 5 on a controller
// that mixes no interfaces in a logical drive: it is passed over, as a
// spare that is too small.
const Step kMixedSpare[] = {
    {{"-PDHSP", "-Rmv", "-PhysDrv", "[252:5]", "-a0"}, "mixed-01-spare-removed.txt", 0},
    {{"-PDHSP", "-Set", "-PhysDrv", "[252:6]", "-a0"}, "mixed-02-sata-spare.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "mixed-03-offline.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:6]", "-a0"}, "mixed-04-pdinfo-spare.txt", 0},
    {{"-LDInfo", "-L0", "-a0"}, "mixed-05-ldinfo-degraded.txt", 0},
};

// A revertible hot spare (the -PDHSP default) that rebuilt a member's row
// is a hot spare again once a copyback has moved its data on to the
// replacement.
const Step kRevertibleSpare[] = {
    {{"-PDHSP", "-Rmv", "-PhysDrv", "[252:5]", "-a0"}, "revert-01-spare-removed.txt", 0},
    {{"-PDHSP", "-Set", "-PhysDrv", "[252:5]", "-a0"}, "revert-02-revertible.txt", 0},
    {{"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, "revert-03-offline.txt", 0},
    {{"-AdpSetTime", "20261224", "01:00:00", "-a0"}, "revert-04-rebuilt.txt", 0},
    {{"-PDMakeGood", "-PhysDrv", "[252:1]", "-a0"}, "revert-05-made-good.txt", 0},
    {{"-PDCpyBk", "-Start", "-PhysDrv", "[252:5,252:1]", "-a0"}, "revert-06-copyback.txt", 0},
    {{"-AdpSetTime", "20261224", "02:00:00", "-a0"}, "revert-07-copied.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:5]", "-a0"}, "revert-08-pdinfo-spare.txt", 0},
    {{"-pdInfo", "-PhysDrv", "[252:1]", "-a0"}, "revert-09-pdinfo-online.txt", 0},
};

void runSteps(const Step* steps, std::size_t n) {
    clitest::CliRun run;
    for (std::size_t i = 0; i < n; ++i) {
        const Step& s = steps[i];
        clitest::Result r = run.run(s.args);
        expectGolden(r, s.golden);
        EXPECT_EQ(r.exitCode, s.exitCode) << s.golden;
        EXPECT_EQ(r.err, "") << s.golden;
    }
}

TEST(DriveLife, OfflineSpareGoodAndReplaced) { runSteps(kLife, sizeof kLife / sizeof kLife[0]); }

TEST(DriveLife, HotSpareRebuildsAMemberTakenOffline) {
    runSteps(kSpareRebuild, sizeof kSpareRebuild / sizeof kSpareRebuild[0]);
}

TEST(DriveLife, ARaid0MemberIsNeverRebuilt) { runSteps(kRaid0NotRebuilt, std::size(kRaid0NotRebuilt)); }

TEST(DriveLife, ARaid5WithTwoMembersDownIsNeverRebuilt) { runSteps(kRaid5TwoDown, std::size(kRaid5TwoDown)); }

TEST(DriveLife, ASpareOfAKindTheControllerMixesNotIsPassedOver) { runSteps(kMixedSpare, std::size(kMixedSpare)); }

TEST(DriveLife, ARevertibleSpareIsASpareAgainAfterTheCopyback) {
    runSteps(kRevertibleSpare, std::size(kRevertibleSpare));
}

}  // namespace
