// No key or pass phrase ever leaves the program but to the firmware: every
// security-key command line, each also with its key misplaced (after the
// adapter selection, without its option, glued to it with "="), is run, and
// the screen output, standard error, the application, debug and
// screen-copy logs, the print file named by -AppLogFile, the state file and
// the simulator's journal are searched for every key text and every piece
// of one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "SecretSearch.h"

namespace {

using Args = std::vector<std::string>;

// The secrets, each made of pieces that occur nowhere else, and a key id
// (which is no secret: it is shown).
const char kKeyA[] = "Qz7!AlphaSecret";
const char kPhraseA[] = "Px5+BravoSecret";
const char kKeyB[] = "Wv3@CharlieSecret";
const char kWrong[] = "Mk2%DeltaSecret";
const char kSplit[] = "Hj4! EchoSecret";  // a key typed with a blank
const char kKeyId[] = "TS8I-SECRETS-KEYID";
const std::vector<std::string> kPieces = {"Qz7", "Alpha", "Px5", "Bravo", "Wv3",    "Charlie",
                                          "Mk2", "Delta", "Hj4", "Echo",  "Secret", clitest::kUnmatchedKeyStart};

// The command lines in an order in which each does its work on the state
// the earlier ones left, and the same with a key out of place.
const std::vector<Args> kLines = {
    {"-CreateSecurityKey", "-SecurityKey", kKeyA, "-Passphrase", kPhraseA, "-KeyID", kKeyId, "-a0"},
    {"-CreateSecurityKey", "-SecurityKey", kKeyA, "-Passphrase", kPhraseA, "-KeyID", kKeyId},
    {"-CreateSecurityKey", "-a0", "-SecurityKey", kKeyA},
    {"-CreateSecurityKey", "-SecurityKey", kKeyA, "-SecurityKey", kKeyB, "-a0"},
    {"-CreateSecurityKey", "-SecurityKey", kSplit, "-a0"},
    {"-VerifySecurityKey", "-SecurityKey", kKeyA, "-a0"},
    {"-VerifySecurityKey", "-SecurityKey", kWrong, "-a0"},
    {"-VerifySecurityKey", "-SecurityKey", kKeyA},
    {"-VerifySecurityKey", "-SecurityKey", kKeyA, "-Bogus", "-a0"},
    {"-VerifySecurityKey", "-SecurityKey", kKeyA, "17", "-a0"},
    {"-VerifySecurityKey", "-Passphrase", kPhraseA, "-a0"},
    {"-GetKeyID", "-SecurityKey", kKeyA, "-a0"},
    {"-SecurityKey", kKeyA, "-a0"},
    {"-Passphrase", kPhraseA},
    {"-GetKeyID", "-a0"},
    {"-GetKeyID", "-PhysDrv", "[252:0]", "-a0"},
    {"-SetKeyID", "-KeyID", kKeyId, "-a0"},
    {"-SetKeyID", "-KeyID", kKeyId, "-SecurityKey", kKeyA, "-a0"},
    {"-ChangeSecurityKey", "-OldSecurityKey", kWrong, "-SecurityKey", kKeyB, "-a0"},
    {"-ChangeSecurityKey", "-OldSecurityKey", kKeyA, "-SecurityKey", kKeyB, "-Passphrase", kPhraseA, "-a0"},
    {"-ChangeSecurityKey", "-OldSecurityKey", kKeyB, "-SecurityKey"},
    {"-ChangeSecurityKey", "-OldSecurityKey", kKeyB, "-a0"},
    {"-ChangeSecurityKey", "-OldPassphrase", kPhraseA, "-Passphrase", kKeyA, "-a0"},
    {"-ChangeSecurityKey", "useEKMS", "-OldSecurityKey", kKeyB, "-a0"},
    {"-CfgForeign", "-Scan", "-SecurityKey", kKeyB, "-a0"},
    {"-DestroySecurityKey", "-a0"},
    {"-DestroySecurityKey", "-SecurityKey", kKeyB, "-Force", "-a0"},
    {"-DestroySecurityKey", "-Force", "-a0"},
    {"-DeleteSecurityKey", "-Force", "-a0"},
};

// Every line above, then each way of typing the keys of these lines out
// of place (the option of each at position 1 or 3).
std::vector<Args> allLines() {
    std::vector<Args> lines = kLines;
    const struct {
        Args line;
        std::size_t option;
    } misplaced[] = {
        {{"-VerifySecurityKey", "-SecurityKey", kKeyA, "-a0"}, 1},
        {{"-VerifySecurityKey", "-Passphrase", kPhraseA, "-a0"}, 1},
        {{"-CreateSecurityKey", "-SecurityKey", kKeyA, "-Passphrase", kPhraseA, "-KeyID", kKeyId, "-a0"}, 3},
        {{"-ChangeSecurityKey", "-OldSecurityKey", kKeyA, "-SecurityKey", kKeyB, "-a0"}, 1},
        {{"-ChangeSecurityKey", "-OldSecurityKey", kKeyA, "-SecurityKey", kKeyB, "-a0"}, 3},
    };
    for (const auto& m : misplaced)
        for (const Args& l : clitest::misplacedKeyLines(m.line, m.option)) lines.push_back(l);
    return lines;
}

TEST(SecurityKeySecrets, NoKeyReachesTheScreenALogOrAFile) {
    clitest::CliRun run;
    nlohmann::json s = run.state();
    s["controllers"][0]["securityEnabled"] = true;
    s["controllers"][0]["ekmSupported"] = true;
    s["controllers"][0]["bios"] = {{"EKMStatus", 1}};
    run.writeState(s);
    run.enableJournal();
    // The key id travels with the key commands, to be shown: it is there.
    bool keyIdShown = false;
    clitest::runSearchingEachOutput(run, allLines(), kPieces, [&](const clitest::Result& r) {
        keyIdShown = keyIdShown || r.out.find(kKeyId) != std::string::npos;
    });
    EXPECT_TRUE(keyIdShown);
    clitest::expectNoSecretInRunFiles(run, kPieces);
}

}  // namespace
