// The Solaris build's live display of -SecureErase -ProgDsply, run by the
// real program on a pseudo-terminal: ESC is waiting before it starts, so
// the display draws its first pass and ends at the key.
#include <gtest/gtest.h>

#include <string>

#include "CliHarness.h"
#include "SecEraseTestSupport.h"
#include "TerminalRun.h"

namespace {

using namespace seceraseTest;

TEST(SolarisEraseDisplay, FollowsADriveUntilEsc) {
    clitest::CliRun run;
    // The erase is written straight into the state, with no start command sent, so the progress
    // and elapsed time on screen are known in advance.
    editState(run, [](Json& c) {
        // Device 15 is the drive in slot 7, which the command names as [252:7]; 32768 is half of
        // 65536, hence the 50 % expected below.
        driveOf(c, 15)["operations"] = {{"erase", 32768}};
        // 125 seconds must come out as 00:02:05.
        driveOf(c, 15)["operationSecs"] = {{"erase", 125}};
    });
    clitest::TerminalRun r =
        clitest::onTerminal(run, {"-SecureErase", "-ProgDsply", "-PhysDrv", "[252:7]", "-a0"}, "\x1b");
    const std::string text = clitest::plain(r.out);
    // Each piece is searched for on its own, so neither their order nor other output between them
    // matters.
    for (const char* line : {"      Secure Erase progress on physical drives...\n",
                             "  Enclosure:Slot               Percent Complete                       Time Elps\n",
                             "       252 :07     #######################50 %*********************** 00:02:05\n",
                             "    Press <ESC> key to quit...\n", "\nExit Code: 0x00\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    }
    EXPECT_EQ(r.status, 0);
}

TEST(SolarisEraseDisplay, FollowsALogicalDriveUntilEsc) {
    clitest::CliRun run;
    editState(run, [](Json& c) {
        // 16384 of 65536 gives 25 %; the label sits mid-bar, so unfilled stars stand on both sides
        // of it.
        ldOf(c, 1)["operations"] = {{"erase", 16384}};
        // 61 seconds carries into the minutes field, giving 00:01:01.
        ldOf(c, 1)["operationSecs"] = {{"erase", 61}};
    });
    clitest::TerminalRun r = clitest::onTerminal(run, {"-SecureErase", "-ProgDsply", "-L1", "-a0"}, "\x1b");
    const std::string text = clitest::plain(r.out);
    for (const char* line :
         {" Progress of Virtual Drives...\n",
          "          1         ############***********25 %*********************** 00:01:01\n", "\nExit Code: 0x00\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    }
    EXPECT_EQ(r.status, 0);
}

}  // namespace
