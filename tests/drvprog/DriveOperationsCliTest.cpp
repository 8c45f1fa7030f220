// Rebuild, copyback and clear end to end: the real program against the
// simulated controller, its whole output and exit code compared with the
// golden files in golden/ (the built-in machine, and
// fixtures/operations.json: a RAID 1 with an offline member, one rebuilding
// at 50 %, one whose rebuild is suspended, a copyback at 74 % onto an
// unconfigured drive, a clear at 33 %, free drives of 512- and 4096-byte
// blocks and a drive outside any enclosure), and the state each run leaves.
//
// BREVANT_WRITE_GOLDEN=1 writes the outputs as new golden files instead of
// comparing; check every line of a new file by hand before committing it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SimModelJson.h"

namespace {

using nlohmann::json;

// The test's sources: its fixtures and golden files.
const clitest::GoldenFile kSources(BREVANT_DRVPROG_DIR);

std::string readSource(const std::string& relative) { return kSources.read(relative); }

// The run's output compared with the golden file, or written as the new one.
void expectGolden(const clitest::Result& r, const std::string& golden) { kSources.expect(r.out, "golden/" + golden); }

// Returns a reference into the given state, so it needs a modifiable one; checks that receive a
// const state copy it first. An unknown id yields a null value that is static so that the
// reference stays valid after the return.
json& driveOf(json& state, int deviceId) {
    for (json& d : state["controllers"][0]["drives"]) {
        if (d["deviceId"] == deviceId) return d;
    }
    static json none;
    return none;
}

// Taken by value because driveOf wants a modifiable state. A drive without a state field gives an
// empty string.
std::string stateOf(json state, int deviceId) { return driveOf(state, deviceId).value("state", std::string()); }

// The state as the simulator writes it (every field), without its fault
// bookkeeping.
json normalized(const json& state) {
    // The trip through the simulator's model gives both sides of a comparison the same set of
    // fields, so a field that is merely left out in one of them does not count as a change.
    json s = tarnsim::machineToJson(tarnsim::machineFromJson(state));
    // Cases with an injected status would otherwise differ here although no drive changed.
    s.erase("faults");
    return s;
}

// kBuiltIn writes no state file and leaves the simulator to its own machine; kOperations loads the
// fixture.
enum Machine { kBuiltIn, kOperations };

// What a run must leave in the state.
enum After {
    kUnchanged,  // a refusal or a report: the state is as it was
    kChanged,    // checked by `check`
};

// One command line with all that is expected of it. The members are filled by position in kCases,
// so a new one belongs at the end with a default, as setup and check have.
struct Case {
    const char* name;
    Machine machine;
    std::vector<std::string> args;
    // Several cases may share one file when their output must be the same; the file name also goes
    // into the test's name.
    const char* golden;
    int exitCode;
    After after;
    // Runs after the machine is prepared and before the state is recorded for comparison.
    std::function<void(clitest::CliRun&)> setup = nullptr;
    // Receives the normalized state after the run. It is called for every case that has one, in
    // addition to the changed or unchanged comparison.
    std::function<void(const json&)> check = nullptr;
};

// GoogleTest finds this by the parameter's type and prints the case's name in its messages;
// without it a failure would show the raw bytes of the structure.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The opcode pointer is kept, not the text, so it must point to something that lives until the
// case runs, such as a literal or the constants below. No count is given here; the case that wants
// a single failure calls injectStatus itself with a count of 1.
std::function<void(clitest::CliRun&)> fail(const char* opcode, std::uint32_t status) {
    return [opcode, status](clitest::CliRun& run) { run.injectStatus(opcode, status); };
}

// The drive is named by device id, while the command lines use enclosure and slot. In the fixture
// the cases pair slot 1 of enclosure 252 with id 9, slot 3 with 11, slot 6 with 14, slot 8 with 16
// and slot 10 with 18; the drive written as :0 is id 20.
std::function<void(const json&)> driveIs(int deviceId, const char* state) {
    return [deviceId, state](const json& s) { EXPECT_EQ(stateOf(s, deviceId), state) << "drive " << deviceId; };
}

// Opcodes in the text form that injectStatus takes, kept as arrays so that the pointers fail()
// stores stay valid.
const char kRbldStart[] = "0x02040100";
const char kRbldAbort[] = "0x02040200";

// With several drives the commands differ, and the exit codes show it: a rebuild start goes on
// after a refused drive and still ends with 50, while a clear start stops at the refused one and
// leaves the state as it was. The live display has one entry on Solaris and three elsewhere, so
// the index in the last entry's test name depends on the build.
const Case kCases[] = {
    // Reports.
    {"rebuild progress of drives not rebuilding",
     kBuiltIn,
     {"-PDRbld", "-ShowProg", "-PhysDrv", "[252:0,252:5]", "-a0"},
     "rbld-showprog-builtin.txt",
     0,
     kUnchanged},
    {"rebuild progress: not rebuilding, 50 %, suspended, not found",
     kOperations,
     {"-PDRbld", "-ShowProg", "-PhysDrv", "[252:1,252:3,252:10,252:12,252:0]", "-a0"},
     "rbld-showprog.txt",
     1,
     kUnchanged},
    {"copyback progress on the destination",
     kOperations,
     {"-PDCpyBk", "-ShowProg", "-PhysDrv", "[252:6]", "-a0"},
     "cpybk-showprog-destination.txt",
     0,
     kUnchanged},
    {"copyback progress on the source",
     kOperations,
     {"-PDCpyBk", "-ShowProg", "-PhysDrv", "[252:5]", "-a0"},
     "cpybk-showprog-source.txt",
     0,
     kUnchanged},
    {"copyback progress of a drive without one",
     kOperations,
     {"-PDCpyBk", "-ShowProg", "-PhysDrv", "[252:0]", "-a0"},
     "cpybk-showprog-none.txt",
     0,
     kUnchanged},
    {"clear progress: clearing, not clearing, outside an enclosure",
     kOperations,
     {"-PDClear", "-ShowProg", "-PhysDrv", "[252:7,252:8,:0]", "-a0"},
     "clear-showprog.txt",
     0,
     kUnchanged},
    {"clear progress when the record cannot be read",
     kOperations,
     {"-PDClear", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"},
     "clear-showprog-fails.txt",
     3,
     kUnchanged,
     fail("0x02060000", 3)},

    // Rebuild.
    {"rebuild started on an offline member",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:1]", "-a0"},
     "rbld-start.txt",
     0,
     kChanged,
     nullptr,
     driveIs(9, "rebuild")},
    {"rebuild refused on an online drive",
     kBuiltIn,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:0]", "-a0"},
     "rbld-start-online.txt",
     50,
     kUnchanged},
    {"rebuild start answered with a stale sequence number",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:1]", "-a0"},
     "rbld-start-stale.txt",
     4,
     kUnchanged,
     fail(kRbldStart, 4)},
    {"rebuild start answered with an unknown device",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:1]", "-a0"},
     "rbld-start-unknown.txt",
     12,
     kUnchanged,
     fail(kRbldStart, 12)},
    {"rebuild start answered with another failure",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:1]", "-a0"},
     "rbld-start-fails.txt",
     3,
     kUnchanged,
     fail(kRbldStart, 3)},
    {"rebuild stopped",
     kOperations,
     {"-PDRbld", "-Stop", "-PhysDrv", "[252:3]", "-a0"},
     "rbld-stop.txt",
     0,
     kChanged,
     nullptr,
     driveIs(11, "offline")},
    {"rebuild stop of a drive not rebuilding",
     kOperations,
     {"-PDRbld", "-Stop", "-PhysDrv", "[252:0]", "-a0"},
     "rbld-stop-none.txt",
     50,
     kUnchanged},
    {"rebuild stop answered with another failure",
     kOperations,
     {"-PDRbld", "-Stop", "-PhysDrv", "[252:3]", "-a0"},
     "rbld-stop-fails.txt",
     3,
     kUnchanged,
     fail(kRbldAbort, 3)},
    {"every drive is tried; the failed one fails the command",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:0,252:1]", "-a0"},
     "rbld-start-two.txt",
     50,
     kChanged,
     nullptr,
     driveIs(9, "rebuild")},
    {"rebuild progress of a drive whose record cannot be read",
     kOperations,
     {"-PDRbld", "-ShowProg", "-PhysDrv", "[252:1,252:3]", "-a0"},
     "rbld-showprog-fails.txt",
     3,
     kUnchanged,
     [](clitest::CliRun& run) { run.injectStatus("0x02060000", 3, 1); }},
    {"rebuild of a drive that is not there",
     kOperations,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:1,252:12,252:10]", "-a0"},
     "rbld-start-missing.txt",
     1,
     kChanged,
     nullptr,
     driveIs(9, "rebuild")},
    {"rebuild suspended",
     kOperations,
     {"-PDRbld", "-Suspend", "-PhysDrv", "[252:3]", "-a0"},
     "rbld-suspend.txt",
     0,
     kChanged,
     nullptr,
     [](const json& s) {
         // driveOf needs a modifiable state, and its [] could add a missing field, so the check
         // works on a copy.
         json copy = s;
         // The whole list is compared, so a second suspended operation on the drive would fail as
         // well.
         EXPECT_EQ(driveOf(copy, 11)["paused"], json::array({"rbld"}));
     }},
    {"rebuild suspend of a suspended rebuild",
     kOperations,
     {"-PDRbld", "-Suspend", "-PhysDrv", "[252:10]", "-a0"},
     "rbld-suspend-paused.txt",
     1,
     kUnchanged},
    {"rebuild suspend answered with a failure",
     kOperations,
     {"-PDRbld", "-Suspend", "-PhysDrv", "[252:3]", "-a0"},
     "rbld-suspend-fails.txt",
     3,
     kUnchanged,
     fail("0x020E0100", 3)},
    {"rebuild resumed",
     kOperations,
     {"-PDRbld", "-Resume", "-PhysDrv", "[252:10]", "-a0"},
     "rbld-resume.txt",
     0,
     kChanged,
     nullptr,
     [](const json& s) {
         json copy = s;
         // Resuming must remove the field altogether; an empty list left behind would fail.
         EXPECT_FALSE(driveOf(copy, 18).contains("paused"));
     }},
    {"rebuild resume of a running rebuild",
     kOperations,
     {"-PDRbld", "-Resume", "-PhysDrv", "[252:3]", "-a0"},
     "rbld-resume-running.txt",
     1,
     kUnchanged},
    {"rebuild with two operations",
     kBuiltIn,
     {"-PDRbld", "-Start", "-Stop", "-PhysDrv", "[252:0]", "-a0"},
     "rbld-two-operations.txt",
     1,
     kUnchanged},

    {"rebuild without an operation",
     kBuiltIn,
     {"-PDRbld", "-PhysDrv", "[252:0]", "-a0"},
     "rbld-no-operation.txt",
     1,
     kUnchanged},
    {"a slot past 255",
     kBuiltIn,
     {"-PDRbld", "-Start", "-PhysDrv", "[252:256]", "-a0"},
     "rbld-slot-range.txt",
     1,
     kUnchanged},

    // Copyback.
    {"copyback started",
     kOperations,
     {"-PDCpyBk", "-Start", "-PhysDrv", "[252:0,252:8]", "-a0"},
     "cpybk-start.txt",
     0,
     kChanged,
     nullptr,
     driveIs(16, "copyback")},
    {"copyback between different sector sizes",
     kOperations,
     {"-PDCpyBk", "-Start", "-PhysDrv", "[252:0,252:9]", "-a0"},
     "cpybk-start-sectors.txt",
     1,
     kUnchanged},
    {"copyback from a drive that is no member",
     kOperations,
     {"-PDCpyBk", "-Start", "-PhysDrv", "[252:8,252:7]", "-a0"},
     "cpybk-start-refused.txt",
     50,
     kUnchanged},
    {"copyback start with one drive",
     kOperations,
     {"-PDCpyBk", "-Start", "-PhysDrv", "[252:0]", "-a0"},
     "cpybk-drive-count.txt",
     1,
     kUnchanged},
    {"copyback stop with two drives",
     kOperations,
     {"-PDCpyBk", "-Stop", "-PhysDrv", "[252:5,252:6]", "-a0"},
     "cpybk-drive-count.txt",
     1,
     kUnchanged},
    {"copyback to a drive that is not there",
     kOperations,
     {"-PDCpyBk", "-Start", "-PhysDrv", "[252:0,252:12]", "-a0"},
     "cpybk-start-missing.txt",
     1,
     kUnchanged},
    {"copyback stopped by its source",
     kOperations,
     {"-PDCpyBk", "-Stop", "-PhysDrv", "[252:5]", "-a0"},
     "cpybk-stop.txt",
     0,
     kChanged,
     nullptr,
     driveIs(14, "unconfigured-good")},
    {"copyback stop of a drive without one",
     kOperations,
     {"-PDCpyBk", "-Stop", "-PhysDrv", "[252:0]", "-a0"},
     "cpybk-stop-none.txt",
     50,
     kUnchanged},
    {"copyback suspended",
     kOperations,
     {"-PDCpyBk", "-Suspend", "-PhysDrv", "[252:6]", "-a0"},
     "cpybk-suspend.txt",
     0,
     kChanged,
     nullptr,
     [](const json& s) {
         json copy = s;
         // Slot 6, the copyback's destination, is device 14, and the suspension is recorded on
         // that drive.
         EXPECT_EQ(driveOf(copy, 14)["paused"], json::array({"copyback"}));
     }},
    {"copyback resume of a running copyback",
     kOperations,
     {"-PDCpyBk", "-Resume", "-PhysDrv", "[252:6]", "-a0"},
     "cpybk-resume-running.txt",
     1,
     kUnchanged},
    {"copyback suspend answered with a failure",
     kOperations,
     {"-PDCpyBk", "-Suspend", "-PhysDrv", "[252:6]", "-a0"},
     "cpybk-suspend-fails.txt",
     3,
     kUnchanged,
     fail("0x020E0200", 3)},

    // Clear.
    {"clear started on two drives",
     kOperations,
     {"-PDClear", "-Start", "-PhysDrv", "[252:8,:0]", "-a0"},
     "clear-start.txt",
     0,
     kChanged,
     nullptr,
     [](const json& s) {
         json copy = s;
         EXPECT_TRUE(driveOf(copy, 16)["operations"].contains("clear"));
         // Device 20 is the drive named :0, outside any enclosure; both drives of the list must
         // have been started.
         EXPECT_TRUE(driveOf(copy, 20)["operations"].contains("clear"));
     }},
    // A drive named again is started once: the second start would find
    // the first one's clear running and fail the run.
    {"clear started on two drives, one named twice",
     kOperations,
     {"-PDClear", "-Start", "-PhysDrv", "[252:8,:0,252:8]", "-a0"},
     "clear-start.txt",
     0,
     kChanged},
    {"clear refused on a member; the next drive is not tried",
     kOperations,
     {"-PDClear", "-Start", "-PhysDrv", "[252:0,252:8]", "-a0"},
     "clear-start-refused.txt",
     50,
     kUnchanged},
    {"clear stopped",
     kOperations,
     {"-PDClear", "-Stop", "-PhysDrv", "[252:7]", "-a0"},
     "clear-stop.txt",
     0,
     kChanged,
     nullptr,
     [](const json& s) {
         json copy = s;
         // Once its only operation is stopped the drive has no operations field at all, and it
         // stays a free drive.
         EXPECT_FALSE(driveOf(copy, 15).contains("operations"));
         EXPECT_EQ(stateOf(s, 15), "unconfigured-good");
     }},
    {"clear stop of a drive not clearing",
     kOperations,
     {"-PDClear", "-Stop", "-PhysDrv", "[252:8]", "-a0"},
     "clear-stop-none.txt",
     5,
     kUnchanged},
    {"clear of a drive that is not there",
     kOperations,
     {"-PDClear", "-Start", "-PhysDrv", "[252:12]", "-a0"},
     "clear-missing.txt",
     1,
     kUnchanged},

    {"clear progress of a drive named by its only enclosure",
     kBuiltIn,
     {"-PDClear", "-ShowProg", "-PhysDrv", "[?:6]", "-a0"},
     "clear-showprog-lone-enclosure.txt",
     0,
     kUnchanged},
    {"clear of a drive named by ? beside a drive outside any enclosure",
     kOperations,
     {"-PDClear", "-Start", "-PhysDrv", "[?:8]", "-a0"},
     "clear-start-ambiguous.txt",
     2,
     kUnchanged},

