// What the README's exit-code section tells scripts, as the program does
// it: the exit status keeps the low 8 bits of a count, several adapters
// give the last one's count, -Silent prints no exit line, a count of 1 and
// a failure both give 1, a list of logical drives is walked to its end and
// gives its first failure, and an over-long word ends the run with 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "TextFile.h"

namespace {

std::string machine(const char* name) { return clitest::readText(std::string(BREVANT_MACHINES_DIR) + "/" + name); }

// One controller with 260 unconfigured drives in two enclosures.
std::string manyDrives() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(252, 130).enclosure(251, 130);
    for (unsigned i = 0; i < 260; ++i)
        b.drive(static_cast<std::uint16_t>(300 + i), i < 130 ? 252 : 251, static_cast<std::uint8_t>(i % 130), "SAS",
                "HDD", 1172123568ull, "unconfigured-good");
    return b.text();
}

std::string lastLine(const std::string& out) {
    std::string text = out;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

struct Row {
    const char* what;
    std::string state;  // "" for the built-in machine
    std::vector<std::string> args;
    int exitCode;
    const char* lastLine;  // "" when no "Exit Code" line may be printed
};

TEST(ExitCodes, AsTheReadmeSaysThem) {
    const Row rows[] = {
        {"a count of 256 or more wraps", manyDrives(), {"-PDGetNum", "-a0"}, 4, "Exit Code: 0x104"},
        {"the last adapter's count", machine("two-controllers.json"), {"-PDGetNum", "-aALL"}, 5, "Exit Code: 0x05"},
        {"-Silent prints no exit line", machine("degraded.json"), {"-PDGetNum", "-a0", "-Silent"}, 8, ""},
        {"a count of 1", "", {"-AdpCount"}, 1, "Exit Code: 0x01"},
        {"a failure", "", {"-LDInfo", "-L9", "-a0"}, 1, "Exit Code: 0x01"},
        {"the first failure of a list",
         machine("degraded.json"),
         {"-LDCC", "-ShowProg", "-L5,0", "-a0"},
         1,
         "Exit Code: 0x01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        clitest::CliRun run;
        if (!row.state.empty()) run.writeState(row.state);
        const clitest::Result r = run.run(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << r.out;
        if (*row.lastLine != '\0') {
            EXPECT_EQ(lastLine(r.out), row.lastLine) << r.out;
        } else {
            EXPECT_EQ(r.out.find("Exit Code"), std::string::npos) << r.out;
        }
    }
    // Every drive of the list is tried, whatever the first one's outcome.
    clitest::CliRun run;
    run.writeState(machine("degraded.json"));
    const std::string out = run.run({"-LDCC", "-ShowProg", "-L5,0", "-a0"}).out;
    EXPECT_NE(out.find("Virtual Drive 5 Does not Exist."), std::string::npos) << out;
    EXPECT_NE(out.find("Check Consistency on VD #0 is not in progress."), std::string::npos) << out;
}

TEST(ExitCodes, AWordOf8191CharactersEndsTheRunWith2) {
    clitest::CliRun run;
    // The word is the name of a settings file: a word the scanner takes reaches
    // the command, which refuses the name (too long for a file) with its own
    // message and exit line.
    const clitest::Result fits = run.run({"-AdpSetVerify", "-f", std::string(8190, 'x'), "-a0"});
    EXPECT_NE(fits.out.find("Exit Code"), std::string::npos) << fits.out;
    EXPECT_NE(fits.exitCode, 2) << fits.out;
    const clitest::Result tooLong = run.run({"-AdpSetVerify", "-f", std::string(8191, 'x'), "-a0"});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_EQ(tooLong.out.find("Exit Code"), std::string::npos) << tooLong.out;
    EXPECT_EQ(tooLong.err, "token too large, exceeds YYLMAX\n");
}

}  // namespace
