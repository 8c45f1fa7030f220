// -LDMakeSecure, -PDInstantSecureErase and -SecureErase end to end: the real
// program against the simulated controller, each case's whole output and
// exit code against its golden file and the securing, erasing and
// unlocking commands the run sent (none where the command must refuse).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SecEraseTestSupport.h"

using namespace seceraseTest;

namespace {

using Args = std::vector<std::string>;
using Opcodes = std::vector<std::string>;

const char kMakeSecure[] = "0x030C0000";
const char kReprovision[] = "0x020C0300";
const char kRecover[] = "0x020C0100";
const char kPdStart[] = "0x020F0100";
const char kPdStop[] = "0x020F0200";
const char kLdStart[] = "0x03130100";
const char kLdStop[] = "0x03130200";
const char kPdProgress[] = "0x02060000";
const char kLdProgress[] = "0x03080000";

// The machine a case starts from.
enum Start {
    kBuiltIn,      // the built-in machine
    kKeyed,        // secureMachine with the controller's key
    kNoKey,        // secureMachine without a key
    kNoSecurity,   // secureMachine on a controller without drive security
    kErasing,      // an erase runs on slot 6 (49 %, 125 s) and on LD 1 (50 %, an hour)
    kUnstoppable,  // as kErasing, on a controller that does not stop an LD's erase
    kNoLds,        // no logical drive configured
    kOffline,      // secureMachine with the key, LD 0 offline (two of its drives failed)
    kSecured,      // secureMachine with the key, LD 0 secured already
};

struct Case {
    const char* golden;
    Start start;
    Args args;
    Opcodes sent;  // securing, erasing and unlocking commands the run sends
    // A firmware command answered with a status (none when empty).
    const char* failed = "";
    unsigned status = 0;
    // Or, where not 0, its reply short by this many bytes.
    unsigned shortBy = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

void prepare(clitest::CliRun& run, Start start) {
    switch (start) {
        case kBuiltIn:
            return;
        case kKeyed:
            secureMachine(run, true);
            return;
        case kNoKey:
            secureMachine(run, false);
            return;
        case kNoSecurity:
            secureMachine(run, false, false);
            return;
        case kErasing:
        case kUnstoppable:
            editState(run, [start](Json& c) {
                c["ldFeatures"] = {{"secureErase", start == kErasing}};
                driveOf(c, 14)["operations"] = {{"erase", 32767}};
                driveOf(c, 14)["operationSecs"] = {{"erase", 125}};
                ldOf(c, 1)["operations"] = {{"erase", 32768}};
                ldOf(c, 1)["operationSecs"] = {{"erase", 3600}};
            });
            return;
        case kOffline:
            secureMachine(run, true);
            editState(run, [](Json& c) {
                for (unsigned id : {8u, 9u}) driveOf(c, id)["state"] = "offline";
            });
            return;
        case kSecured:
            secureMachine(run, true);
            editState(run, [](Json& c) { ldOf(c, 0)["encryptionType"] = 1; });
            return;
        case kNoLds:
            editState(run, [](Json& c) {
                c["logicalDrives"] = Json::array();
                c["arrays"] = Json::array();
                for (unsigned id : {8u, 9u, 10u, 11u, 12u}) driveOf(c, id)["state"] = "unconfigured-good";
            });
            return;
    }
}

const Case kCases[] = {
    // Securing logical drives.
    {"makesecure-done.txt", kKeyed, {"-LDMakeSecure", "-L0", "-a0"}, {kMakeSecure}},
    // A missing number is reported and the next one secured; the run ends
    // with -1 all the same: not every named logical drive was secured.
    {"makesecure-missing-and-done.txt", kKeyed, {"-LDMakeSecure", "-L5,0", "-a0"}, {kMakeSecure}},
    {"makesecure-missing-only.txt", kKeyed, {"-LDMakeSecure", "-L5", "-a0"}, {}},
    // Without a key the firmware does not allow it.
    {"makesecure-no-key.txt", kNoKey, {"-LDMakeSecure", "-L0", "-a0"}, {}},
    // A drive secured already is said so; nothing was secured.
    {"makesecure-already.txt", kSecured, {"-LDMakeSecure", "-L0", "-a0"}, {}},
    // In ascending order; LD 1 (solid-state drives that cannot encrypt) is
    // not allowed after LD 0 was secured.
    {"makesecure-all.txt", kKeyed, {"-LDMakeSecure", "-Lall", "-a0"}, {kMakeSecure}},
    // Nothing to secure is a failure.
    {"makesecure-no-lds.txt", kNoLds, {"-LDMakeSecure", "-Lall", "-a0"}, {}},
    {"makesecure-no-lds-named.txt", kNoLds, {"-LDMakeSecure", "-L0", "-a0"}, {}},
    {"makesecure-fails.txt", kKeyed, {"-LDMakeSecure", "-L0", "-a0"}, {kMakeSecure}, kMakeSecure, 3},
    // Without the configuration there is no list of logical drives.
    {"makesecure-config-fails.txt", kKeyed, {"-LDMakeSecure", "-L0", "-a0"}, {}, "0x04010000", 3},
    // An allowed-operation word that cannot be read is a failure, not "not allowed".
    {"makesecure-allowed-fails.txt", kKeyed, {"-LDMakeSecure", "-L0", "-a0"}, {}, "0x030B0000", 3},

    // Instant secure erase.
    {"ise-secured.txt", kKeyed, {"-PDInstantSecureErase", "-PhysDrv", "[252:6]", "-Force", "-a0"}, {kReprovision}},
    {"ise-foreign-locked.txt", kKeyed, {"-PDInstantSecureErase", "-PhysDrv", "[252:7]", "-Force", "-a0"}, {kRecover}},
    // Without -Force nothing is sent to any drive.
    {"ise-no-force.txt", kKeyed, {"-PDInstantSecureErase", "-PhysDrv", "[252:6]", "-a0"}, {}},
    // A drive record that cannot be read is a failure, not "not allowed".
    {"ise-record-fails.txt",
     kKeyed,
     {"-PDInstantSecureErase", "-PhysDrv", "[252:6]", "-Force", "-a0"},
     {},
     "0x02020000",
     3},
    {"ise-no-force-foreign.txt", kKeyed, {"-PDInstantSecureErase", "-PhysDrv", "[252:7]", "-a0"}, {}},
    // Drives that allow neither are reported and the next one is looked at;
    // a drive not erased makes the run end with -1, also when another one
    // of the list was.
    {"ise-not-allowed.txt", kBuiltIn, {"-PDInstantSecureErase", "-PhysDrv", "[252:0,252:7]", "-Force", "-a0"}, {}},
    {"ise-not-allowed-then-erased.txt",
     kKeyed,
     {"-PDInstantSecureErase", "-PhysDrv", "[252:0,252:6]", "-Force", "-a0"},
     {kReprovision}},
    // A foreign lock is undone only with drive security on the adapter.
    {"ise-foreign-no-security.txt", kNoSecurity, {"-PDInstantSecureErase", "-PhysDrv", "[252:7]", "-Force", "-a0"}, {}},
    // A missing slot stops the list; the drive before it was erased.
    {"ise-missing-slot.txt",
     kKeyed,
     {"-PDInstantSecureErase", "-PhysDrv", "[252:6,252:11]", "-Force", "-a0"},
     {kReprovision}},
    {"ise-no-enclosure.txt", kKeyed, {"-PDInstantSecureErase", "-PhysDrv", "[:6]", "-Force", "-a0"}, {}},
    {"ise-fails.txt",
     kKeyed,
     {"-PDInstantSecureErase", "-PhysDrv", "[252:6]", "-Force", "-a0"},
     {kReprovision},
     kReprovision,
     3},
    {"ise-deprecated.txt", kKeyed, {"-PDREPROVISION", "-PhysDrv", "[252:6]", "-Force", "-a0"}, {}},

    // Secure erase of drives.
    {"erase-pd-start.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:6]", "-Force", "-a0"},
     {kPdStart}},
    // Without -Force nothing is sent.
    {"erase-pd-no-force.txt", kBuiltIn, {"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:6]", "-a0"}, {}},
    // An online drive is reported and skipped; the next one starts, and the
    // run ends with -1: not every listed drive is being erased.
    {"erase-pd-wrong-state.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Normal", "-ErasePattern", "01001101", "-PhysDrv", "[252:0,252:7]", "-Force", "-a0"},
     {kPdStart}},
    {"erase-pd-start-fails.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Thorough", "-PhysDrv", "[252:6,252:7]", "-Force", "-a0"},
     {kPdStart},
     kPdStart,
     3},
    {"erase-pd-missing.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:11]", "-Force", "-a0"},
     {}},
    {"erase-pd-showprog.txt", kErasing, {"-SecureErase", "-ShowProg", "-PhysDrv", "[252:6,252:7]", "-a0"}, {}},
    {"erase-pd-showprog-fails.txt",
     kErasing,
     {"-SecureErase", "-ShowProg", "-PhysDrv", "[252:6]", "-a0"},
     {},
     kPdProgress,
     3},
    {"erase-pd-stop.txt", kErasing, {"-SecureErase", "-Stop", "-PhysDrv", "[252:7,252:6]", "-a0"}, {kPdStop}},
    // A progress that cannot be read is a failure: nothing is stopped.
    {"erase-pd-stop-progress-fails.txt",
     kErasing,
     {"-SecureErase", "-Stop", "-PhysDrv", "[252:6]", "-a0"},
     {},
     kPdProgress,
     3},
    {"erase-pd-stop-fails.txt",
     kErasing,
     {"-SecureErase", "-Stop", "-PhysDrv", "[252:6]", "-a0"},
     {kPdStop},
     kPdStop,
     3},
    // An allowed-operation word that cannot be read is a failure; a stop
    // that is not allowed leaves the erase running, and the run fails.
    {"erase-pd-stop-allowed-fails.txt",
     kErasing,
     {"-SecureErase", "-Stop", "-PhysDrv", "[252:6]", "-a0"},
     {},
     "0x020A0000",
     3},
    {"erase-pd-stop-not-allowed.txt",
     kErasing,
     {"-SecureErase", "-Stop", "-PhysDrv", "[252:6]", "-a0"},
     {},
     "0x020A0000",
     0,
     1},
    // The Linux build has no live display.
    {"erase-pd-progdsply-linux.txt", kErasing, {"-SecureErase", "-ProgDsply", "-PhysDrv", "[252:6]", "-a0"}, {}},

    // Secure erase of logical drives.
    {"erase-ld-start.txt",
     kKeyed,
     {"-SecureErase", "-Start", "-Thorough", "-ErasePattern", "01001101", "-ErasePattern", "11110000", "-DeleteVd",
      "-L1", "-Force", "-a0"},
     {kLdStart}},
    // A missing number is reported and the others are processed; the run
    // ends with -1.
    {"erase-ld-missing.txt", kKeyed, {"-SecureErase", "-Start", "-Simple", "-L7,0", "-Force", "-a0"}, {kLdStart}},
    // An offline logical drive is not started; the next one is.
    {"erase-ld-offline-then-started.txt",
     kOffline,
     {"-SecureErase", "-Start", "-Simple", "-L0,1", "-Force", "-a0"},
     {kLdStart}},
    // The built-in controller does not offer the erase of logical drives.
    {"erase-ld-not-allowed.txt", kBuiltIn, {"-SecureErase", "-Start", "-Simple", "-L0", "-Force", "-a0"}, {}},
    {"erase-ld-no-force.txt", kKeyed, {"-SecureErase", "-Start", "-Simple", "-Lall", "-a0"}, {}},
    {"erase-ld-start-fails.txt",
     kKeyed,
     {"-SecureErase", "-Start", "-Normal", "-Lall", "-Force", "-a0"},
     {kLdStart},
     kLdStart,
     3},
    // An allowed-operation word that cannot be read is a failure, not a refusal.
    {"erase-ld-allowed-fails.txt",
     kKeyed,
     {"-SecureErase", "-Start", "-Simple", "-L0", "-Force", "-a0"},
     {},
     "0x030B0000",
     3},
    {"erase-ld-stop-allowed-fails.txt", kErasing, {"-SecureErase", "-Stop", "-L1", "-a0"}, {}, "0x030B0000", 3},
    {"erase-ld-stop-not-allowed.txt", kUnstoppable, {"-SecureErase", "-Stop", "-L1", "-a0"}, {}},
    // Without the configuration there is no list of logical drives.
    {"erase-ld-config-fails.txt", kKeyed, {"-SecureErase", "-ShowProg", "-Lall", "-a0"}, {}, "0x04010000", 3},
    {"erase-ld-no-lds.txt", kNoLds, {"-SecureErase", "-ShowProg", "-Lall", "-a0"}, {}},
    {"erase-ld-showprog.txt", kErasing, {"-SecureErase", "-ShowProg", "-Lall", "-a0"}, {}},
    {"erase-ld-showprog-fails.txt", kErasing, {"-SecureErase", "-ShowProg", "-L1", "-a0"}, {}, kLdProgress, 3},
    {"erase-ld-stop.txt", kErasing, {"-SecureErase", "-Stop", "-Lall", "-a0"}, {kLdStop}},
    {"erase-ld-stop-progress-fails.txt", kErasing, {"-SecureErase", "-Stop", "-L1", "-a0"}, {}, kLdProgress, 3},
    {"erase-ld-stop-fails.txt", kErasing, {"-SecureErase", "-Stop", "-L1", "-a0"}, {kLdStop}, kLdStop, 3},

    // Patterns the parser refuses: nothing reaches the adapter.
    {"erase-pattern-short.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Normal", "-ErasePattern", "0100", "-PhysDrv", "[252:6]", "-Force", "-a0"},
     {}},
    {"erase-pattern-bad.txt",
     kBuiltIn,
     {"-SecureErase", "-Start", "-Normal", "-ErasePattern", "0100x101", "-PhysDrv", "[252:6]", "-Force", "-a0"},
     {}},
    // A malformed drive list leaves no target.
    {"erase-bad-list.txt", kBuiltIn, {"-SecureErase", "-ShowProg", "-PhysDrv", "[252]", "-a0"}, {}},
    // The grammar refuses a start without a type.
    {"erase-no-type.txt", kBuiltIn, {"-SecureErase", "-Start", "-PhysDrv", "[252:6]", "-Force", "-a0"}, {}},
};

