// The small adapter commands that read or write one firmware block, through
// the real program and the simulated controller: the controller clock, the
// BIOS settings, the PCI Express link speed and the direct drive mapping.
// Each change must be what the next run reads; each failure gives its
// message and leaves the controller as it was. Last, the commands that write
// back a whole block they read, when the read came back short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdapterCliSupport.h"
#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

const std::string kParseFailed = "Failed to parse command. Use -h option for usage.\n";

bool sent(const clitest::CliRun& run, const std::string& opcode) {
    for (const std::string& op : run.journalOpcodes()) {
        if (op == opcode) return true;
    }
    return false;
}

// ---- -AdpGetTime / -AdpSetTime ------------------------------------------

TEST(AdpTime, GetShowsTheControllerClock) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).controller(1).set("fwTime", 410000000).json());
    clitest::Result r = run.run({"-AdpGetTime", "-aALL"});
    EXPECT_EQ(r.out, acceptedLine() + "\nAdapter 0:\n    Date: 12/24/2026\n    Time: 00:00:00\n" +
                         "\nAdapter 1:\n    Date: 12/28/2012\n    Time: 08:53:20\n" + exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
}

TEST(AdpTime, SetTimeIsKept) {
    // The built-in controller's clock stands: the next run reads exactly
    // what was set.
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpSetTime", "20121224", "10:11:12", "-a0"});
    EXPECT_EQ(r.out, "::" + acceptedLine() + "New date/time is set on Adapter 0\n" + exitLine(0));
    r = run.run({"-AdpGetTime", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "\nAdapter 0:\n    Date: 12/24/2012\n    Time: 10:11:12\n" + exitLine(0));
}

TEST(AdpTime, SetTimeRunsOnWithARunningClock) {
    // Date and time in either order; the next run reads the clock that was
    // set, moved on by the time since.
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"-AdpSetTime", "20120229", "23:59:58", "-a0"},
          std::vector<std::string>{"-AdpSetTime", "23:59:58", "20120229", "-a0"}}) {
        clitest::CliRun run;
        run.writeState(clitest::StateBuilder().controller(0).set("clockRuns", true).json());
        clitest::Result r = run.run(line);
        // The colons of the time are no words of the command line: the
        // scanner echoes them.
        EXPECT_EQ(r.out, "::" + acceptedLine() + "New date/time is set on Adapter 0\n" + exitLine(0));
        EXPECT_EQ(r.exitCode, 0);
        r = run.run({"-AdpGetTime", "-a0"});
        const std::string head = acceptedLine() + "\nAdapter 0:\n    Date: ";
        ASSERT_EQ(r.out.compare(0, head.size(), head), 0) << r.out;
        const std::string rest = r.out.substr(head.size());
        // Two seconds before midnight, read back a moment later.
        EXPECT_TRUE(rest.rfind("02/29/2012\n    Time: 23:59:5", 0) == 0 ||
                    rest.rfind("03/01/2012\n    Time: 00:00:0", 0) == 0)
            << rest;
    }
}

TEST(AdpTime, RefusedDatesAndTimesSendNothing) {
    const std::vector<std::vector<std::string>> lines = {
        {"-AdpSetTime", "20110229", "10:00:00", "-a0"},  // 2011 is no leap year
        {"-AdpSetTime", "20120230", "10:00:00", "-a0"},
        {"-AdpSetTime", "20121131", "10:00:00", "-a0"},  // November has 30 days
        {"-AdpSetTime", "20121200", "10:00:00", "-a0"},
        {"-AdpSetTime", "20120015", "10:00:00", "-a0"},
        {"-AdpSetTime", "20121224", "24:00:00", "-a0"},  // 24 is taken as a second date
        {"-AdpSetTime", "20121224", "10:60:00", "-a0"},
        {"-AdpSetTime", "20121224", "10:00:60", "-a0"},
        {"-AdpSetTime", "20121224", "-a0"},
        {"-AdpSetTime", "10:00:00", "-a0"},
        {"-AdpSetTime", "6553601010", "10:00:00", "-a0"},  // a year beyond 16 bits is not cut
    };
    for (const auto& line : lines) {
        clitest::CliRun run;
        run.enableJournal();
        clitest::Result r = run.run(line);
        // Refused by the parser, or (a missing item) by the grammar.
        EXPECT_TRUE(r.out.find(kParseFailed) != std::string::npos ||
                    r.out.find("Invalid input at or near token") != std::string::npos)
            << line[1] << ": " << r.out;
        EXPECT_EQ(r.exitCode, 1) << line[1];
        EXPECT_FALSE(sent(run, "0x01080102")) << line[1];
    }
}

