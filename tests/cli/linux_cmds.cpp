// The Linux-only commands -AdpGetPciInfo and -AdpSettings through the real
// program and the simulated controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

const std::string kAccepted = clitest::acceptedLine();

using clitest::exitLine;

#ifdef BREVANT_LINUX

nlohmann::json settingsMachine(int oem) { return clitest::StateBuilder().controller(0).set("oem", oem).json(); }

TEST(LinuxCommands, PciInfoCannotComeFromTheLibrary) {
    // The library cannot tell the PCI location; -aALL ends at the first
    // failing controller.
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).controller(1).json());
    clitest::Result r = run.run({"-AdpGetPciInfo", "-aALL"});
    EXPECT_EQ(r.out, kAccepted + "Unable to get PCI Information : " + exitLine(0xff));
    EXPECT_EQ(r.exitCode, 255);
}

TEST(LinuxCommands, PciInfoRunsEveryAdapterOfAnExplicitList) {
    // A failure on one adapter of -a0,1,2 does not stop the others; the
    // command's result is the first failure.
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).controller(1).controller(2).json());
    clitest::Result r = run.run({"-AdpGetPciInfo", "-a0,1,2"});
    const std::string failure = "Unable to get PCI Information : ";
    EXPECT_EQ(r.out, ",," + kAccepted + failure + failure + failure + exitLine(0xff));
    EXPECT_EQ(r.exitCode, 255);
}

TEST(LinuxCommands, SettingsFileProgramsTheDefaults) {
    clitest::CliRun run;
    run.writeState(settingsMachine(8));
    run.writeFile("settings.txt", "# board settings\nBACKGROUNDRATE = 55\nFOO = 1\nALARMDISABLE = 1\n");
    run.enableJournal();
    clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
    EXPECT_EQ(r.out, kAccepted + "\nInvalid Key: FOO\n" + exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> ops = run.journalOpcodes();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back(), "0x010E0202");
    // The controller keeps what was programmed.
    const nlohmann::json state = run.state();
    const nlohmann::json& defaults = state["controllers"][0]["mfcDefaults"];
    EXPECT_EQ(defaults["backgroundRate"], 55);
    EXPECT_EQ(defaults["alarmDisable"], 1);
}

TEST(LinuxCommands, SettingsRefusals) {
    struct Case {
        int oem;
        const char* direction;
        std::string file;
        std::string expected;
        int exitCode;
    };
    const Case cases[] = {
        // A value out of range: nothing is written.
        {8, "-Read", "BACKGROUNDRATE = 101\n",
         kAccepted + "\nFailed to Program the Adapter because of invalid value of key: BACKGROUNDRATE.\n" + exitLine(3),
         3},
        // A line longer than 254 characters: its value is cut short, so it
        // is an invalid value, and the lines after it are not programmed.
        {8, "-Read", "FLUSHTIME = 4" + std::string(260, ' ') + "ALARMDISABLE = 1\nWRITEBACK = 0\n",
         kAccepted + "\nFailed to Program the Adapter because of invalid value of key: FLUSHTIME.\n" + exitLine(3), 3},
        // Such a line without a key is named by its number and its start.
        {8, "-Read", "WRITEBACK = 0\n=" + std::string(300, 'x') + "\n",
         kAccepted +
             "\nFailed to Program the Adapter because line 2 has no key and is longer than 254 characters; it starts: "
             "=xxxxxxxxxxxxxxxxxxx\n" +
             exitLine(3),
         3},
        // Only controllers of OEM code 8 take settings files; the refusal
        // says so.
        {0, "-Read", "BACKGROUNDRATE = 50\n",
         kAccepted + "Adapter 0: -AdpSettings is not offered on this controller.\n" + exitLine(1), 1},
        // Writing a settings file is refused.
        {8, "-Write", "BACKGROUNDRATE = 50\n",
         kAccepted + "Adapter 0: -AdpSettings -Write is not offered; -Read is.\n" + exitLine(1), 1},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(settingsMachine(c.oem));
        run.writeFile("settings.txt", c.file);
        run.enableJournal();
        clitest::Result r = run.run({"-AdpSettings", c.direction, "-f", run.path("settings.txt"), "-a0"});
        EXPECT_EQ(r.out, c.expected) << c.file;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.file;
        for (const std::string& op : run.journalOpcodes()) EXPECT_NE(op, "0x010E0202") << c.file;
    }
}

