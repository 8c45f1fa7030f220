// -LDGetNum and -PDGetNum end to end: the count is printed and is the exit
// code. A count is the exit status, so one drive and a failure both exit 1
// (the message tells them apart); a count above 255 shows in full in the
// exit-code line, and the process status is the count modulo 256.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "LdListCliSupport.h"

namespace {

using clitest::StateBuilder;
using ldlisttest::builtInMachine;
using ldlisttest::fixture;
using ldlisttest::framed;
using nlohmann::json;

std::string ldLine(int adapter, int count) {
    return " Number of Virtual Drives Configured on Adapter " + std::to_string(adapter) + ": " + std::to_string(count) +
           "\n";
}

std::string pdLine(int adapter, int count) {
    return " Number of Physical Drives on Adapter " + std::to_string(adapter) + ": " + std::to_string(count) + "\n";
}

// A controller with `drives` unconfigured drives outside any enclosure.
StateBuilder& addController(StateBuilder& b, std::uint32_t libId, unsigned drives) {
    b.controller(libId);
    for (unsigned d = 0; d < drives; ++d) {
        b.drive(static_cast<std::uint16_t>(d), 0xFFFF, static_cast<std::uint8_t>(d), "SAS", "HDD", 1172123568,
                "unconfigured-good");
    }
    return b;
}

TEST(LdCountCli, CountsAreTheExitCode) {
    struct Count {
        json machine;
        std::vector<std::string> args;
        std::string body;
        int exitCode;
    };
    StateBuilder two;
    addController(two, 0, 4);
    addController(two, 1, 6);
    StateBuilder many;
    addController(many, 0, 256);
    const std::vector<Count> cases = {
        // The built-in machine: RAID 5 and RAID 1; seven drives and an
        // enclosure, which is not counted.
        {builtInMachine(), {"-LDGetNum", "-a0"}, ldLine(0, 2), 2},
        {builtInMachine(), {"-PDGetNum", "-a0"}, pdLine(0, 8), 8},
        {fixture("empty"), {"-LDGetNum", "-a0"}, ldLine(0, 0), 0},
        {fixture("spanned"), {"-LDGetNum", "-aALL"}, ldLine(0, 4), 4},
        {fixture("spanned"), {"-PDGetNum", "-aALL"}, pdLine(0, 14), 14},
        // Every adapter in order; the last one's count is the exit code.
        {two.json(), {"-PDGetNum", "-aALL"}, pdLine(0, 4) + pdLine(1, 6), 6},
        // (The command-line scanner echoes the comma of the list: a comma
        // matches none of its rules for options and values.)
        {two.json(), {"-PDGetNum", "-a1,0"}, pdLine(1, 6) + pdLine(0, 4), 4},
        {two.json(), {"-LDGetNum", "-aALL"}, ldLine(0, 0) + ldLine(1, 0), 0},
    };
    for (const Count& c : cases) {
        clitest::CliRun run;
        run.writeState(c.machine);
        clitest::Result r = run.run(c.args);
        const std::string echoed = c.args[1].find(',') != std::string::npos ? "," : "";
        EXPECT_EQ(r.out, echoed + framed(c.body, c.exitCode)) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args[0] << " " << c.args[1];
    }
    // 256 drives: the count line and the exit-code line say 256 in full.
    // The count is the exit status, of which the system keeps the low 8
    // bits: 256 drives exit 0, as they do for every script that reads the
    // count from the status (the other commands' rule, 255 for any code
    // above 255, does not apply to the counts).
    clitest::CliRun run;
    run.writeState(many.json());
    clitest::Result r = run.run({"-PDGetNum", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + pdLine(0, 256) + "\nExit Code: 0x100\n");
    EXPECT_EQ(r.exitCode, 0);
}

// A count that cannot be read is -1, exit code 1, after its message; with
// several adapters the others are still counted.
TEST(LdCountCli, FailedCountExitsOneAfterItsMessage) {
    struct Failure {
        const char* opcode;
        std::vector<std::string> args;
        std::string body;
    };
    const std::vector<Failure> cases = {
        {"0x03010000", {"-LDGetNum", "-a0"}, "Failed to get VD count on adapter 0.\n"},
        {"0x02010000", {"-PDGetNum", "-a0"}, "Adapter 0: Failed to get PD Count\n"},
    };
    for (const Failure& c : cases) {
        clitest::CliRun run;
        run.writeState(fixture("spanned"));
        run.injectStatus(c.opcode, 3);
        clitest::Result r = run.run(c.args);
        EXPECT_EQ(r.out, framed(c.body, 1)) << c.opcode;
        EXPECT_EQ(r.exitCode, 1) << c.opcode;
    }
    // One adapter fails, the others are still counted; the last adapter's
    // result is the exit code.
    StateBuilder two;
    addController(two, 0, 4);
    addController(two, 1, 6);
    struct OneFails {
        unsigned controller;
        std::string body;
        int exitCode;
    };
    const std::vector<OneFails> oneFails = {
        {0, "Adapter 0: Failed to get PD Count\n" + pdLine(1, 6), 6},
        {1, pdLine(0, 4) + "Adapter 1: Failed to get PD Count\n", 1},
    };
    for (const OneFails& c : oneFails) {
        json state = two.json();
        state["faults"] = json::array({{{"opcode", "0x02010000"}, {"controller", c.controller}, {"status", 3}}});
        clitest::CliRun run;
        run.writeState(state);
        clitest::Result r = run.run({"-PDGetNum", "-aALL"});
        EXPECT_EQ(r.out, framed(c.body, c.exitCode)) << c.controller;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.controller;
    }
}

}  // namespace
