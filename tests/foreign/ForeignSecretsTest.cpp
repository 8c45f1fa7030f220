// No key or pass phrase given to -CfgForeign leaves the program but to the
// firmware: every action with a right and a wrong key, each also with the
// key out of place (after the adapter selection, without its option, glued
// to it with "="), is run on a controller with a secured foreign
// configuration, and the screen output, standard error, the application,
// debug and screen-copy logs, the print file named by -AppLogFile, the
// state file and the simulator's journal are searched for every piece of
// every key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForeignFixtures.h"
#include "SecretSearch.h"

namespace {

using namespace foreigntest;
using Args = std::vector<std::string>;

const char kPhrase[] = "Yt6&EchoPhrase";
const char kSplit[] = "Ub3! GolfPieces";  // a key typed with a blank
const std::vector<std::string> kPieces = {
    "Fk9", "RightKey", "Zq4", "WrongKey", "Yt6", "EchoPhrase", "Ub3", "GolfPieces", clitest::kUnmatchedKeyStart};

const std::vector<Args> kLines = {
    {"-CfgForeign", "-Scan", "-SecurityKey", kWrongKey, "-a0"},
    {"-CfgForeign", "-Dsply", "0", "-SecurityKey", kWrongKey, "-a0"},
    {"-CfgForeign", "-Import", "0", "-SecurityKey", kWrongKey, "-a0"},
    {"-CfgForeign", "-Scan", "-Passphrase", kPhrase, "-a0"},
    {"-CfgForeign", "-Scan", "-SecurityKey", kSplit, "-a0"},
    {"-CfgForeign", "-a0", "-Scan", "-SecurityKey", kRightKey},
    {"-CfgForeign", "-Scan", "-a0", "-SecurityKey", kRightKey},
    {"-CfgForeign", "-SecurityKey", kRightKey, "-Scan", "-a0"},
    {"-CfgForeign", "-Scan", "-SecurityKey", kRightKey, "-Passphrase", kPhrase, "-a0"},
    {"-CfgForeign", "-Scan", "-SecurityKey", kRightKey, "-Bogus", "-a0"},
    {"-CfgForeign", "-Scan", "-SecurityKey"},
    {"-CfgForeign", "-Preview", "-SecurityKey", kRightKey, "-a0"},
    {"-CfgForeign", "-Dsply", "-SecurityKey", kRightKey, "-a0"},
    {"-CfgForeign", "-Import", "-SecurityKey", kRightKey, "-a0"},
    {"-CfgForeign", "-Clear", "-SecurityKey", kRightKey, "-aALL"},
};

// The lines above, then each way of typing a key out of place (after the
// adapter selection, without its option, glued to it with "=").
std::vector<Args> allLines() {
    std::vector<Args> lines = kLines;
    for (const Args& base : {Args{"-CfgForeign", "-Scan", "-SecurityKey", kRightKey, "-a0"},
                             Args{"-CfgForeign", "-Import", "0", "-Passphrase", kPhrase, "-a0"}})
        for (const Args& l : clitest::misplacedKeyLines(base, base.size() - 3)) lines.push_back(l);
    return lines;
}

TEST(ForeignSecrets, NoKeyReachesTheScreenALogOrAFile) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    run.enableJournal();
    bool imported = false;
    clitest::runSearchingEachOutput(run, allLines(), kPieces, [&](const clitest::Result& r) {
        imported = imported || r.out.find("is imported") != std::string::npos;
    });
    // The right key did its work.
    EXPECT_TRUE(imported);
    clitest::expectNoSecretInRunFiles(run, kPieces);
}

}  // namespace