TEST(LinuxCommands, SettingsFileEffects) {
    struct Case {
        const char* what;
        nlohmann::json defaults;  // what the controller reports before the run
        std::string file;
        std::string expected;
        const char* field;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"SAS address, most significant pair first", nlohmann::json::object(), "SASADDRESS = 11:22:33:44:55:66:77:88\n",
         kAccepted + exitLine(0), "sasAddr", 0x1122334455667788ull},
        {"flag-word key of a long record", nlohmann::json::object(), "ENABLEPI = 1\nBREAKMIRRORRAIDSUPPORT = 6\n",
         kAccepted + exitLine(0), "flags", (1u << 5) | (2u << 2)},
        {"flag-word key of a 64-byte record",
         {{"length", 64}},
         "ENABLEPI = 1\nWRITEBACK = 2\n",
         kAccepted + "\nInvalid Key: ENABLEPI\n" + exitLine(0),
         "writeBack",
         2},
        {"spin-down time 0 keeps the controller's", nlohmann::json::object(), "SPINDOWNTIME = 0\n",
         kAccepted + exitLine(0), "spinDownTime", 30},
        {"spin-down time at its top", nlohmann::json::object(), "SPINDOWNTIME = 65535\n", kAccepted + exitLine(0),
         "spinDownTime", 65535},
        {"OEM is printed back", nlohmann::json::object(), "oem = 8\n", kAccepted + "OEM = 8\n" + exitLine(0),
         "writeBack", 1},
        {"a line of the longest length", nlohmann::json::object(),
         "WRITEBACK = 2 #" + std::string(254 - 15, '-') + "\r\n", kAccepted + exitLine(0), "writeBack", 2},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(clitest::StateBuilder().controller(0).set("oem", 8).set("mfcDefaults", c.defaults).json());
        run.writeFile("settings.txt", c.file);
        clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
        EXPECT_EQ(r.out, c.expected) << c.what;
        EXPECT_EQ(r.exitCode, 0) << c.what;
        const nlohmann::json state = run.state();
        EXPECT_EQ(state["controllers"][0]["mfcDefaults"].value(c.field, std::uint64_t{0}), c.value) << c.what;
    }
}

TEST(LinuxCommands, SettingsFirmwareFailures) {
    struct Case {
        const char* opcode;
        std::uint32_t status;
        std::string expected;
    };
    const Case cases[] = {
        // Reading the current defaults.
        {"0x010E0201", 12,
         kAccepted +
             "\nFailed to get current setting on the adapter\n"
             "\nFW error description: "
             "\n The requested command cannot be completed, as the specified device does not exist.  \n" +
             exitLine(12)},
        // Writing the record back: no key is at fault.
        {"0x010E0202", 33,
         kAccepted +
             "\nFailed to Program the Adapter because of invalid value of key: .\n"
             "\nFW error description: "
             "\n Manufacturing data could not be written due to a hardware error.  \n" +
             exitLine(33)},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(settingsMachine(8));
        run.injectStatus(c.opcode, c.status);
        run.writeFile("settings.txt", "WRITEBACK = 2\n");
        clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"});
        EXPECT_EQ(r.out, c.expected) << c.opcode;
        EXPECT_EQ(r.exitCode, static_cast<int>(c.status)) << c.opcode;
    }
}

TEST(LinuxCommands, LogFileNamesTheApplicationLog) {
    clitest::CliRun run;
    run.writeState(settingsMachine(8));
    run.writeFile("settings.txt", "FOO = 1\n");
    clitest::Result r =
        run.run({"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0", "-LogFile", "app.log"});
    EXPECT_EQ(r.out, kAccepted + "\nInvalid Key: FOO\n" + exitLine(0));
    ASSERT_TRUE(run.fileExists("app.log"));
    EXPECT_NE(run.readFile("app.log").find("invalid key"), std::string::npos);
    EXPECT_FALSE(run.fileExists("Verbix.log"));
}

TEST(LinuxCommands, FileNameWithABlankFallsApart) {
    // The command line carries no quoting: "my file.txt" reaches the scanner
    // as two words, and the second is not a place for a word.
    clitest::CliRun run;
    run.writeState(settingsMachine(8));
    run.writeFile("my file.txt", "WRITEBACK = 2\n");
    clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", "my file.txt", "-a0"});
    EXPECT_EQ(r.out, "\rInvalid input at or near token file" + std::string(43, ' ') + "\n" + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(LinuxCommands, MissingSettingsFile) {
    clitest::CliRun run;
    run.writeState(settingsMachine(8));
    clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("absent.txt"), "-a0"});
    EXPECT_EQ(r.out, kAccepted + "Adapter 0: The settings file " + run.path("absent.txt") + " does not exist.\n" +
                         exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

#else

TEST(LinuxCommands, NotRegisteredInTheSolarisBuild) {
    // Both command words are known to the grammar but have no parser here.
    clitest::CliRun run;
    run.writeFile("settings.txt", "WRITEBACK = 2\n");
    const std::vector<std::vector<std::string> > lines = {
        {"-AdpGetPciInfo", "-aALL"},
        {"-AdpSettings", "-Read", "-f", run.path("settings.txt"), "-a0"},
    };
    for (const std::vector<std::string>& line : lines) {
        clitest::Result r = run.run(line);
        EXPECT_EQ(r.out, kAccepted + exitLine(1)) << line[0];
        EXPECT_EQ(r.exitCode, 1) << line[0];
    }
}

#endif

}  // namespace