// The live display.
#ifdef BREVANT_SOLARIS
    {"clear display with a drive not clearing",
     kOperations,
     {"-PDClear", "-ProgDsply", "-PhysDrv", "[252:7,252:8]", "-a0"},
     "clear-display-solaris.txt",
     1,
     kUnchanged},
#else
    {"rebuild display in the Linux build",
     kOperations,
     {"-PDRbld", "-ProgDsply", "-PhysDrv", "[252:3]", "-a0"},
     "display-linux.txt",
     0,
     kUnchanged},
    {"copyback display in the Linux build",
     kOperations,
     {"-PDCpyBk", "-ProgDsply", "-PhysDrv", "[252:6]", "-a0"},
     "display-linux.txt",
     0,
     kUnchanged},
    {"clear display in the Linux build",
     kOperations,
     {"-PDClear", "-ProgDsply", "-PhysDrv", "[252:7]", "-a0"},
     "display-linux.txt",
     0,
     kUnchanged},
#endif
    {"copyback display with two drives",
     kOperations,
     {"-PDCpyBk", "-ProgDsply", "-PhysDrv", "[252:5,252:6]", "-a0"},
     "cpybk-drive-count.txt",
     1,
     kUnchanged},
};

// Must come before any injected status, or the extra run made here could meet it.
void prepare(clitest::CliRun& run, Machine machine) {
    if (machine == kOperations) {
        run.writeState(readSource("fixtures/operations.json"));
    }
    // A first run that changes nothing writes the whole state.
    run.run({"-AdpCount"});
}

