// Typed numbers that no field can take as typed: a number a dropped "-"
// stood right before (the scanner echoes the "-" and keeps the digits, so
// -SetDelay -1 would set 1), and a number beyond its firmware field (300
// in a byte would be 44). Each line is refused at parse with one message
// naming the value, its option and what is valid, before the parse
// failure; nothing reaches the controller and nothing changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using clitest::acceptedLine;
using clitest::exitLine;

const char kParseFailed[] = "Failed to parse command. Use -h option for usage.\n";

struct Case {
    const char* line;
    // What the scanner echoes before the accepted line.
    const char* echoed;
    const char* message;
};

std::string refusal(const Case& c) { return c.echoed + acceptedLine() + c.message + kParseFailed + exitLine(1); }

void expectRefused(const Case& c) {
    SCOPED_TRACE(c.line);
    clitest::CliRun run;
    run.enableJournal();
    const std::string before = run.state().dump();
    const clitest::Result r = run.run(clitest::splitArgs(c.line));
    EXPECT_EQ(r.out, refusal(c));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(run.journalOpcodes(), std::vector<std::string>{}) << "nothing is sent to the controller";
    EXPECT_EQ(run.state().dump(), before);
    EXPECT_FALSE(run.fileExists("ev.txt"));
}

TEST(NumberRefusals, ANumberTypedNegativeIsRefused) {
    const Case cases[] = {
        {"-AdpPR -SetDelay -1 -a0", "-", "Invalid value -1 for -SetDelay! Negative values are not allowed.\n"},
        {"-AdpPR -MaxConcurrentPD -4 -a0", "-",
         "Invalid value -4 for -MaxConcurrentPD! Negative values are not allowed.\n"},
        {"-CfgLdAdd -r0[252:6] -sz-5 -a0", "-", "Invalid value -5 for -sz! Negative values are not allowed.\n"},
        {"-CfgLdAdd -r0[252:6] -sz -1.5 GB -a0", "- ",
         "Invalid value -1.5 for -sz! Negative values are not allowed.\n"},
        {"-AdpFwFlash -f fw.rom -FWTYPE -1 -a0", "-",
         "Invalid value -1 for -FWTYPE! Negative values are not allowed.\n"},
        {"-AdpEventLog -GetLatest -5 -f ev.txt -a0", "-",
         "Invalid value -5 for -GetLatest! Negative values are not allowed.\n"},
        {"-PerfMon -Start -Interval -5 -a0", "-", "Invalid value -5 for -Interval! Negative values are not allowed.\n"},
        {"-CfgAllFreeDrv -r5 -HspCount -1 -a0", "-",
         "Invalid value -1 for -HspCount! Negative values are not allowed.\n"},
        {"-AdpAEC -Filter 6 -Group -1 -a0", "-", "Invalid value -1 for -Group! Negative values are not allowed.\n"},
        {"-AdpDiag -30 -a0", "-", "Invalid value -30 for -AdpDiag! Negative values are not allowed.\n"},
        {"-AdpBbuCmd -GetGGEEPData offset 0x10 NumBytes -2 -a0", "-",
         "Invalid value -2 for NumBytes! Negative values are not allowed.\n"},
        {"-AdpSetTime 20261224 00:-30:00 -a0",
         ":-:", "Invalid value -30 for -AdpSetTime! Negative values are not allowed.\n"},
        {"-PDList -a-1", "-", "Invalid value -1 for -a! Negative values are not allowed.\n"},
        // A blank between the sign and the digits leaves it a sign.
        {"-AdpPR -SetDelay - 1 -a0", "- ", "Invalid value -1 for -SetDelay! Negative values are not allowed.\n"},
    };
    for (const Case& c : cases) expectRefused(c);
}

