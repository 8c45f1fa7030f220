// The live display of the Solaris build, run by the real program on a
// pseudo-terminal: ESC is waiting on the terminal before it starts, so the
// display draws its first pass and ends at the key (no pass waits for
// time to go by).
#include <gtest/gtest.h>

#include <string>

#include "CliHarness.h"
#include "TerminalRun.h"

namespace {

using clitest::onTerminal;
using clitest::plain;
using clitest::TerminalRun;
using nlohmann::json;

TEST(SolarisLiveDisplay, EscOnTheTerminalEndsIt) {
    clitest::CliRun seed;
    json m = seed.state();
    m["controllers"][0]["logicalDrives"][0]["operations"] = {{"cc", 32768}};
    m["controllers"][0]["logicalDrives"][0]["operationSecs"] = {{"cc", 125}};
    clitest::CliRun run;
    run.writeState(m);
    TerminalRun r = onTerminal(run, {"-LDCC", "-ProgDsply", "-L0", "-a0"}, "\x1b");
    const std::string text = plain(r.out);
    for (const char* line : {" Progress of Virtual Drives...\n",
                             "  Virtual Drive #              Percent Complete                       Time Elps\n",
                             "          0         #######################50 %                        00:02:05\n",
                             "    Press <ESC> key to quit...\n", "\nExit Code: 0x00\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
    }
    EXPECT_EQ(r.status, 0);
}

}  // namespace
