// The life of a controller's security key end to end, each run seeing what
// the one before left in the state file: created, verified with the right
// and a wrong key, its key id read and set, changed with the old key, its
// destruction refused while a secured logical drive exists and done after,
// and the key ids of drives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SecKeyTestSupport.h"

using namespace seckeytest;

namespace {

// The code the exit line of an output shows.
int shownExitCode(const std::string& out) {
    const std::size_t at = out.rfind("Exit Code: 0x");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 13, 2), nullptr, 16);
}

struct Step {
    const char* golden;
    std::vector<std::string> args;
    // The state changed before the run (null: as the last run left it).
    std::function<void(nlohmann::json& controller)> before;
};

// Logical drive 0 ("data", drives 8 to 10) secured with the controller's
// key; drive 14 (slot 6) locked with another controller's key, whose id it
// reports; drive 15 (slot 7) not secured.
void secureDrives(nlohmann::json& c) {
    c["logicalDrives"][0]["encryptionType"] = 1;
    for (nlohmann::json& d : c["drives"]) {
        const int id = d["deviceId"].get<int>();
        if (id >= 8 && id <= 10) d["security"] = 0x07;
        if (id == 14) d["security"] = 0x1F;
    }
    c["driveKeyIds"] = nlohmann::json::array({{{"deviceId", 14}, {"keyId", "OTHER-CTRL-KEY-77"}}});
}

void unsecureLd(nlohmann::json& c) { c["logicalDrives"][0]["encryptionType"] = 0; }

TEST(SecurityKeyLife, EachRunSeesWhatTheOneBeforeLeft) {
    const std::vector<Step> steps = {
        {"life-01-getkeyid-no-key.txt", {"-GetKeyID", "-a0"}, nullptr},
        {"life-02-create.txt",
         {"-CreateSecurityKey", "-SecurityKey", kKey1, "-Passphrase", kPhrase1, "-KeyID", kKeyId1, "-a0"},
         nullptr},
        {"life-03-verify.txt", {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}, nullptr},
        {"life-04-verify-wrong.txt", {"-VerifySecurityKey", "-SecurityKey", kWrongKey, "-a0"}, nullptr},
        {"life-05-getkeyid.txt", {"-GetKeyID", "-a0"}, nullptr},
        {"life-06-setkeyid.txt", {"-SetKeyID", "-KeyID", "TS8I-KEY-0002", "-a0"}, nullptr},
        {"life-07-getkeyid-set.txt", {"-GetKeyID", "-a0"}, nullptr},
        {"life-08-change.txt",
         {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-KeyID", "TS8I-KEY-0003", "-a0"},
         nullptr},
        {"life-09-verify-new.txt", {"-VerifySecurityKey", "-SecurityKey", kKey2, "-a0"}, nullptr},
        {"life-10-verify-old.txt", {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}, nullptr},
        {"life-11-getkeyid-changed.txt", {"-GetKeyID", "-a0"}, nullptr},
        {"life-12-destroy-secured-ld.txt", {"-DestroySecurityKey", "-Force", "-a0"}, &secureDrives},
        {"life-13-destroy-no-force.txt", {"-DestroySecurityKey", "-a0"}, nullptr},
        {"life-14-getkeyid-drives.txt", {"-GetKeyID", "-PhysDrv", "[252:0,?:6]", "-a0"}, nullptr},
        {"life-15-getkeyid-unsecured-drive.txt", {"-GetKeyID", "-PhysDrv", "[252:1,252:7,252:6]", "-a0"}, nullptr},
        {"life-16-getkeyid-no-drive.txt", {"-GetKeyID", "-PhysDrv", "[252:11]", "-a0"}, nullptr},
        {"life-17-destroy.txt", {"-DestroySecurityKey", "-Force", "-a0"}, &unsecureLd},
        {"life-18-verify-destroyed.txt", {"-VerifySecurityKey", "-SecurityKey", kKey2, "-a0"}, nullptr},
        {"life-19-create-again.txt", {"-CreateSecurityKey", "-SecurityKey", kKey2, "-a0"}, nullptr},
    };
    const clitest::GoldenFile golden(SECKEY_GOLDEN_DIR);
    clitest::CliRun run;
    enableSecurity(run);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.golden);
        if (step.before) editState(run, step.before);
        const clitest::Result r = run.run(step.args);
        golden.expect(r.out, step.golden);
        EXPECT_EQ(r.exitCode, shownExitCode(r.out));
        EXPECT_EQ(r.err, "");
        // No key or pass phrase is ever kept as text.
        const std::string state = run.readFile("state.json");
        for (const char* secret : {kKey1, kPhrase1, kKey2, kWrongKey}) EXPECT_EQ(state.find(secret), std::string::npos);
    }
}

// What the controller keeps of a key: digests, its id and binding, and no
// change waiting once the old key replaced.
TEST(SecurityKeyLife, TheControllerKeepsDigestsAndTheKeyId) {
    clitest::CliRun run;
    enableSecurity(run);
    ASSERT_EQ(createKey1(run).exitCode, 0);
    nlohmann::json c = run.state()["controllers"][0];
    EXPECT_TRUE(c["lockKeyAssigned"].get<bool>());
    EXPECT_EQ(c["lockKeyId"], kKeyId1);
    EXPECT_EQ(c["lockKeyBinding"], 0);
    EXPECT_NE(c["lockKeyDigest"], 0);
    EXPECT_NE(c["lockKeyPassPhraseDigest"], 0);
    const nlohmann::json firstDigest = c["lockKeyDigest"];

    ASSERT_EQ(run.run({"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-a0"}).exitCode, 0);
    c = run.state()["controllers"][0];
    EXPECT_NE(c["lockKeyDigest"], firstDigest);
    EXPECT_EQ(c["lockKeyPassPhraseDigest"], 0) << "the change gave no pass phrase";
    EXPECT_EQ(c["lockKeyId"], "") << "the new key's id is the one the change gave";
    EXPECT_EQ(c["lockKeyPendingDigest"], 0);
}

// A key id of 256 characters fills its field: it is kept and read back
// whole; one more character is refused before anything is sent.
TEST(SecurityKeyLife, AKeyIdOf256CharactersIsKeptWhole) {
    const std::string id256(256, 'k');
    const clitest::GoldenFile golden(SECKEY_GOLDEN_DIR);
    clitest::CliRun run;
    enableSecurity(run);
    run.enableJournal();
    ASSERT_EQ(run.run({"-CreateSecurityKey", "-SecurityKey", kKey1, "-KeyID", id256, "-a0"}).exitCode, 0);
    EXPECT_EQ(run.state()["controllers"][0]["lockKeyId"], id256);
    clitest::Result r = run.run({"-GetKeyID", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "Key ID on Adapter-0: " + id256 + "\n" + clitest::exitLine(0));

    const std::size_t sentBefore = keyCommandsSent(run).size();
    golden.expect(run.run({"-SetKeyID", "-KeyID", std::string(257, 'k'), "-a0"}).out, "setkeyid-257.txt");
    EXPECT_EQ(keyCommandsSent(run).size(), sentBefore) << "nothing was sent";
    EXPECT_EQ(run.state()["controllers"][0]["lockKeyId"], id256);
}

}  // namespace