// Holds nothing itself: each case makes its own CliRun, so no state passes from one case to
// another.
class DriveOperations : public ::testing::TestWithParam<Case> {};

TEST_P(DriveOperations, PrintTheGoldenOutput) {
    const Case& c = GetParam();
    clitest::CliRun run;
    prepare(run, c.machine);
    // Comes after prepare, so an injected status meets only the command under test.
    if (c.setup) c.setup(run);
    // Recorded after the setup, so whatever the setup wrote is part of the starting point.
    json before = normalized(run.state());
    clitest::Result r = run.run(c.args);
    // These checks do not stop the test, so a wrong output still lets the exit code and the state
    // be reported in the same run.
    expectGolden(r, c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Refusals and failures must not write to the error stream either; their messages belong in
    // the golden output.
    EXPECT_EQ(r.err, "");
    json after = normalized(run.state());
    if (c.after == kUnchanged) {
        EXPECT_EQ(after, before);
    } else {
        // This only proves that something changed. What exactly changed is left to the check, and
        // a case without one relies on this comparison and its golden file.
        EXPECT_NE(after, before);
    }
    if (c.check) c.check(after);
}

// Takes the golden file's name up to the first dot and adds the case's index: rbld-start.txt at
// index 7 becomes rbld_start_7. The index keeps names unique where cases share a golden file.
// Inserting a case renumbers those after it, which matters to anyone who filters tests by name.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.golden; *p != '\0' && *p != '.'; ++p) {
        // Test names may hold only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for negative character values.
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Golden, DriveOperations, ::testing::ValuesIn(kCases), caseName);

