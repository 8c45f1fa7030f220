// Each security-key command on the controller states that decide it: the
// edition's forms (OEM 2 takes the pass phrase as the key), the security and
// key state, the strength and length rules, the external key manager, and
// failed firmware commands. Every case compares the whole output with its
// golden file and the drive-security commands the run sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SecKeyTestSupport.h"

using namespace seckeytest;

namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;
using Opcodes = std::vector<std::string>;

const char kCreate[] = "0x01150100";
const char kKeyIdRead[] = "0x01150301";
const char kKeyIdWrite[] = "0x01150302";
const char kVerify[] = "0x01150500";
const char kRekey[] = "0x01150700";
const char kDestroy[] = "0x01150900";

// The controller a case starts from.
enum Start {
    kNoSecurity,  // the built-in controller: no drive-security support
    kSecure,      // security supported, no key
    kKeyed,       // kKey1 created (with kPhrase1 and kKeyId1)
    kOem2,        // OEM 2, no key
    kOem2Keyed,   // OEM 2, kPhrase1 created as the key
    kEkm,         // the key manager supported, with a client on the host
    kEkmBootAgentOnly,
    kEkmNoAgent,  // the key manager supported, neither client nor boot agent
    kEkmKeyed,    // kEkm with a key from the key manager (binding 4)
    kKeyedEkm,    // kKey1 typed, the key manager available
};

