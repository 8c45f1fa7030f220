// The Linux-only commands -AdpGetPciInfo and -AdpSettings through the real
// program and the simulated controller.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CliHarness.h"

namespace {

const std::string kAccepted = "\r" + std::string(37, ' ') + "\n";

std::string exitLine(int code) {
    char text[32];
    std::snprintf(text, sizeof text, "\nExit Code: 0x%.2x\n", code);
    return text;
}

#ifdef BREVANT_LINUX

nlohmann::json settingsMachine(int oem) {
    return clitest::StateBuilder().controller(0).set("oem", oem).json();
}

TEST(LinuxCommands, PciInfoCannotComeFromTheLibrary) {
    // The library cannot tell the PCI location; -aALL ends at the first
    // failing controller.
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).controller(1).json());
    clitest::Result r = run.run({"-AdpGetPciInfo", "-aALL"});
    EXPECT_EQ(r.out, kAccepted + "Unable to get PCI Information : " + exitLine(0xff));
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
        const char* file;
        std::string expected;
        int exitCode;
    };
    const Case cases[] = {
        // A value out of range: nothing is written.
        {8, "-Read", "BACKGROUNDRATE = 101\n",
         kAccepted + "\nFailed to Program the Adapter because of invalid value of key: BACKGROUNDRATE.\n" + exitLine(3),
         3},
        // Only controllers of OEM code 8 take settings files.
        {0, "-Read", "BACKGROUNDRATE = 50\n", kAccepted + exitLine(1), 1},
        // Writing a settings file is refused.
        {8, "-Write", "BACKGROUNDRATE = 50\n", kAccepted + exitLine(1), 1},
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

TEST(LinuxCommands, MissingSettingsFile) {
    clitest::CliRun run;
    run.writeState(settingsMachine(8));
    clitest::Result r = run.run({"-AdpSettings", "-Read", "-f", run.path("absent.txt"), "-a0"});
    EXPECT_EQ(r.out, kAccepted + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

#else

TEST(LinuxCommands, NotRegisteredInTheSolarisBuild) {
    clitest::CliRun run;
    clitest::Result r = run.run({"-AdpGetPciInfo", "-aALL"});
    EXPECT_EQ(r.out, kAccepted + exitLine(1));
    EXPECT_EQ(r.exitCode, 1);
}

#endif

}  // namespace