// The controller clock moves the operations on between runs.
void moveClock(clitest::CliRun& run, int seconds) {
    // Normalized so that the clock field is there to be read; the fault entries are dropped on the
    // way.
    json s = normalized(run.state());
    json& c = s["controllers"][0];
    const std::int64_t now = c["fwTime"].get<std::int64_t>();
    // A mark of 0 means that none has been set yet. It is then set to the time before the move, so
    // that the added seconds count as elapsed; an existing mark is kept.
    if (c.value("operationsMovedAt", 0) == 0) c["operationsMovedAt"] = now;
    c["fwTime"] = now + seconds;
    run.writeState(s);
}

// Returns the first line after the accepted line, with its line end. Output without a line end
// gives an empty string, since npos + 1 is 0. The exit code must be 0 even when the line says that
// the drive is not in the process.
std::string progressLine(clitest::CliRun& run, const std::vector<std::string>& args) {
    clitest::Result r = run.run(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // Cuts by length alone, so the output has to begin with the accepted line.
    std::string out = r.out.substr(clitest::acceptedLine().size());
    return out.substr(0, out.find('\n') + 1);
}

// Drives one rebuild through start, suspend, resume and completion on a single CliRun; each step
// builds on the state the one before left behind.
TEST(DriveOperationClock, RebuildProgressesAndCompletes) {
    clitest::CliRun run;
    prepare(run, kOperations);
    const std::vector<std::string> show{"-PDRbld", "-ShowProg", "-PhysDrv", "[252:1]", "-a0"};
    // An ASSERT, because without a started rebuild none of the later lines would mean anything.
    ASSERT_EQ(run.run({"-PDRbld", "-Start", "-PhysDrv", "[252:1]", "-a0"}).exitCode, 0);
    EXPECT_EQ(progressLine(run, show),
              "Rebuild Progress on Device at Enclosure 252, Slot 1 Completed 0% in 0 Minutes.\n");
    moveClock(run, 1800);
    EXPECT_EQ(progressLine(run, show),
              "Rebuild Progress on Device at Enclosure 252, Slot 1 Completed 49% in 30 Minutes.\n");
    // A suspended rebuild stands while the clock runs on, and goes on when
    // resumed.
    ASSERT_EQ(run.run({"-PDRbld", "-Suspend", "-PhysDrv", "[252:1]", "-a0"}).exitCode, 0);
    // These 600 seconds must not count: after the resume the line is still 49% in 30 minutes.
    moveClock(run, 600);
    EXPECT_EQ(progressLine(run, show), "PD-Rebuild is in Suspend Stage\n");
    ASSERT_EQ(run.run({"-PDRbld", "-Resume", "-PhysDrv", "[252:1]", "-a0"}).exitCode, 0);
    EXPECT_EQ(progressLine(run, show),
              "Rebuild Progress on Device at Enclosure 252, Slot 1 Completed 49% in 30 Minutes.\n");
    // With the first 1800 seconds this makes 3601 seconds of running time, which is enough to
    // finish.
    moveClock(run, 1801);
    // Done: the drive is online and its logical drive optimal again.
    EXPECT_EQ(progressLine(run, show), "Device(Encl-252 Slot-1) is not in rebuild process\n");
    EXPECT_EQ(stateOf(run.state(), 9), "online");
    // The drive's state alone does not show that the array is whole again, so the logical drive is
    // asked as well.
    clitest::Result ld = run.run({"-LDInfo", "-L0", "-a0"});
    EXPECT_NE(ld.out.find("State               : Optimal"), std::string::npos) << ld.out;
}

TEST(DriveOperationClock, CopybackCompletesWithTheRolesSwapped) {
    clitest::CliRun run;
    prepare(run, kOperations);
    // The fixture's copyback (74 %) moves on from the first run's mark.
    moveClock(run, 600);
    EXPECT_EQ(progressLine(run, {"-PDCpyBk", "-ShowProg", "-PhysDrv", "[252:6]", "-a0"}),
              "Copyback Progress on Device at Enclosure 252, Slot 6 Completed 91% in 20 Minutes.\n");
    // The first 600 seconds took the copyback from 74 to 91 %, that is 17 points; the same again
    // would pass 100, so it has finished.
    moveClock(run, 600);
    EXPECT_EQ(progressLine(run, {"-PDCpyBk", "-ShowProg", "-PhysDrv", "[252:6]", "-a0"}),
              "Physical Drive is not in Copyback state.\n");
    json s = run.state();
    EXPECT_EQ(stateOf(s, 14), "online");
    EXPECT_EQ(stateOf(s, 13), "unconfigured-good");
    // Device 14, the destination, has taken the place of the source 13 beside 12, and 13 is free
    // again.
    EXPECT_EQ(s["controllers"][0]["arrays"][2]["drives"], json::array({12, 14}));
}

TEST(DriveOperationClock, ClearCompletesOnAnUnconfiguredDrive) {
    clitest::CliRun run;
    prepare(run, kOperations);
    // The fixture's clear stands at 33 %; an hour is enough for the rest.
    moveClock(run, 3600);
    EXPECT_EQ(progressLine(run, {"-PDClear", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"}),
              "Device(Encl-252 Slot-7) is not in clear process\n");
    json s = run.state();
    EXPECT_EQ(stateOf(s, 15), "unconfigured-good");
    // A finished clear leaves no trace on the drive: the whole operations field is gone, just as
    // after a stop.
    EXPECT_FALSE(driveOf(s, 15).contains("operations"));
}

}  // namespace