TEST(NumberRefusals, ANumberBeyondItsFieldIsRefusedWithItsRange) {
    const Case cases[] = {
        {"-AdpPR -MaxConcurrentPD 300 -a0", "", "Invalid value 300 for -MaxConcurrentPD! Valid values are 0 ~ 255.\n"},
        {"-AdpPR -MaxConcurrentPD 256 -a0", "", "Invalid value 256 for -MaxConcurrentPD! Valid values are 0 ~ 255.\n"},
        {"-AdpFwFlash -f fw.rom -FWTYPE 257 -a0", "", "Invalid value 257 for -FWTYPE! Valid values are 0 ~ 255.\n"},
        {"-AdpBbuCmd -GetGGEEPData offset 0x10000 NumBytes 2 -a0", "",
         "Invalid value 0x10000 for offset! Valid values are 0x0 ~ 0xFFFF.\n"},
        {"-AdpBbuCmd -GetGGEEPData offset 10000000000000000 NumBytes 2 -a0", "",
         "Invalid value 10000000000000000 for offset! Valid values are 0x0 ~ 0xFFFF.\n"},
        {"-AdpAEC -Filter 4294967296 -Group 1 -a0", "",
         "Invalid value 4294967296 for -Filter! Valid values are 0 ~ 4294967295.\n"},
        {"-AdpAEC -Filter 6 -Group 300 -a0", "", "Invalid value 300 for -Group! Valid values are 0 ~ 255.\n"},
        {"-AdpEventLog -GetLatest 70000 -f ev.txt -a0", "",
         "Invalid value 70000 for -GetLatest! Valid values are 0 ~ 65535.\n"},
        {"-AdpSetProp -RebuildRate 101 -a0", "", "Invalid value 101 for -RebuildRate! Valid values are 0 ~ 100.\n"},
        {"-PDList -a0 -Page 300", "", "Invalid value 300 for -Page! Valid values are 0 ~ 255.\n"},
        // Past what an int holds: the number as typed, never 2147483647.
        {"-AdpDiag 99999999999 -a0", "", "Invalid value 99999999999 for -AdpDiag! Valid values are 0 ~ 2147483647.\n"},
        {"-AdpBbuCmd -GetGGEEPData offset 0x10 NumBytes 4294967298 -a0", "",
         "Invalid value 4294967298 for NumBytes! Valid values are 0 ~ 2147483647.\n"},
        // Numbers refused at parse for their limit say which and why.
        // 64 stands for all logical drives and names none.
        {"-LDInfo -L256 -a0", "", "Invalid value 256 for -L! Valid values are 0 ~ 63, 65 ~ 255.\n"},
        {"-LDInfo -L64 -a0", "", "Invalid value 64 for -L! Valid values are 0 ~ 63, 65 ~ 255.\n"},
        {"-LDSetProp -Name abcdefghijklmnop -L0 -a0", "",
         "Invalid value abcdefghijklmnop for -Name! Valid values are 1 ~ 15 characters.\n"},
        // Dates the controller's clock holds (from its epoch, 2000-01-01),
        // and hours, minutes and seconds of the day.
        {"-AdpSetTime 20261332 00:00:00 -a0",
         "::", "Invalid value 20261332 for -AdpSetTime! Valid values are 20000101 ~ 21351231, dates as yyyymmdd.\n"},
        {"-AdpSetTime 20260230 00:00:00 -a0",
         "::", "Invalid value 20260230 for -AdpSetTime! Valid values are 20000101 ~ 21351231, dates as yyyymmdd.\n"},
        {"-AdpSetTime 19991231 00:00:00 -a0",
         "::", "Invalid value 19991231 for -AdpSetTime! Valid values are 20000101 ~ 21351231, dates as yyyymmdd.\n"},
        {"-AdpSetTime 20260101 25:00:00 -a0", "::", "Invalid value 25 for -AdpSetTime! Valid values are 0 ~ 23.\n"},
        {"-AdpSetTime 20260101 10:60:00 -a0", "::", "Invalid value 60 for -AdpSetTime! Valid values are 0 ~ 59.\n"},
        {"-AdpCcSched -SetStartTime 20260101 25 -a0", "",
         "Invalid value 25 for -SetStartTime! Valid values are 0 ~ 23.\n"},
        {"-AdpCcSched -SetStartTime 19991231 2 -a0", "",
         "Invalid value 19991231 for -SetStartTime! Valid values are 20000101 ~ 21351231, dates as yyyymmdd.\n"},
        {"-AdpPR -SetStartTime 20260230 2 -a0", "",
         "Invalid value 20260230 for -SetStartTime! Valid values are 20000101 ~ 21351231, dates as yyyymmdd.\n"},
        {"-CfgAllFreeDrv -r5 -HspCount 300 -a0", "", "Invalid value 300 for -HspCount! Valid values are 0 ~ 255.\n"},
        {"-CfgLdAdd -r300[252:6] -a0", "", "Invalid value 300 for -r! Valid values are 0 ~ 254.\n"},
        {"-PerfMon -Start -Interval 1441 -a0", "", "Invalid value 1441 for -Interval! Valid values are 1 ~ 1440.\n"},
    };
    for (const Case& c : cases) expectRefused(c);
}

// What stays as it is: the colons of a time and the commas of a list are
// dropped without refusal, and a mask of all 32 bits reaches the firmware
// whole.
TEST(NumberRefusals, TimesListsAndFullMasksPass) {
    {
        clitest::CliRun run;
        const clitest::Result r = run.run(clitest::splitArgs("-AdpSetTime 20261224 00:30:00 -a0"));
        EXPECT_EQ(r.out, "::" + acceptedLine() + "New date/time is set on Adapter 0\n" + exitLine(0));
        EXPECT_EQ(r.exitCode, 0);
    }
    {
        clitest::CliRun run;
        const clitest::Result r = run.run(clitest::splitArgs("-LDInfo -L0,1 -a0"));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out.find("Invalid value"), std::string::npos);
    }
    {
        clitest::CliRun run;
        run.enableJournal();
        run.run(clitest::splitArgs("-AdpAEC -Filter 4294967295 -Group 1 -a0"));
        bool sentWhole = false;
        for (const nlohmann::json& e : run.journal()) {
            if (e.value("opcode", "") != "0x01180100") continue;
            sentWhole = sentWhole || e["mbox"].get<std::string>().find("FF FF FF FF") != std::string::npos;
        }
        EXPECT_TRUE(sentWhole) << "the mask 0xFFFFFFFF is sent as typed";
    }
}

}  // namespace