TEST(AdpTime, FirmwareFailures) {
    {
        clitest::CliRun run;
        run.injectStatus("0x01080101", 12);
        clitest::Result r = run.run({"-AdpGetTime", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Failed to get data on Adapter 0\n" + adptest::failedEnd(12, 12));
        EXPECT_EQ(r.exitCode, 12);
    }
    {
        clitest::CliRun run;
        run.injectStatus("0x01080102", 3);
        const nlohmann::json before = adptest::controllers(run);
        clitest::Result r = run.run({"-AdpSetTime", "20121224", "10:11:12", "-a0"});
        EXPECT_EQ(r.out, "::" + acceptedLine() + "Failed to Set data on Adapter 0\n" + adptest::failedEnd(3, 3));
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(adptest::controllers(run), before);
    }
}

// ---- -AdpBIOS ------------------------------------------------------------

std::string biosDisplay(const std::string& state, const std::string& onError, const std::string& autoSelect) {
    std::string out = "BIOS on Adapter 0 is " + state + ".\n";
    if (!onError.empty()) out += "    BIOS will " + onError + " error.\n";
    return out + "Auto select Boot on Adapter 0 is " + autoSelect + ".\n";
}

TEST(AdpBios, ChangesLastIntoTheNextRun) {
    struct Step {
        const char* action;
        std::string out;
        std::string display;  // what -Dsply prints afterwards
    };
    const Step steps[] = {
        {"-Dsply", biosDisplay("Enabled", "Bypass", "Disabled"), biosDisplay("Enabled", "Bypass", "Disabled")},
        {"-Enbl", "BIOS is Already Enabled on Adapter 0.\n", biosDisplay("Enabled", "Bypass", "Disabled")},
        {"-Dsbl", "BIOS is Disabled on Adapter 0.\n", biosDisplay("Disabled", "Bypass", "Disabled")},
        {"-Dsbl", "BIOS is Already Disabled on Adapter 0.\n", biosDisplay("Disabled", "Bypass", "Disabled")},
        {"-SOE", "BIOS is set to Stop On Error on Adapter 0.\n", biosDisplay("Disabled", "Stop on", "Disabled")},
        {"-SOE", "BIOS is Already Stop On Error on Adapter 0.\n", biosDisplay("Disabled", "Stop on", "Disabled")},
        {"-BE", "BIOS is set to Bypass Error on Adapter 0.\n", biosDisplay("Disabled", "Bypass", "Disabled")},
        {"-EnblAutoSelectBootLd", "Auto Select Boot is Enabled on Adapter 0.\n",
         biosDisplay("Disabled", "Bypass", "Enabled")},
        {"-EnblAutoSelectBootLd", "Auto select Boot is already Enabled on Adapter 0.\n",
         biosDisplay("Disabled", "Bypass", "Enabled")},
        {"-DsblAutoSelectBootLd", "Auto Select Boot is Disabled on Adapter 0.\n",
         biosDisplay("Disabled", "Bypass", "Disabled")},
        {"-Enbl", "BIOS is Enabled on Adapter 0.\n", biosDisplay("Enabled", "Bypass", "Disabled")},
    };
    clitest::CliRun run;
    for (const Step& s : steps) {
        clitest::Result r = run.run({"-AdpBIOS", s.action, "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + s.out + exitLine(0)) << s.action;
        EXPECT_EQ(r.exitCode, 0) << s.action;
        r = run.run({"-AdpBIOS", "-Dsply", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + s.display + exitLine(0)) << s.action;
    }
}

TEST(AdpBios, AlreadySetWritesNothing) {
    clitest::CliRun run;
    run.enableJournal();
    clitest::Result r = run.run({"-AdpBIOS", "-Enbl", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "BIOS is Already Enabled on Adapter 0.\n" + exitLine(0));
    EXPECT_FALSE(sent(run, "0x010C0200"));
}

TEST(AdpBios, StoredValuesOutsideTheKnownOnes) {
    // A doNotExpose of 2 is not "already disabled"; an error reaction the
    // program does not know prints no error line.
    clitest::CliRun run;
    run.writeState(
        clitest::StateBuilder().controller(0).set("bios", {{"doNotExpose", 2}, {"continueOnError", 7}}).json());
    clitest::Result r = run.run({"-AdpBIOS", "-Dsply", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + biosDisplay("Disabled", "", "Disabled") + exitLine(0));
    r = run.run({"-AdpBIOS", "-Dsbl", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "BIOS is Disabled on Adapter 0.\n" + exitLine(0));
    EXPECT_EQ(run.state()["controllers"][0]["bios"].value("doNotExpose", 0u), 1u);
}

TEST(AdpBios, HeadlessActionsNeedHeadlessMode) {
    // Without headless mode: -1 and no message, nothing written.
    {
        clitest::CliRun run;
        run.enableJournal();
        for (const char* action : {"-HCOE", "-HSM"}) {
            clitest::Result r = run.run({"-AdpBIOS", action, "-aALL"});
            EXPECT_EQ(r.out, acceptedLine() + exitLine(1)) << action;
            EXPECT_EQ(r.exitCode, 1) << action;
        }
        EXPECT_FALSE(sent(run, "0x010C0200"));
    }
    {
        clitest::CliRun run;
        // Bit 18 of the second operations word: headless mode.
        run.writeState(clitest::StateBuilder().controller(0).set("extraAdapterOperations2", 1u << 18).json());
        clitest::Result r = run.run({"-AdpBIOS", "-HSM", "-aALL"});
        EXPECT_EQ(r.out, acceptedLine() + "BIOS is set to Safe Mode on Adapter 0.\n" + exitLine(0));
        r = run.run({"-AdpBIOS", "-HCOE", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "BIOS is set to Ignore Error on Adapter 0.\n" + exitLine(0));
        r = run.run({"-AdpBIOS", "-Dsply", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + biosDisplay("Enabled", "Ignore", "Disabled") + exitLine(0));
    }
}

// A reply that carries none of the block, or only part of it, is no block a
// controller sends (its bytes do not sum to 0): the command fails and
// nothing is written back.
TEST(AdpBios, AReplyWithoutItsDataIsNotTakenForABlock) {
    for (std::uint32_t withheld : {64u, 32u}) {
        for (const char* action : {"-Dsply", "-Dsbl", "-SOE", "-EnblAutoSelectBootLd"}) {
            clitest::CliRun run;
            run.injectShort("0x010C0100", withheld);
            run.enableJournal();
            const nlohmann::json before = adptest::controllers(run);
            clitest::Result r = run.run({"-AdpBIOS", action, "-a0"});
            EXPECT_EQ(r.out, acceptedLine() + "Failed to get data on Adapter 0\n" + exitLine(1))
                << action << " " << withheld;
            EXPECT_EQ(r.exitCode, 1) << action;
            EXPECT_FALSE(sent(run, "0x010C0200")) << action;
            EXPECT_EQ(adptest::controllers(run), before) << action;
        }
    }
}

TEST(AdpBios, FirmwareFailures) {
    {
        clitest::CliRun run;
        run.injectStatus("0x01010000", 12, adptest::ownCtrlInfoRead());
        clitest::Result r = run.run({"-AdpBIOS", "-Dsply", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Adapter #0: Failed to Perform AdpAll information Operation.\n" +
                             adptest::failedEnd(12, 12));
    }
    {
        clitest::CliRun run;
        run.injectStatus("0x010C0100", 12);
        clitest::Result r = run.run({"-AdpBIOS", "-Dsply", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Failed to get data on Adapter 0\n" + adptest::failedEnd(12, -1));
        EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, -1));
    }
    struct Case {
        const char* action;
        std::string line;
    };
    const Case cases[] = {
        {"-Dsbl", "Failed to Disable BIOS on Adapter 0.\n"},
        {"-SOE", "Failed to set BIOS to Stop On Error on Adapter 0.\n"},
        {"-EnblAutoSelectBootLd", "Failed to Enable Auto select Boot on Adapter 0.\n"},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.injectStatus("0x010C0200", 12);
        const nlohmann::json before = adptest::controllers(run);
        clitest::Result r = run.run({"-AdpBIOS", c.action, "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + c.line + adptest::failedEnd(12, -1)) << c.action;
        EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, -1)) << c.action;
        EXPECT_EQ(adptest::controllers(run), before) << c.action;
    }
}

TEST(AdpBios, TwoActionsAreRefused) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpBIOS", "-Enbl", "-Dsbl", "-a0"});
    EXPECT_NE(r.out.find("Invalid input at or near token"), std::string::npos) << r.out;
    EXPECT_EQ(r.exitCode, 1);
}

// ---- -PciSetLinkSpeed ----------------------------------------------------

TEST(PciLinkSpeed, ChangeNeedsARebootAndShowsOnlyAfterIt) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-PciSetLinkSpeed", "2", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Please reboot the system for the changes to take effect\n" +
                         adptest::failedEnd(89, 89));
    EXPECT_EQ(r.exitCode, 89);
    // The controller keeps the new speed for its restart; until then the
    // link runs, and shows, at the old one.
    EXPECT_EQ(run.state()["controllers"][0]["pendingPciLinkSpeed"], 2);
    r = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(r.out.find("Link Speed \t     : 3 \n"), std::string::npos);
    run.enableJournal();
    r = run.run({"-PciSetLinkSpeed", "2", "-a0"});
    EXPECT_EQ(r.exitCode, 89) << "still waiting for the restart";
    EXPECT_TRUE(sent(run, "0x010E0103"));

    // Restarted: the speed now in use, for which nothing is sent (it says
    // so), and 0.
    nlohmann::json state = run.state();
    state["controllers"][0]["pciLinkSpeed"] = 2;
    state["controllers"][0].erase("pendingPciLinkSpeed");
    run.writeState(state);
    r = run.run({"-AdpAllInfo", "-a0"});
    EXPECT_NE(r.out.find("Link Speed \t     : 2 \n"), std::string::npos);
    run.writeFile("state.json.journal", "");
    r = run.run({"-PciSetLinkSpeed", "2", "-a0"});
    EXPECT_EQ(r.out,
              acceptedLine() + "Adapter 0: The PCI link speed is 2 already; nothing was changed.\n" + exitLine(0));
    EXPECT_FALSE(sent(run, "0x010E0103"));
}

TEST(PciLinkSpeed, Refusals) {
    struct Case {
        const char* speed;
        nlohmann::json controller;
        std::string out;
        int exitCode;
    };
    const Case cases[] = {
        // Above the controller's maximum (3): result 1, and why.
        {"4", nlohmann::json::object(),
         acceptedLine() + "Adapter 0: PCI link speed 4 is above the controller's highest, 3.\n" + exitLine(1), 1},
        // A controller that cannot set its speed refuses every request.
        {"1",
         {{"maxPciLinkSpeed", 0}},
         acceptedLine() + "Adapter 0: The PCI link speed cannot be set on this controller.\n" + exitLine(1),
         1},
        // Numbers that do not fit the speed's byte, and 0, are refused.
        {"258", nlohmann::json::object(),
         acceptedLine() + "Invalid value 258 for -PciSetLinkSpeed! Valid values are 1 ~ 255.\n" + kParseFailed +
             exitLine(1),
         1},
        {"0", nlohmann::json::object(),
         acceptedLine() + "Invalid value 0 for -PciSetLinkSpeed! Valid values are 1 ~ 255.\n" + kParseFailed +
             exitLine(1),
         1},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        nlohmann::json state = clitest::StateBuilder().controller(0).json();
        for (auto it = c.controller.begin(); it != c.controller.end(); ++it)
            state["controllers"][0][it.key()] = it.value();
        run.writeState(state);
        run.enableJournal();
        clitest::Result r = run.run({"-PciSetLinkSpeed", c.speed, "-a0"});
        EXPECT_EQ(r.out, c.out) << c.speed;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.speed;
        EXPECT_FALSE(sent(run, "0x010E0103")) << c.speed;
    }
}

TEST(PciLinkSpeed, FirmwareFailures) {
    {
        clitest::CliRun run;
        run.injectStatus("0x01010000", 12, adptest::ownCtrlInfoRead());
        clitest::Result r = run.run({"-PciSetLinkSpeed", "2", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Adapter 0: The controller information could not be read.\n" +
                             adptest::failedEnd(12, 12));
    }
    {
        clitest::CliRun run;
        run.injectStatus("0x010E0103", 3);
        const nlohmann::json before = adptest::controllers(run);
        clitest::Result r = run.run({"-PciSetLinkSpeed", "2", "-a0"});
        EXPECT_EQ(r.out,
                  acceptedLine() + "Adapter 0: Failed to set the PCI link speed to 2.\n" + adptest::failedEnd(3, 3));
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_EQ(adptest::controllers(run), before);
    }
}

// ---- -DirectPdMapping ----------------------------------------------------

TEST(DirectPdMapping, ChangesLastIntoTheNextRun) {
    const std::string setLines = "Adapter 0: Direct Pd Mapping is Set Successfully. \nThis change requires reboot.\n";
    struct Step {
        const char* option;
        std::string out;
    };
    const Step steps[] = {
        {"-Dsply", "Adapter 0: Direct Pd Mapping is: Disabled \n"},
        {"-Enbl", setLines},
        {"-Dsply", "Adapter 0: Direct Pd Mapping is: Enabled \n"},
        {"-Enbl", setLines},  // written again even when already set
        {"-Dsbl", setLines},
        {"-Dsply", "Adapter 0: Direct Pd Mapping is: Disabled \n"},
    };
    clitest::CliRun run;
    for (const Step& s : steps) {
        clitest::Result r = run.run({"-DirectPdMapping", s.option, "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + s.out + exitLine(0)) << s.option;
    }
    // Only byte 31 changed: the rest of the defaults is as the controller had it.
    EXPECT_EQ(run.state()["controllers"][0]["mfcDefaults"].value("directPdMapping", 9u), 0u);
}

TEST(DirectPdMapping, AnyNonZeroByteShowsEnabled) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).set("mfcDefaults", {{"directPdMapping", 2}}).json());
    clitest::Result r = run.run({"-DirectPdMapping", "-Dsply", "-a0"});
    EXPECT_EQ(r.out, acceptedLine() + "Adapter 0: Direct Pd Mapping is: Enabled \n" + exitLine(0));
}

TEST(DirectPdMapping, WithoutSubOptionNothingIsWritten) {
    clitest::CliRun run;
    run.enableJournal();
    clitest::Result r = run.run({"-DirectPdMapping", "-a0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(sent(run, "0x010E0202"));
}

TEST(DirectPdMapping, FirmwareFailures) {
    {
        clitest::CliRun run;
        run.injectStatus("0x010E0201", 12);
        clitest::Result r = run.run({"-DirectPdMapping", "-Dsply", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Failed to get data on Adapter 0\n" + adptest::failedEnd(12, -1));
    }
    {
        clitest::CliRun run;
        run.injectStatus("0x010E0202", 12);
        const nlohmann::json before = adptest::controllers(run);
        clitest::Result r = run.run({"-DirectPdMapping", "-Enbl", "-a0"});
        EXPECT_EQ(r.out, acceptedLine() + "Failed to Set data on Adapter 0\n" + adptest::failedEnd(12, -1));
        EXPECT_EQ(r.exitCode, adptest::failedExitCode(12, -1));
        EXPECT_EQ(adptest::controllers(run), before);
    }
}

// ---- Blocks read short are not written back -----------------------------

// A reply does not say how much of it came back. The commands that change
// one field of a block and write the whole block back refuse one that came
// back short (the manufacturing defaults no longer report their length; the
// properties no longer agree with the copy in the controller information),
// with their message, rather than write zeros over the rest of it.
TEST(ShortBlocks, AreNotWrittenBack) {
    struct Case {
        std::vector<std::string> line;
        const char* read;
        unsigned shortBy;
        const char* write;
        std::string out;
    };
    const Case cases[] = {
#ifdef BREVANT_LINUX
        {{"-AdpSettings", "-Read", "-f", "settings.txt", "-a0"},
         "0x010E0201",
         36,
         "0x010E0202",
         "\nFailed to get current setting on the adapter\n"},
#endif
        {{"-DirectPdMapping", "-Enbl", "-a0"}, "0x010E0201", 36, "0x010E0202", "Failed to get data on Adapter 0\n"},
        {{"-AdpSetProp", "RebuildRate", "60", "-a0"},
         "0x01020100",
         32,
         "0x01020200",
         "Adapter 0: Failed to Set Adapter Properties.\n"},
        {{"-AdpAutoRbld", "-Dsbl", "-a0"}, "0x01020100", 32, "0x01020200", "Failed to Set data on Adapter 0\n"},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        nlohmann::json machine = run.state();
        machine["controllers"][0]["oem"] = 8;  // takes settings files
        run.writeState(machine);
        run.writeFile("settings.txt", "BACKGROUNDRATE = 40\n");
        run.injectShort(c.read, c.shortBy);
        run.enableJournal();
        const nlohmann::json before = adptest::controllers(run);
        clitest::Result r = run.run(c.line);
        EXPECT_EQ(r.out, acceptedLine() + c.out + exitLine(1)) << c.line[0];
        EXPECT_EQ(r.exitCode, 1) << c.line[0];
        EXPECT_FALSE(sent(run, c.write)) << c.line[0];
        EXPECT_EQ(adptest::controllers(run), before) << c.line[0];
    }
}

// The same commands with the blocks whole.
TEST(ShortBlocks, WholeBlocksAreWrittenBack) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).set("oem", 8).json());
    EXPECT_EQ(run.run({"-DirectPdMapping", "-Enbl", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-AdpSetProp", "RebuildRate", "60", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-AdpAutoRbld", "-Dsbl", "-a0"}).exitCode, 0);
    const nlohmann::json c = adptest::controllers(run)[0];
    EXPECT_EQ(c["mfcDefaults"].value("directPdMapping", 0u), 1u);
    EXPECT_EQ(c["properties"].value("rebuildRate", 0u), 60u);
    EXPECT_EQ(c["properties"].value("disableAutoRebuild", 0u), 1u);
}

}  // namespace
