// No key or pass phrase stays in the process's argument list, which ps and
// /proc/<pid>/cmdline show to every user of the machine for the whole run:
// the program overwrites them before it reads anything from the
// controller. The run is paused at its first controller command (the
// simulator's run hook) while a shell reads the running program's command
// line; the test compares it whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using Args = std::vector<std::string>;

const char kKey[] = "Rp8!ArgvKeyText";
const char kPhrase[] = "Vb2+ArgvPhraseText";
const char kKeyId[] = "ARGV-KEYID-7";
const char kNewKey[] = "Gh5@ArgvNewKeyText";

std::string stars(const std::string& text) { return std::string(text.size(), '*'); }

struct Case {
    Args args;
    Args shown;  // the arguments as the running program's command line shows them
};

// The program's command line while its first controller command waits: the
// arguments after the program's name.
Args commandLineDuringTheRun(const Args& args) {
    clitest::CliRun run;
    nlohmann::json state = run.state();
    state["faults"] = nlohmann::json::array(
        {{{"library", 0x0003}, {"call", 1}, {"run", {"/bin/sh", "-c", "cat /proc/$PPID/cmdline"}}}});
    run.writeState(state);
    run.run(args);
    const std::string text = run.fileExists("state.json.run") ? run.readFile("state.json.run") : "";
    Args words;
    std::size_t from = 0;
    for (std::size_t nul = text.find('\0'); nul != std::string::npos; nul = text.find('\0', from)) {
        words.push_back(text.substr(from, nul - from));
        from = nul + 1;
    }
    if (!words.empty()) words.erase(words.begin());
    return words;
}

// gtest's name of a case: its command line.
void PrintTo(const Case& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

class ArgumentList : public ::testing::TestWithParam<Case> {};

TEST_P(ArgumentList, ShowsNoKeyWhileTheCommandRuns) {
    const Case& c = GetParam();
    const Args shown = commandLineDuringTheRun(c.args);
    EXPECT_EQ(shown, c.shown);
    for (const std::string& word : shown)
        for (const char* piece : {"Rp8", "ArgvKey", "Vb2", "ArgvPhrase", "Gh5", "ArgvNewKey"})
            EXPECT_EQ(word.find(piece), std::string::npos) << word;
}

const std::string k(kKey);
const std::string p(kPhrase);
const std::string id(kKeyId);
const std::string newKey(kNewKey);

INSTANTIATE_TEST_SUITE_P(
    KeyCommands, ArgumentList,
    ::testing::Values(
        // The value of each secret option; in the line of a command that
        // takes a key every other word that is no keyword too (the key id,
        // a configuration number: a key may stand there).
        Case{{"-CreateSecurityKey", "-SecurityKey", k, "-Passphrase", p, "-KeyID", id, "-a0"},
             {"-CreateSecurityKey", "-SecurityKey", stars(k), "-Passphrase", stars(p), "-KeyID", stars(id), "-a0"}},
        Case{{"-VerifySecurityKey", "-SecurityKey", k, "-a0"}, {"-VerifySecurityKey", "-SecurityKey", stars(k), "-a0"}},
        Case{{"-ChangeSecurityKey", "-OldSecurityKey", k, "-SecurityKey", newKey, "-a0"},
             {"-ChangeSecurityKey", "-OldSecurityKey", stars(k), "-SecurityKey", stars(newKey), "-a0"}},
        // The option and its key in one argument: the key after the option.
        Case{{"-VerifySecurityKey", "-SecurityKey " + k, "-a0"},
             {"-VerifySecurityKey", "-SecurityKey" + stars(" " + k), "-a0"}},
        Case{{"-CfgForeign", "-Scan", "-SecurityKey", k, "-a0"},
             {"-CfgForeign", "-Scan", "-SecurityKey", stars(k), "-a0"}},
        Case{{"-CfgForeign", "-Dsply", "0", "-Passphrase", p, "-aALL"},
             {"-CfgForeign", "-Dsply", "*", "-Passphrase", stars(p), "-aALL"}},
        // A command without a key keeps its arguments.
        Case{{"-AdpAllInfo", "-a0", "-page", "20"}, {"-AdpAllInfo", "-a0", "-page", "20"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // The command word and the case's place in the table.
        return info.param.args.front().substr(1) + "_" + std::to_string(info.index);
    });

}  // namespace
