// A read that failed is never shown as "nothing there": a configuration,
// drive list or preserved-cache map that cannot be read is named with the
// adapter and the run ends non-zero, and a command that has said its target
// is not there does not go on to act on it. A logical drive named by its
// number that the adapter does not have fails the run on every adapter.
// Each row runs the real program against the simulated controller and
// compares the whole output, the exit code and the state it leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

enum class Fault { kNone, kStatus, kEmptyList };
enum class Machine { kBuiltIn, kNoLds };

struct Row {
    const char* line;
    Machine machine;
    Fault fault;
    const char* command;  // the firmware command the fault is on
    int exit;
    // The lines between the accepted line and the exit-code line.
    const char* printed;
};

// Status 3 on a DCMD: the firmware's text follows the run's own line where
// the transport records the status (not on Solaris).
#if defined(BREVANT_SOLARIS)
const char kFwText[] = "";
#else
const char kFwText[] = "\nFW error description: \n The requested command has invalid arguments.  \n";
#endif

std::string fwFailure(const char* line) { return std::string(line) + kFwText; }

const std::string kCfgUnread = fwFailure("Adapter 0: The configuration could not be read.\n");
const std::string kPdListUnread = fwFailure("Adapter 0: The drive list could not be read.\n");
const std::string kPdsUnread =
    fwFailure("Adapter 0: The drive list could not be read.\n\nAdapter 0: Configure Adapter Failed\n");
const std::string kCacheUnread = fwFailure("Adapter 0: The preserved cache list could not be read.\n");
const std::string kCtrlInfoUnread = fwFailure("Adapter 0: The controller information could not be read.\n");
const std::string kPropsUnread = fwFailure("Adapter 0: Failed to Get Adapter Properties.\n");

void expectRow(const Row& row) {
    SCOPED_TRACE(row.line);
    clitest::CliRun run;
    if (row.machine == Machine::kNoLds) run.writeState(clitest::StateBuilder().controller(0).json());
    // A library command fails with a transport status, a DCMD with 3.
    const bool library = std::string(row.command).rfind("lib:", 0) == 0;
    if (row.fault == Fault::kStatus) run.injectStatus(row.command, library ? 0x8010 : 3);
    if (row.fault == Fault::kEmptyList) run.injectCount(row.command, 0);
    const std::string before = run.state()["controllers"].dump();
    const clitest::Result r = run.run(clitest::splitArgs(row.line));
    EXPECT_EQ(r.out, acceptedLine() + row.printed + exitLine(row.exit));
    EXPECT_EQ(r.exitCode, row.exit);
    EXPECT_EQ(run.state()["controllers"].dump(), before) << "nothing is changed";
}

TEST(FailedReads, AFailedConfigurationReadIsNotAMissingLogicalDrive) {
    const Row rows[] = {
        {"-CfgLdDel -L1 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-CfgQuicktierDel -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-SecureErase -Stop -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-AdpBootDrive -Set -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDRecon -ShowProg -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDBBMClr -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(FailedReads, AnEmptyListBesideAConfigurationWithLogicalDrivesStopsTheCommand) {
    const Row rows[] = {
        {"-LDRecon -Start -r0 -L0 -a0", Machine::kBuiltIn, Fault::kEmptyList, "0x03010000", 1,
         "Adapter 0: The configuration could not be read.\n"},
        {"-LDInfo -L0 -a0", Machine::kBuiltIn, Fault::kEmptyList, "0x03010000", 1,
         "\nAdapter 0 -- Virtual Drive Information:\nAdapter 0: The configuration could not be read.\n"},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(FailedReads, ANamedLogicalDriveThatIsNotThereFailsTheRun) {
    const Row rows[] = {
        {"-SecureErase -Stop -L5 -a0", Machine::kBuiltIn, Fault::kNone, "", 1,
         "Adapter 0: Virtual Drive 5 Does not Exist.\n"},
        {"-LDInfo -L1 -a0", Machine::kNoLds, Fault::kNone, "", 1,
         "\nAdapter 0 -- Virtual Drive Information:\nAdapter 0: No Virtual Drive Configured.\n"},
        {"-LDInfo -L65 -a0", Machine::kBuiltIn, Fault::kNone, "", 1,
         "\nAdapter 0 -- Virtual Drive Information:\nAdapter 0: Virtual Drive 65 Does not Exist.\n"},
    };
    for (const Row& row : rows) expectRow(row);
}

// The logical drives a command walks come from the configuration and the
// drive list: a list that cannot be read is named with the read's status,
// never "no virtual drive", "failed to get VD object" or an operation that
// failed.
TEST(FailedReads, AFailedListReadIsNotNoneNorAFailedOperation) {
    const Row rows[] = {
        {"-AdpCcSched -ModeSeq -ExcludeLD -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3,
         kCfgUnread.c_str()},
        {"-AdpCcSched -ModeSeq -ExcludeLD -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x02010000", 3,
         kPdListUnread.c_str()},
        {"-CfgLdDel -LALL -a0", Machine::kBuiltIn, Fault::kStatus, "0x02010000", 3, kPdListUnread.c_str()},
        {"-LDSetProp WT -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDGetProp -Cache -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDSetProp WT -L0 -a0", Machine::kBuiltIn, Fault::kEmptyList, "0x03010000", 1,
         "Adapter 0: The configuration could not be read.\n"},
        {"-LDCC -Start -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDInit -Start -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-LDBI -Enbl -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-CfgAllFreeDrv -r5 -a0", Machine::kBuiltIn, Fault::kStatus, "0x02010000", 3, kPdListUnread.c_str()},
        {"-CfgAllFreeDrv -r5 -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(FailedReads, AFailedPreservedCacheReadIsReported) {
    const Row rows[] = {
        {"-GetPreservedCacheList -a0", Machine::kBuiltIn, Fault::kStatus, "0x030D0000", 3, kCacheUnread.c_str()},
        {"-DiscardPreservedCache -L0 -a0", Machine::kBuiltIn, Fault::kStatus, "0x030D0000", 3, kCacheUnread.c_str()},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(FailedReads, AFailedReadNamesTheAdapterAndWhatCouldNotBeRead) {
    const Row rows[] = {
#if !defined(BREVANT_SOLARIS)
        // The Solaris build detects its controllers with this read.
        {"-LDInfo -Lall -a0", Machine::kBuiltIn, Fault::kStatus, "0x01010000", 3, kCtrlInfoUnread.c_str()},
#endif
        {"-AdpSetProp RebuildRate 40 -a0", Machine::kBuiltIn, Fault::kStatus, "0x01020100", 3, kPropsUnread.c_str()},
        {"-PdGetMissing -a0", Machine::kBuiltIn, Fault::kStatus, "0x04010000", 3, kCfgUnread.c_str()},
        {"-PDList -aALL", Machine::kBuiltIn, Fault::kStatus, "lib:0,3", 1,
         "No adapter was found: the controller list is empty.\n"},
    };
    for (const Row& row : rows) expectRow(row);
}

TEST(FailedReads, AFailedDriveListIsNotAMissingDrive) {
    const Row rows[] = {
        {"-CfgLdAdd -r0[252:6] -a0", Machine::kBuiltIn, Fault::kStatus, "0x02010000", 3, kPdsUnread.c_str()},
    };
    for (const Row& row : rows) expectRow(row);
}

}  // namespace
