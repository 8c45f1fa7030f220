// One exit code, the one the run reports: a run ends with the status whose
// description it prints, the first failure's whatever the order of the
// failures (over a list of logical drives, of drives, of adapters), and a
// write the controller refused ends with the firmware's status after the
// command's own message. Each row runs the real program against the
// simulated controller with the faults given and checks the end of the
// output, the exit code and the lines that show every entry was tried.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using clitest::exitLine;
using nlohmann::json;

// The description the Linux build prints after a firmware failure (the
// Solaris build records no firmware status and prints none).
std::string described(int status) {
#if defined(BREVANT_SOLARIS)
    static_cast<void>(status);
    return "";
#else
    const char* text = status == 3    ? "\n The requested command has invalid arguments.  \n"
                       : status == 50 ? "\n The specified device is in a state that doesn't support the requested "
                                        "command.  \n"
                       : status == 11 ? "\n The requested command cannot be completed, as specified resources are "
                                        "already in use.  \n"
                                      : nullptr;
    return text == nullptr ? "" : std::string("\nFW error description: ") + text;
#endif
}

std::string machine(const std::string& name) {
    std::ifstream in(std::string(BREVANT_MACHINES_DIR) + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fault: the DCMD, the status, the call it answers (0: every call) and
// the library controller it is on (-1: any).
struct Fault {
    const char* opcode;
    int status;
    int call;
    int controller;
};

struct Row {
    const char* line;
    const char* machine;  // a file of sim/machines, or "" for the built-in machine
    std::vector<Fault> faults;
    int exit;  // the first failure's status
    // Lines that show the entries after the failed one were tried (or,
    // for a refused write, the command's own message).
    std::vector<std::string> printed;
    std::function<void(clitest::CliRun&)> setUp;
};

void expectRow(const Row& row) {
    SCOPED_TRACE(row.line);
    clitest::CliRun run;
    if (*row.machine != '\0') run.writeState(machine(row.machine));
    if (row.setUp) row.setUp(run);
    json state = run.state();
    for (const Fault& f : row.faults) {
        json entry = {{"opcode", f.opcode}, {"status", f.status}, {"call", f.call}};
        if (f.controller >= 0) entry["controller"] = f.controller;
        state["faults"].push_back(entry);
    }
    run.writeState(state);
    const clitest::Result r = run.run(clitest::splitArgs(row.line));
    const std::string end = described(row.exit) + exitLine(row.exit);
    ASSERT_GE(r.out.size(), end.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end) << r.out;
    EXPECT_EQ(r.exitCode, row.exit);
    for (const std::string& line : row.printed) EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

const char kLdCcStart[] = "0x03050100";
const char kLdInitStart[] = "0x03060100";
const char kLdProgress[] = "0x03080000";
const char kLdSetProperties[] = "0x03040000";

// Two failures of different statuses: the first one's status is the exit
// code and its description the one printed, whichever comes first.
TEST(FirstFailure, TheExitCodeIsThePrintedDescriptionsStatus) {
    const Row rows[] = {
        {"-LDCC -Start -force -L0,1 -a0", "", {{kLdCcStart, 3, 1, -1}, {kLdCcStart, 50, 2, -1}}, 3, {}, nullptr},
        {"-LDCC -Start -force -L0,1 -a0", "", {{kLdCcStart, 50, 1, -1}, {kLdCcStart, 3, 2, -1}}, 50, {}, nullptr},
        {"-LDInit -Start -L0,1 -a0", "", {{kLdInitStart, 3, 1, -1}, {kLdInitStart, 50, 2, -1}}, 3, {}, nullptr},
        {"-LDBI -Dsbl -L0,1 -a0", "", {{kLdSetProperties, 50, 1, -1}, {kLdSetProperties, 3, 2, -1}}, 50, {}, nullptr},
        {"-LDBI -Enbl -L0,1 -a0", "", {{kLdSetProperties, 3, 1, -1}, {kLdSetProperties, 50, 2, -1}}, 3, {}, nullptr},
        {"-LDCC -ShowProg -L0,1 -a0", "", {{kLdProgress, 3, 1, -1}, {kLdProgress, 50, 2, -1}}, 3, {}, nullptr},
        // Across adapters: adapter 0 fails with one status, adapter 1 with
        // another.
        {"-AdpEventLog -Clear -a0,1",
         "two-controllers.json",
         {{"0x01040200", 3, 0, 0}, {"0x01040200", 50, 0, 1}},
         3,
         {},
         nullptr},
        {"-LDCC -Start -force -L0 -a0,1",
         "two-controllers.json",
         {{kLdCcStart, 50, 0, 0}, {kLdCcStart, 3, 0, 1}},
         50,
         {},
         nullptr},
        {"-AdpAlILog -aALL",
         "two-controllers.json",
         {{"0x03020000", 3, 0, 0}, {"0x03020000", 50, 0, 1}},
         3,
         {"Adapter #1"},
         nullptr},
    };
    for (const Row& row : rows) expectRow(row);
}

// Every walk over a list ends with its first entry's failure although the
// entries after it succeed (or, for the walks that stop at a failure, are
// not tried).
TEST(FirstFailure, EveryWalkEndsWithItsFirstEntrysFailure) {
    const Row rows[] = {
        // Logical drives: -LDSetProp and its forms over a list.
        {"-LDSetProp WT -L0,1 -a0",
         "",
         {{kLdSetProperties, 3, 1, -1}},
         3,
         {"Failed to set Write Policy to WriteThrough on Adapter 0, VD 0",
          "Set Write Policy to WriteThrough on Adapter 0, VD 1 (target id: 1) success"},
         nullptr},
        {"-LDSetProp NORA -LALL -a0",
         "",
         {{kLdSetProperties, 3, 1, -1}},
         3,
         {"Set Read Policy to NoReadAhead on Adapter 0, VD 1 (target id: 1) success"},
         nullptr},
        {"-LDSetProp -Name x -LALL -a0",
         "",
         {{kLdSetProperties, 3, 1, -1}},
         3,
         {"Set name to x on Adapter 0, VD 1 (target id: 1) success"},
         nullptr},
        // The selection walk (-LDInfo and the commands built on it): a
        // logical drive that cannot be described fails the run.
        {"-LDInfo -L0,1 -a0", "", {{"0x03020000", 3, 1, -1}}, 1, {"Name                :system"}, nullptr},
        // The operations over logical drives.
        {"-LDCC -Start -force -L0,1 -a0",
         "",
         {{kLdCcStart, 3, 1, -1}},
         3,
         {"Start Check Consistency on Virtual Drive 1 (target id: 1) Success."},
         nullptr},
        // A deletion stops at its first failure.
        {"-CfgLdDel -L0,1 -a0", "", {{"0x03090000", 3, 1, -1}}, 3, {}, nullptr},
        // Drives of a -PhysDrv list.
        {"-PDRbld -ShowProg -PhysDrv[252:0,252:1] -a0",
         "",
         {{"0x02060000", 3, 1, -1}},
         3,
         {"Device(Encl-252 Slot-1) is not in rebuild process"},
         nullptr},
        {"-PDClear -Start -PhysDrv[252:6,252:7] -a0", "", {{"0x02050100", 3, 1, -1}}, 3, {}, nullptr},
        // Adapters: the first adapter's failure, the second adapter set.
        {"-AdpSetProp RebuildRate 40 -a0,1",
         "two-controllers.json",
         {{"0x01020200", 3, 0, 0}},
         3,
         {"Adapter 0: Failed to Set Adapter Properties.", "Adapter 1: Set"},
         nullptr},
    };
    for (const Row& row : rows) expectRow(row);
}

// The built-in machine's configuration saved to saved.cfg and cleared.
void savedAndCleared(clitest::CliRun& run) {
    ASSERT_EQ(run.run({"-CfgSave", "-f", "saved.cfg", "-a0"}).exitCode, 0);
    ASSERT_EQ(run.run({"-CfgClr", "-force", "-a0"}).exitCode, 0);
}

// A write the controller refused ends with the firmware's status, after
// the command's own message, and its description.
TEST(FirstFailure, AWriteTheControllerRefusedEndsWithItsStatus) {
    const Row rows[] = {
        {"-AdpSetProp RebuildRate 40 -a0",
         "",
         {{"0x01020200", 3, 0, -1}},
         3,
         {"Adapter 0: Failed to Set Adapter Properties.\n"},
         nullptr},
        {"-AdpSetProp RebuildRate 40 -a0",
         "",
         {{"0x01020200", 50, 0, -1}},
         50,
         {"Adapter 0: Failed to Set Adapter Properties.\n"},
         nullptr},
        {"-AdpAutoRbld -Dsbl -a0", "", {{"0x01020200", 3, 0, -1}}, 3, {}, nullptr},
        {"-CfgRestore -f saved.cfg -a0",
         "",
         {{"0x04020000", 3, 0, -1}},
         3,
         {"Failed to restore config data.\n"},
         savedAndCleared},
        // The simulator's own rules refuse the file: a member that has
        // become a bad drive since the save.
        {"-CfgRestore -f saved.cfg -a0",
         "",
         {},
         11,
         {"Failed to restore config data.\n"},
         [](clitest::CliRun& run) {
             savedAndCleared(run);
             json state = run.state();
             for (json& d : state["controllers"][0]["drives"])
                 if (d["deviceId"] == 8) d["state"] = "unconfigured-bad";
             run.writeState(state);
         }},
        {"-AdpEventLog -GetEvents -f events.txt -a0",
         "",
         {{"0x01040400", 3, 0, -1}},
         3,
         {"AdpEventLog failed\n"},
         nullptr},
    };
    for (const Row& row : rows) expectRow(row);
}

}  // namespace