class SecEraseCommand : public ::testing::TestWithParam<Case> {};

TEST_P(SecEraseCommand, PrintsItsGoldenAndSendsItsCommands) {
    const Case& c = GetParam();
#ifndef BREVANT_LINUX
    // The Solaris build opens its live display there (tested on its own).
    if (std::string(c.golden).find("progdsply") != std::string::npos) GTEST_SKIP();
#endif
    clitest::CliRun run;
    run.enableJournal();
    prepare(run, c.start);
    if (::testing::Test::HasFatalFailure()) return;
    const std::size_t before = destructiveSent(run).size();
    if (*c.failed != '\0' && c.shortBy != 0) {
        run.injectShort(c.failed, c.shortBy);
    } else if (*c.failed != '\0') {
        run.injectStatus(c.failed, c.status);
    }
    const clitest::Result r = run.run(c.args);
    clitest::GoldenFile(SECERASE_GOLDEN_DIR).expect(r.out, c.golden);
    EXPECT_EQ(r.err, "");
    const Opcodes all = destructiveSent(run);
    EXPECT_EQ(Opcodes(all.begin() + static_cast<long>(before), all.end()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Table, SecEraseCommand, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

// Pattern bytes of 0 reach the firmware as 0xAA and 0x55, the erase type
// as its code, the delete flag only with -DeleteVd.
TEST(SecEraseCommand, TheStartCommandsCarryTypePatternsAndDeleteFlag) {
    struct Row {
        Args args;
        const char* opcode;
        std::string mbox;  // mailbox bytes 4 to 7 as the journal writes them
    };
    const Row rows[] = {
        {{"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:6]", "-Force", "-a0"}, kPdStart, "00 AA 55 00"},
        {{"-SecureErase", "-Start", "-Thorough", "-ErasePattern", "00000000", "-ErasePattern", "01001101", "-PhysDrv",
          "[252:6]", "-Force", "-a0"},
         kPdStart,
         "02 4D 55 00"},
        {{"-SecureErase", "-Start", "-Normal", "-ErasePattern", "00000001", "-DeleteVd", "-PhysDrv", "[252:6]",
          "-Force", "-a0"},
         kPdStart,
         "01 01 55 00"},
        {{"-SecureErase", "-Start", "-Normal", "-L0", "-Force", "-a0"}, kLdStart, "01 AA 55 00"},
        {{"-SecureErase", "-Start", "-Simple", "-DeleteVd", "-L0", "-Force", "-a0"}, kLdStart, "00 AA 55 01"},
    };
    for (const Row& row : rows) {
        clitest::CliRun run;
        editState(run, [](Json& c) { c["ldFeatures"] = {{"secureErase", true}}; });
        run.enableJournal();
        ASSERT_EQ(run.run(row.args).exitCode, 0) << row.args[2];
        bool seen = false;
        for (const Json& e : run.journal()) {
            if (e.value("opcode", std::string()) != row.opcode) continue;
            seen = true;
            EXPECT_EQ(e["mbox"].get<std::string>().substr(12, 11), row.mbox) << row.args[2];
        }
        EXPECT_TRUE(seen) << row.args[2];
    }
}

}  // namespace
