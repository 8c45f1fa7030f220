// No key or pass phrase given to -CfgForeign leaves the program but to the
// firmware: every action with a right and a wrong key, each also with the
// key out of place, is run on a controller with a secured foreign
// configuration, and the screen output, standard error, the application,
// debug and screen-copy logs, the print file named by -AppLogFile, the
// state file and the simulator's journal are searched for every piece of
// every key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForeignFixtures.h"
#include "TextFile.h"

namespace {

using namespace foreigntest;
using Args = std::vector<std::string>;

const char kPhrase[] = "Yt6&EchoPhrase";
const char kSplit[] = "Ub3! GolfPieces";  // a key typed with a blank
const std::vector<std::string> kPieces = {"Fk9", "RightKey", "Zq4", "WrongKey", "Yt6", "EchoPhrase",
                                          "Ub3", "GolfPieces"};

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

const Args kLogOptions = {"-AppLogFile", "print.txt", "-SetDbgLevel", "0", "-LogFile", "applog.txt"};

void expectNoSecret(const std::string& text, const std::string& where) {
    for (const std::string& piece : kPieces) {
        const std::size_t at = text.find(piece);
        EXPECT_EQ(at, std::string::npos) << where << ": \"" << piece << "\" in \""
                                         << text.substr(at < 60 ? 0 : at - 60, 120) << "\"";
    }
}

TEST(ForeignSecrets, NoKeyReachesTheScreenALogOrAFile) {
    clitest::CliRun run;
    run.writeState(twoForeign());
    run.enableJournal();
    bool imported = false;
    for (const bool withLogOptions : {false, true}) {
        for (const Args& line : kLines) {
            Args args = line;
            if (withLogOptions) args.insert(args.end(), kLogOptions.begin(), kLogOptions.end());
            const clitest::Result r = run.run(args);
            std::string shown;
            for (const std::string& a : args) shown += a + " ";
            expectNoSecret(r.out, "the screen of " + shown);
            expectNoSecret(r.err, "standard error of " + shown);
            imported = imported || r.out.find("is imported") != std::string::npos;
        }
    }
    // The right key did its work.
    EXPECT_TRUE(imported);
    for (const char* file : {"Verbix.log", "VxDbg.log", "Tolvant.log", "print.txt", "applog.txt", "state.json",
                             "state.json.journal"}) {
        if (run.fileExists(file)) expectNoSecret(run.readFile(file), file);
    }
    EXPECT_TRUE(run.fileExists("print.txt"));
    EXPECT_TRUE(run.fileExists("state.json.journal"));
#ifdef BREVANT_SOLARIS
    for (const char* file : {"/tmp/Tolvant.log", "/tmp/Verbix.log"}) expectNoSecret(clitest::readText(file), file);
#else
    EXPECT_TRUE(run.fileExists("Tolvant.log"));
#endif
}

}  // namespace
