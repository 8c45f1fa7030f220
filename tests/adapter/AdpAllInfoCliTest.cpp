// -AdpAllInfo through the real program and the simulated controller: the
// whole page against golden files, and each firmware read failing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdapterCliSupport.h"
#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

// Two controllers that differ from the built-in one and from each other:
// the second has a 64-byte defaults record (no flag-word lines), a POST
// delay in its environment texts, other properties and no cluster flag.
nlohmann::json twoControllers() {
    nlohmann::json s = clitest::StateBuilder()
                           .controller(0)
                           .controller(1)
                           .set("productName", "Corvane Tessel 16e RAID")
                           .set("serialNo", "SV41209911")
                           .set("environment", nlohmann::json::array({"boardRev=B", "delaySOD=120", "x=1"}))
                           .set("properties", {{"rebuildRate", 60},
                                               {"coercionMode", 0},
                                               {"disableAutoRebuild", 1},
                                               {"defaultLdPSPolicy", 6},
                                               {"OnOffProperties", 0x2109}})
                           .set("mfcDefaults", {{"length", 64},
                                                {"writeBack", 2},
                                                {"readAhead", 0},
                                                {"stripeSize", 0},
                                                {"disablePowerSavings", 0x23},
                                                {"detectCMETimer", 45},
                                                {"allowUnCertifiedHDDs", 2},
                                                {"maxLdsPerArray", 1}})
                           .set("features", {{"clusterDisable", 0}, {"sasDisable", 1}})
                           .json();
    return s;
}

TEST(AdpAllInfo, BuiltInMachinePage) {
    for (const char* selection : {"-aALL", "-a0"}) {
        clitest::CliRun run;
        clitest::Result r = run.run({"-AdpAllInfo", selection});
        EXPECT_EQ(r.out, adptest::golden("allinfo-builtin.txt")) << selection;
        EXPECT_EQ(r.exitCode, 0) << selection;
    }
}

TEST(AdpAllInfo, TwoControllersPrintOnePageEach) {
    clitest::CliRun run;
    run.writeState(twoControllers());
    clitest::Result r = run.run({"-AdpAllInfo", "-aALL"});
    EXPECT_EQ(r.out, adptest::golden("allinfo-two.txt"));
    EXPECT_EQ(r.exitCode, 0);

    // An explicit list, and one adapter alone, print the same pages.
    r = run.run({"-AdpAllInfo", "-a1"});
    EXPECT_EQ(adptest::pageOf(r.out, 1), adptest::pageOf(adptest::golden("allinfo-two.txt"), 1));
    EXPECT_EQ(r.out.find("Adapter #0\n"), std::string::npos);
    r = run.run({"-AdpAllInfo", "-a0,1"});
    // The comma is no word of the line: the scanner echoes it.
    EXPECT_EQ(r.out, "," + adptest::golden("allinfo-two.txt"));
}

TEST(AdpAllInfo, FailedReads) {
    const std::string page = adptest::golden("allinfo-builtin.txt");
    const std::string pageBody = page.substr(0, page.rfind("\nExit Code: "));
    const std::string failed = "Adapter #0: Failed to Perform AdpAll information Operation.\n";
    struct Case {
        const char* opcode;
        std::string out;  // between the accepted line and the closing lines
        int result;
    };
    // The manufacturing data: the page is printed with it zeroed.
    std::string zeroedMfg = pageBody.substr(acceptedLine().size());
    auto replace = [&zeroedMfg](const std::string& from, const std::string& to) {
        std::size_t at = zeroedMfg.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        zeroedMfg.replace(at, from.size(), to);
    };
    replace("Serial No       : TS8I20260K\n", "Serial No       : \n");
    replace("Mfg. Date       : 06/17/25\n", "Mfg. Date       : 00/00/00\n");
    replace("Revision No     : 03A\n", "Revision No     : \n");
    const Case cases[] = {
        {"0x010E0301", failed + zeroedMfg, 0},
        {"0x010E0201", failed, 12},
        {"0x010C0100", "Adapter 0: The BIOS settings could not be read.\n", 12},
        {"0x01010000", failed, 12},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.injectStatus(c.opcode, 12, std::string(c.opcode) == "0x01010000" ? adptest::ownCtrlInfoRead() : 0);
        clitest::Result r = run.run({"-AdpAllInfo", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + c.out + adptest::failedEnd(12, c.result)) << c.opcode;
        EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, c.result)) << c.opcode;
    }
}

TEST(AdpAllInfo, OptionalReadsThatFailKeepThePage) {
    const std::string page = adptest::golden("allinfo-builtin.txt");
    const std::string body = page.substr(0, page.rfind("\nExit Code: "));
    struct Case {
        std::vector<const char*> opcodes;
        std::vector<std::pair<std::string, std::string>> changes;
        int result;
    };
    const Case cases[] = {
        // Without the environment texts the POST delay is the default.
        {{"0x010B0100"}, {}, 0},
        // The battery FRU needs the second manufacturing block.
        {{"0x010E0302"}, {{"Battery FRU     : TB2F0041\n", "Battery FRU     : N/A\n"}}, 0},
        // The clock alone failing still gives a printed page and 0.
        {{"0x01080101"},
         {{"Current Time                     : 0:0:0 12/24, 2026\n", "Current Time                     : Not Set\n"}},
         0},
        // Both failing: the page, and the clock's status as the result.
        {{"0x01080101", "0x010E0302"},
         {{"Battery FRU     : TB2F0041\n", "Battery FRU     : N/A\n"},
          {"Current Time                     : 0:0:0 12/24, 2026\n", "Current Time                     : Not Set\n"}},
         12},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        for (const char* op : c.opcodes) run.injectStatus(op, 12);
        std::string expected = body;
        for (const auto& change : c.changes) {
            std::size_t at = expected.find(change.first);
            ASSERT_NE(at, std::string::npos) << change.first;
            expected.replace(at, change.first.size(), change.second);
        }
        clitest::Result r = run.run({"-AdpAllInfo", "-a0"});
        EXPECT_EQ(r.out, expected + adptest::failedEnd(12, c.result)) << c.opcodes[0];
        EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, c.result)) << c.opcodes[0];
    }
}

TEST(AdpAllInfo, WithoutTheOemReplyTheClusterShowsDisabled) {
    clitest::CliRun run;
    run.writeState(
        clitest::StateBuilder().controller(0).set("features", {{"clusterDisable", 0}, {"sasDisable", 1}}).json());
    clitest::Result r = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(r.out.find("Cluster Disable                  : No\nSAS Disable                      : Yes\n"),
              std::string::npos);
    run.injectStatus("0x010E8481", 12, 2);  // the second read: the first is the common opening's
    r = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(r.out.find("Cluster Disable                  : Yes\nSAS Disable                      : No\n"),
              std::string::npos);
    EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, 0));
}

}  // namespace
