// -LDInfo and -LdPdInfo end to end: the real program against the simulated
// controller, its whole output and exit code against golden files, and the
// order in which a logical-drive selection is walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "LdListCliSupport.h"

namespace {

using ldlisttest::builtInMachine;
using ldlisttest::fixture;
using ldlisttest::framed;
using ldlisttest::golden;
using ldlisttest::linesWith;
using nlohmann::json;

// One run: the machine (a fixture name, "" for the built-in one), the
// arguments, the golden file of the whole output and the exit code.
struct Listing {
    const char* machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
};

void runListing(const Listing& c) {
    clitest::CliRun run;
    if (std::string(c.machine).size() > 0) run.writeState(fixture(c.machine));
    clitest::Result r = run.run(c.args);
    EXPECT_EQ(r.out, golden(c.golden, r.out)) << c.golden;
    EXPECT_EQ(r.exitCode, c.exitCode) << c.golden;
    EXPECT_EQ(r.err, "") << c.golden;
}

TEST(LdListCli, ListingsMatchTheGoldenFiles) {
    const std::vector<Listing> cases = {
        {"", {"-LDInfo", "-Lall", "-aALL"}, "builtin_ldinfo_all", 0},
        {"", {"-LDInfo", "-L1", "-a0"}, "builtin_ldinfo_l1", 0},
        {"", {"-LdPdInfo", "-aALL"}, "builtin_ldpdinfo", 0},
        // A list of numbers: the scanner writes its comma out as it goes (no
        // rule for options and values takes a comma), so the output starts
        // with it.
        {"", {"-LDInfo", "-L0,1", "-a0"}, "builtin_ldinfo_l0_1", 0},
        {"empty", {"-LDInfo", "-Lall", "-aALL"}, "empty_ldinfo_all", 0},
        {"empty", {"-LDInfo", "-L1", "-a0"}, "empty_ldinfo_l1", 1},
        {"empty", {"-LdPdInfo", "-aALL"}, "empty_ldpdinfo", 0},
        {"spanned", {"-LDInfo", "-Lall", "-aALL"}, "spanned_ldinfo_all", 0},
        {"spanned", {"-LDInfo", "-L1", "-a0"}, "spanned_ldinfo_l1", 0},
        {"spanned", {"-LdPdInfo", "-aALL"}, "spanned_ldpdinfo", 0},
        {"degraded", {"-LDInfo", "-Lall", "-aALL"}, "degraded_ldinfo_all", 0},
        {"degraded", {"-LDInfo", "-L1", "-a0"}, "degraded_ldinfo_l1", 0},
        {"degraded", {"-LdPdInfo", "-aALL"}, "degraded_ldpdinfo", 0},
    };
    for (const Listing& c : cases) runListing(c);
}

// The identification lines and the missing-drive lines of an -LDInfo run,
// in the order printed.
std::vector<std::string> walked(const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : ldlisttest::linesWith(out, "Virtual Drive")) {
        if (line.find("Virtual Drive: ") != std::string::npos || line.find("Does not Exist") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::string ld(int n) { return "Virtual Drive: " + std::to_string(n) + " (Target Id: " + std::to_string(n) + ")"; }

// The spanned fixture's logical drive 2 is an SSD-cache drive.
std::string cacheLd(int n) { return "Quicktier " + ld(n); }

std::string missing(int n) { return "Adapter 0: Virtual Drive " + std::to_string(n) + " Does not Exist."; }

// The spanned fixture lists its logical drives as 4, 1, 0, 2.
TEST(LdListCli, SelectionWalkOrderAndResult) {
    struct Walk {
        std::vector<std::string> args;
        std::vector<std::string> lines;
        int exitCode;
    };
    const std::vector<Walk> cases = {
        {{"-LDInfo", "-LALL", "-a0"}, {ld(0), ld(1), cacheLd(2), ld(4)}, 0},
        {{"-LDInfo", "-Lall", "-a0"}, {ld(0), ld(1), cacheLd(2), ld(4)}, 0},
        {{"-LDInfo", "-L4,1", "-a0"}, {ld(4), ld(1)}, 0},
        // A drive named twice is shown once.
        {{"-LDInfo", "-L1,1", "-a0"}, {ld(1)}, 0},
        {{"-LDInfo", "-L7", "-a0"}, {missing(7)}, 1},
        // A number that is not there fails the run wherever it stands.
        {{"-LDInfo", "-L7,0", "-a0"}, {missing(7), ld(0)}, 1},
        {{"-LDInfo", "-L0,7", "-a0"}, {ld(0), missing(7)}, 1},
        {{"-LDInfo", "-L3,4,5", "-a0"}, {missing(3), ld(4), missing(5)}, 1},
        {{"-LDInfo", "-L2", "-a0"}, {cacheLd(2)}, 0},
        // Every number the 8-bit target id holds reaches the walk.
        {{"-LDInfo", "-L100", "-a0"}, {missing(100)}, 1},
        {{"-LDInfo", "-L65,255,0", "-a0"}, {missing(65), missing(255), ld(0)}, 1},
    };
    clitest::CliRun run;
    run.writeState(fixture("spanned"));
    for (const Walk& c : cases) {
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(walked(r.out), c.lines) << c.args[1];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[1];
    }
}

// An adapter without logical drives: the header and the no-drive message,
// never a missing-drive message, whatever the selection. -LALL lists
// nothing and succeeds; a logical drive named by its number is not there,
// and the run fails as it does on an adapter with other logical drives.
TEST(LdListCli, AdapterWithoutLogicalDrives) {
    clitest::CliRun run;
    run.writeState(fixture("empty"));
    const std::string body = "\nAdapter 0 -- Virtual Drive Information:\nAdapter 0: No Virtual Drive Configured.\n";
    for (const char* selection : {"-LALL", "-L0", "-L5,6"}) {
        clitest::Result r = run.run({"-LDInfo", selection, "-a0"});
        const int exitCode = std::string(selection) == "-LALL" ? 0 : 1;
        // The command-line scanner echoes the commas of a number list.
        const std::string echoed = std::string(selection) == "-L5,6" ? "," : "";
        EXPECT_EQ(r.out, echoed + framed(body, exitCode)) << selection;
        EXPECT_EQ(r.exitCode, exitCode) << selection;
    }
}

// Numbers that do not fit a logical drive never wrap to another one: -L256
// is not drive 0, -L320 is not "all"; -L64 would silently mean every drive.
TEST(LdListCli, NumbersOutOfRangeAreRefused) {
    clitest::CliRun run;
    run.writeState(fixture("spanned"));
    for (const char* selection : {"-L256", "-L320", "-L64", "-L0,256"}) {
        clitest::Result r = run.run({"-LDInfo", selection, "-a0"});
        EXPECT_EQ(walked(r.out), std::vector<std::string>()) << selection;
        EXPECT_NE(r.out.find("Failed to parse command. Use -h option for usage.\n"), std::string::npos) << selection;
        EXPECT_EQ(r.exitCode, 1) << selection;
    }
}

// -LALL visits what the model holds even when the firmware's logical-drive
// list claims more.
TEST(LdListCli, AllDrivesNeverPastTheModelsList) {
    clitest::CliRun run;
    run.writeState(fixture("spanned"));
    run.injectCount("0x03010000", 9);
    clitest::Result r = run.run({"-LDInfo", "-LALL", "-a0"});
    EXPECT_EQ(walked(r.out), (std::vector<std::string>{ld(0), ld(1), cacheLd(2), ld(4)}));
    EXPECT_EQ(r.exitCode, 0);
}

TEST(LdListCli, CountFailureEndsTheCommand) {
    clitest::CliRun run;
    run.writeState(fixture("spanned"));
    run.injectStatus("0x03010000", 3);
    clitest::Result r = run.run({"-LDInfo", "-LALL", "-a0"});
    EXPECT_EQ(walked(r.out), std::vector<std::string>());
    EXPECT_EQ(linesWith(r.out, "Failed to get VD count on adapter 0."),
              std::vector<std::string>{"Failed to get VD count on adapter 0."});
    EXPECT_EQ(r.exitCode, 1);
}

// A member taken offline in the simulated state: the logical drive shows
// Degraded in -LDInfo and the member Offline in -LdPdInfo.
TEST(LdListCli, MemberTakenOfflineShowsDegradedDrive) {
    json state = builtInMachine();
    for (json& d : state["controllers"][0]["drives"]) {
        if (d["deviceId"] == 10) d["state"] = "offline";
    }
    clitest::CliRun run;
    run.writeState(state);
    clitest::Result info = run.run({"-LDInfo", "-L0", "-a0"});
    EXPECT_EQ(info.out, golden("member_offline_ldinfo", info.out));
    EXPECT_EQ(info.exitCode, 0);
    clitest::Result members = run.run({"-LdPdInfo", "-a0"});
    EXPECT_EQ(members.out, golden("member_offline_ldpdinfo", members.out));
    EXPECT_EQ(members.exitCode, 0);
}

// Reads that fail: without the configuration the model holds no
// logical-drive list (-LdPdInfo and -LDInfo, after its header, say that the
// configuration could not be read and end with the firmware's status);
// without a logical drive's records there is no description,
// which is reported as a failure of its own, not an empty block, and the
// listing goes on. The other cases exit 1.
TEST(LdListCli, FailedReadsEndWithTheirMessage) {
    struct Case {
        const char* opcode;
        std::vector<std::string> args;
        std::string body;
        int exitCode = 1;
    };
    const std::string header = "\nAdapter 0 -- Virtual Drive Information:\n";
    // The firmware's status 3 is the exit code after its description.
#if defined(BREVANT_SOLARIS)
    const std::string cfgUnread = header + "Adapter 0: The configuration could not be read.\n";
#else
    const std::string cfgUnread = header +
                                  "Adapter 0: The configuration could not be read.\n\nFW error description: "
                                  "\n The requested command has invalid arguments.  \n";
#endif
    const std::vector<Case> cases = {
        {"0x04010000", {"-LdPdInfo", "-a0"}, cfgUnread.substr(header.size()), 3},
        {"0x04010000", {"-LDInfo", "-LALL", "-a0"}, cfgUnread, 3},
        {"0x04010000", {"-LDInfo", "-L1", "-a0"}, cfgUnread, 3},
        {"0x03020000",
         {"-LDInfo", "-LALL", "-a0"},
         header + ld(0) + "\nFailed to get VD information\n\n" + ld(1) + "\nFailed to get VD information\n\n" +
             cacheLd(2) + "\nFailed to get VD information\n\n" + ld(4) + "\nFailed to get VD information\n\n"},
        {"0x03020000",
         {"-LdPdInfo", "-a0"},
         "Adapter #0\n\nNumber of Virtual Disks: 4\n" + ld(0) +
             "\nAdapter #0: Failed to Perform to get LD/PD information Operation.\n" + ld(1) +
             "\nAdapter #0: Failed to Perform to get LD/PD information Operation.\n" + cacheLd(2) +
             "\nAdapter #0: Failed to Perform to get LD/PD information Operation.\n" + ld(4) +
             "\nAdapter #0: Failed to Perform to get LD/PD information Operation.\n"},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(fixture("spanned"));
        run.injectStatus(c.opcode, 3);
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(r.out, framed(c.body, c.exitCode)) << c.opcode << " " << c.args[0];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.opcode << " " << c.args[0];
    }
}

// A logical drive that cannot be described (here: a RAID level the
// description knows no parity line for) is reported; the drives after it
// are still shown, so a monitoring script sees them, and the run fails.
TEST(LdListCli, AnUndescribedDriveDoesNotHideTheOthers) {
    json state = fixture("spanned");
    for (json& l : state["controllers"][0]["logicalDrives"]) {
        if (l["targetId"] == 1) l["raidLevel"] = 3;
    }
    clitest::CliRun run;
    run.writeState(state);
    const Listing cases[] = {
        {"", {"-LDInfo", "-LALL", "-a0"}, "undescribed_ldinfo_all", 1},
        {"", {"-LDInfo", "-L1,4", "-a0"}, "undescribed_ldinfo_l1_4", 1},
        {"", {"-LdPdInfo", "-a0"}, "undescribed_ldpdinfo", 1},
    };
    for (const Listing& c : cases) {
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(r.out, golden(c.golden, r.out)) << c.golden;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.golden;
    }
}

}  // namespace