struct Case {
    const char* golden;
    Start start;
    Args args;
    Opcodes sent;  // the drive-security commands the run sends
    // A firmware command answered with a status (none when empty).
    const char* failed = "";
    unsigned status = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

void ekm(Json& c, int ekmStatus) {
    c["securityEnabled"] = true;
    c["ekmSupported"] = true;
    c["bios"] = {{"EKMStatus", ekmStatus}};
}

void prepare(clitest::CliRun& run, Start start) {
    switch (start) {
        case kNoSecurity:
            return;
        case kSecure:
            enableSecurity(run);
            return;
        case kKeyed:
            enableSecurity(run);
            ASSERT_EQ(createKey1(run).exitCode, 0);
            return;
        case kOem2:
            editState(run, [](Json& c) {
                c["oem"] = 2;
                c["securityEnabled"] = true;
            });
            return;
        case kOem2Keyed:
            editState(run, [](Json& c) {
                c["oem"] = 2;
                c["securityEnabled"] = true;
            });
            ASSERT_EQ(run.run({"-CreateSecurityKey", "-Passphrase", kPhrase1, "-a0"}).exitCode, 0);
            return;
        case kEkm:
            editState(run, [](Json& c) { ekm(c, 0x01); });
            return;
        case kEkmBootAgentOnly:
            editState(run, [](Json& c) { ekm(c, 0x10); });
            return;
        case kEkmNoAgent:
            editState(run, [](Json& c) { ekm(c, 0x00); });
            return;
        case kEkmKeyed:
            editState(run, [](Json& c) { ekm(c, 0x01); });
            ASSERT_EQ(run.run({"-CreateSecurityKey", "useEKMS", "-a0"}).exitCode, 0);
            return;
        case kKeyedEkm:
            editState(run, [](Json& c) { ekm(c, 0x01); });
            ASSERT_EQ(createKey1(run).exitCode, 0);
            return;
    }
}

const std::string k33 = "Abcdefghijklmnopqrstuvwxyz!123456";  // 33 characters, strong otherwise

const Case kCases[] = {
    // Without drive-security support every command stops at once.
    {"nosec-create.txt", kNoSecurity, {"-CreateSecurityKey", "-SecurityKey", kKey1, "-a0"}, {}},
    {"nosec-change.txt",
     kNoSecurity,
     {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-a0"},
     {}},
    {"nosec-verify.txt", kNoSecurity, {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}, {}},
    {"nosec-destroy.txt", kNoSecurity, {"-DestroySecurityKey", "-Force", "-a0"}, {}},
    {"nosec-getkeyid.txt", kNoSecurity, {"-GetKeyID", "-a0"}, {}},
    {"nosec-setkeyid.txt", kNoSecurity, {"-SetKeyID", "-KeyID", kKeyId1, "-a0"}, {}},

    // The key state comes before the strength and length rules.
    {"nokey-change.txt", kSecure, {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", "weak", "-a0"}, {}},
    {"nokey-verify.txt", kSecure, {"-VerifySecurityKey", "-SecurityKey", k33, "-a0"}, {}},
    {"nokey-destroy.txt", kSecure, {"-DestroySecurityKey", "-Force", "-a0"}, {}},
    {"keyed-create.txt", kKeyed, {"-CreateSecurityKey", "-SecurityKey", "weak", "-a0"}, {}},

    // The strength rule of new keys and pass phrases, and the key id's
    // length: nothing is sent.
    {"strength-7.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", "Ab!1234", "-a0"}, {}},
    {"strength-33.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", k33, "-a0"}, {}},
    {"strength-no-punctuation.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", "Abcdefg123", "-a0"}, {}},
    {"strength-no-upper.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", "abcdef!123", "-a0"}, {}},
    {"strength-phrase.txt",
     kSecure,
     {"-CreateSecurityKey", "-SecurityKey", kKey1, "-Passphrase", "NoDigits!x", "-a0"},
     {}},
    {"strength-change.txt",
     kKeyed,
     {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", "nopunct123A", "-a0"},
     {}},
    {"keyid-257.txt",
     kSecure,
     {"-CreateSecurityKey", "-SecurityKey", kKey1, "-KeyID", std::string(257, 'i'), "-a0"},
     {}},
    {"strength-32-8.txt",
     kSecure,
     {"-CreateSecurityKey", "-SecurityKey", "Abcdefghijklmnopqrstuvwxyz!12345", "-Passphrase", "Ab!12345", "-a0"},
     {kCreate}},

    // Keys the firmware's fields cannot hold are refused, never cut.
    {"verify-33.txt", kKeyed, {"-VerifySecurityKey", "-SecurityKey", k33, "-a0"}, {}},
    {"change-old-33.txt", kKeyed, {"-ChangeSecurityKey", "-OldSecurityKey", k33, "-SecurityKey", kKey2, "-a0"}, {}},
    // The verify key meets no strength rule: the firmware decides.
    {"verify-weak.txt", kKeyed, {"-VerifySecurityKey", "-SecurityKey", "weak", "-a0"}, {kVerify}},

    // A key out of place: the line is refused naming the placeholder, or
    // the option, never the key.
    {"misplaced-end.txt", kSecure, {"-VerifySecurityKey", "-SecurityKey", kKey1}, {}},
    {"misplaced-split.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", "Split! Key+9", "-a0"}, {}},
    {"misplaced-option.txt", kSecure, {"-GetKeyID", "-SecurityKey", kKey1, "-a0"}, {}},
    // A key typed without its option, or after the adapter selection: in
    // the line of a command that takes a key no word but a keyword is
    // named, and no character of it is echoed.
    {"misplaced-no-option.txt", kKeyed, {"-VerifySecurityKey", kKey1, "-a0"}, {}},
    {"misplaced-after-adapter.txt", kKeyed, {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0", kKey2}, {}},
    {"misplaced-echoed.txt",
     kKeyed,
     {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0", "{}~^" + std::string(kKey2)},
     {}},
    // "-SecurityKey=K" would make the key "=K": refused before anything is
    // sent, naming the option only.
    {"key-after-equals.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey=" + std::string(kKey1), "-a0"}, {}},
    {"phrase-after-equals.txt", kKeyed, {"-VerifySecurityKey", "-Passphrase=" + std::string(kPhrase1), "-a0"}, {}},

    // The edition's forms.
    {"oem1-passphrase-only.txt", kSecure, {"-CreateSecurityKey", "-Passphrase", kPhrase1, "-a0"}, {}},
    {"oem1-old-passphrase.txt",
     kKeyed,
     {"-ChangeSecurityKey", "-OldPassphrase", kPhrase1, "-Passphrase", kKey2, "-a0"},
     {}},
    {"oem1-delete.txt", kKeyed, {"-DeleteSecurityKey", "-Force", "-a0"}, {}},
    {"oem2-securitykey.txt", kOem2, {"-CreateSecurityKey", "-SecurityKey", kKey1, "-a0"}, {}},
    {"oem2-key-and-phrase.txt",
     kOem2,
     {"-CreateSecurityKey", "-SecurityKey", kKey1, "-Passphrase", kPhrase1, "-a0"},
     {}},
    {"oem2-weak-phrase.txt", kOem2, {"-CreateSecurityKey", "-Passphrase", "weak!1", "-a0"}, {}},
    {"oem2-create.txt", kOem2, {"-CreateSecurityKey", "-Passphrase", kPhrase1, "-KeyID", kKeyId1, "-a0"}, {kCreate}},
    {"oem2-verify.txt", kOem2Keyed, {"-VerifySecurityKey", "-Passphrase", kPhrase1, "-a0"}, {kVerify}},
    {"oem2-change.txt",
     kOem2Keyed,
     {"-ChangeSecurityKey", "-OldPassphrase", kPhrase1, "-Passphrase", kKey2, "-a0"},
     {kCreate, kRekey}},
    {"oem2-change-securitykey.txt", kOem2Keyed, {"-ChangeSecurityKey", "-SecurityKey", kKey2, "-a0"}, {}},
    {"oem2-destroy.txt", kOem2Keyed, {"-DestroySecurityKey", "-Force", "-a0"}, {}},
    {"oem2-delete.txt", kOem2Keyed, {"-DeleteSecurityKey", "-Force", "-a0"}, {kDestroy}},

    // The external key management server.
    {"ekm-unsupported.txt", kSecure, {"-CreateSecurityKey", "useEKMS", "-a0"}, {}},
    {"ekm-no-agent.txt", kEkmNoAgent, {"-CreateSecurityKey", "useEKMS", "-a0"}, {}},
    {"ekm-create.txt", kEkm, {"-CreateSecurityKey", "useEKMS", "-a0"}, {kCreate}},
    {"ekm-create-reboot.txt", kEkmBootAgentOnly, {"-CreateSecurityKey", "useEKMS", "-a0"}, {kCreate}},
    {"ekm-change-from-typed.txt",
     kKeyedEkm,
     {"-ChangeSecurityKey", "useEKMS", "-OldSecurityKey", kKey1, "-a0"},
     {kCreate, kRekey}},
    {"ekm-change-bound.txt", kEkmKeyed, {"-ChangeSecurityKey", "-useEKMS", "-a0"}, {kCreate, kRekey}},
    {"ekm-typed-change-bound.txt", kEkmKeyed, {"-ChangeSecurityKey", "-SecurityKey", kKey2, "-a0"}, {kCreate, kRekey}},
    {"ekm-verify-bound.txt", kEkmKeyed, {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}, {kVerify}},
    // The old key is missing: the new key was created, the old one stays.
    {"ekm-change-no-old-key.txt", kKeyedEkm, {"-ChangeSecurityKey", "-useEKMS", "-a0"}, {kCreate, kRekey}},

    // Changes whose second command fails say that the key state must be
    // checked.
    {"change-wrong-old-key.txt",
     kKeyed,
     {"-ChangeSecurityKey", "-OldSecurityKey", kWrongKey, "-SecurityKey", kKey2, "-a0"},
     {kCreate, kRekey}},
    {"change-no-old-key.txt", kKeyed, {"-ChangeSecurityKey", "-SecurityKey", kKey2, "-a0"}, {kCreate, kRekey}},
    {"change-rekey-fails.txt",
     kKeyed,
     {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-a0"},
     {kCreate, kRekey},
     kRekey,
     3},
    {"change-create-fails.txt",
     kKeyed,
     {"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-a0"},
     {kCreate},
     kCreate,
     3},
    {"create-fails.txt", kSecure, {"-CreateSecurityKey", "-SecurityKey", kKey1, "-a0"}, {kCreate}, kCreate, 3},
    {"verify-fails.txt", kKeyed, {"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}, {kVerify}, kVerify, 3},
    {"destroy-fails.txt", kKeyed, {"-DestroySecurityKey", "-Force", "-a0"}, {kDestroy}, kDestroy, 3},
    {"setkeyid-fails.txt", kKeyed, {"-SetKeyID", "-KeyID", "TS8I-KEY-0002", "-a0"}, {kKeyIdWrite}, kKeyIdWrite, 3},
    {"getkeyid-fails.txt", kKeyed, {"-GetKeyID", "-a0"}, {kKeyIdRead}, kKeyIdRead, 3},
    // A drive list that names no drive (an enclosure id out of range)
    // shows the adapter's key id.
    {"getkeyid-malformed-list.txt", kKeyed, {"-GetKeyID", "-PhysDrv", "[70000:1]", "-a0"}, {kKeyIdRead}},
};

class SecurityKeyCommand : public ::testing::TestWithParam<Case> {};

TEST_P(SecurityKeyCommand, PrintsItsGoldenAndSendsItsCommands) {
    const Case& c = GetParam();
    clitest::CliRun run;
    run.enableJournal();
    prepare(run, c.start);
    if (::testing::Test::HasFatalFailure()) return;
    const std::size_t before = keyCommandsSent(run).size();
    if (*c.failed != '\0') run.injectStatus(c.failed, c.status);
    const clitest::Result r = run.run(c.args);
    clitest::GoldenFile(SECKEY_GOLDEN_DIR).expect(r.out, c.golden);
    EXPECT_EQ(r.err, "");
    const Opcodes all = keyCommandsSent(run);
    EXPECT_EQ(Opcodes(all.begin() + static_cast<long>(before), all.end()), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Table, SecurityKeyCommand, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

// A change whose re-key failed leaves the old key in force and the new one
// waiting: the old key still verifies, the new one does not.
TEST(SecurityKeyCommand, AFailedReKeyKeepsTheOldKey) {
    clitest::CliRun run;
    prepare(run, kKeyed);
    ASSERT_NE(run.run({"-ChangeSecurityKey", "-OldSecurityKey", kWrongKey, "-SecurityKey", kKey2, "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-VerifySecurityKey", "-SecurityKey", kKey1, "-a0"}).exitCode, 0);
    EXPECT_NE(run.run({"-VerifySecurityKey", "-SecurityKey", kKey2, "-a0"}).exitCode, 0);
    // Given the right old key, the change completes.
    ASSERT_EQ(run.run({"-ChangeSecurityKey", "-OldSecurityKey", kKey1, "-SecurityKey", kKey2, "-a0"}).exitCode, 0);
    EXPECT_EQ(run.run({"-VerifySecurityKey", "-SecurityKey", kKey2, "-a0"}).exitCode, 0);
}

// The key manager's key: bound (4) once created or changed through it, and
// the reboot the boot agent needs is reported by the controller.
TEST(SecurityKeyCommand, TheKeyManagersKeyIsBoundToIt) {
    clitest::CliRun run;
    prepare(run, kKeyedEkm);
    ASSERT_EQ(run.run({"-ChangeSecurityKey", "useEKMS", "-OldSecurityKey", kKey1, "-a0"}).exitCode, 0);
    Json c = run.state()["controllers"][0];
    EXPECT_EQ(c["lockKeyBinding"], 4);
    EXPECT_EQ(c["lockKeyDigest"], 0) << "the controller holds no typed key";
    EXPECT_FALSE(c["lockKeyRebootRequired"].get<bool>());

    clitest::CliRun agent;
    prepare(agent, kEkmBootAgentOnly);
    ASSERT_EQ(agent.run({"-CreateSecurityKey", "useEKMS", "-a0"}).exitCode, 0);
    EXPECT_TRUE(agent.state()["controllers"][0]["lockKeyRebootRequired"].get<bool>());
}

}  // namespace
