// -AdpGetConnectorMode and -AdpSetConnectorMode end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "PropsFixture.h"

using propstest::output;

namespace {

// Drives the command-line program through CliRun against a state with one controller, then checks
// the printed text, the exit code and the stored modes. withModes builds that state, and a mode's
// position in muxModes is its connector number. The state has to be written before the first run
// that depends on it. Within one CliRun it carries over from run to run, which the set test relies
// on and the refusal test avoids by building a new CliRun for each case.
nlohmann::json withModes(const nlohmann::json& modes) {
    return nlohmann::json{{"controllers", {{{"libId", 0}, {"muxModes", modes}}}}};
}

// This is a plain char pointer, so each use wraps it in std::string before + can join it to a
// literal.
const char* const kCount2 = "Adapter 0: Total Connector Count is 2\n";

}  // namespace

TEST(ConnectorMode, GetShowsTheSelectedConnectorsInTheOrderGiven) {
    // Modes 1 and 2 print as Internal and External. Asking for 1 then 0 reverses the lines, while
    // 255 selects both connectors in index order, just as -ConnectorAll does.
    const struct {
        std::vector<std::string> args;
        std::string text;
    } cases[] = {
        {{"-ConnectorAll"},
         std::string(kCount2) + "Adapter 0: Connector 0 Mode Internal\n"
                                "Adapter 0: Connector 1 Mode External\n"},
        {{"-Connector", "1", "0"},
         std::string(kCount2) + "Adapter 0: Connector 1 Mode External\n"
                                "Adapter 0: Connector 0 Mode Internal\n"},
        {{"-Connector", "255"},
         std::string(kCount2) + "Adapter 0: Connector 0 Mode Internal\n"
                                "Adapter 0: Connector 1 Mode External\n"},
    };
    clitest::CliRun run;
    run.writeState(withModes({1, 2}));
    for (const auto& c : cases) {
        std::vector<std::string> args = {"-AdpGetConnectorMode"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("-a0");
        SCOPED_TRACE(args[1]);
        clitest::Result r = run.run(args);
        EXPECT_EQ(r.out, output(c.text, 0));
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST(ConnectorMode, SetIsWrittenOnceAndKeptForTheNextRun) {
    clitest::CliRun run;
    run.writeState(withModes({1, 2}));
    run.enableJournal();
    clitest::Result r = run.run({"-AdpSetConnectorMode", "-Auto", "-ConnectorAll", "-a0"});
    EXPECT_EQ(r.out, output(std::string(kCount2) + "Adapter 0: Set Connector Mode successful.\n"
                                                   "Please reboot the system for the changes to take effect\n",
                            0));
    // Taken before the get run below, so the count covers the set alone: two connectors change,
    // yet the write opcode must appear once.
    const std::vector<std::string> sent = run.journalOpcodes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "0x07020200"), 1);
    clitest::Result get = run.run({"-AdpGetConnectorMode", "-ConnectorAll", "-a0"});
    EXPECT_EQ(get.out, output(std::string(kCount2) + "Adapter 0: Connector 0 Mode Auto\n"
                                                     "Adapter 0: Connector 1 Mode Auto\n",
                              0));
}

TEST(ConnectorMode, RefusalsChangeNothing) {
    // Each command must fail as a whole. In the first, connector 0 exists but 2 is past the end,
    // so 0 has to keep mode 1 too. In the second, connector 1 holds mode 0 and cannot be set. The
    // empty lists are spelled json::array() because empty braces would give null.
    const struct {
        nlohmann::json modes;
        std::vector<std::string> args;
        std::string text;
    } cases[] = {
        {{1, 2},
         {"-AdpSetConnectorMode", "-External", "-Connector", "0", "2", "-a0"},
         std::string(kCount2) + "Adapter 0: Failed to Set Connector Mode.\n"},
        {{1, 0},
         {"-AdpSetConnectorMode", "-External", "-Connector", "1", "-a0"},
         std::string(kCount2) + "Adapter 0: Failed to Set Connector Mode.\n"},
        {{1, 2},
         {"-AdpGetConnectorMode", "-Connector", "4", "-a0"},
         std::string(kCount2) + "Adapter 0: Failed to Get Connector Mode. \n"},
        {nlohmann::json::array(),
         {"-AdpGetConnectorMode", "-ConnectorAll", "-a0"},
         "Adapter #0: No Connector is Found.\n"},
        {nlohmann::json::array(),
         {"-AdpSetConnectorMode", "-Internal", "-ConnectorAll", "-a0"},
         "Adapter #0: No Connector is Found.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes.dump() + " " + c.args[0]);
        clitest::CliRun run;
        run.writeState(withModes(c.modes));
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(r.out, output(c.text, 1));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(run.state()["controllers"][0]["muxModes"], c.modes);
    }
}

TEST(ConnectorMode, UnreadableMultiplexerList) {
    clitest::CliRun run;
    run.writeState(withModes({1, 2}));
    // The injected status comes back as the exit code, 12, where the refusals above exit with 1.
    run.injectStatus("0x07020100", 12);
    clitest::Result r = run.run({"-AdpGetConnectorMode", "-ConnectorAll", "-a0"});
    EXPECT_NE(r.out.find("Adapter 0: Operation Failed.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.exitCode, 12);
}
