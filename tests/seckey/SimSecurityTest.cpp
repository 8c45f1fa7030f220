// The simulated controller's security family as firmware checks it: the
// requests the program never sends (it refuses them first), answered with
// the firmware's statuses, and the state file's security fields checked
// when it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimDefaultMachine.h"
#include "SimModelJson.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_CTRL_LOCK_KEY.h"

using namespace simtest;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::json;

// Passed to dcmd by the requests here that carry a block; the destroy request has no block and
// passes 0.
const std::uint8_t kWrite = 1;

// half0 is copied over the first two bytes in host order and a non-zero byte0 then replaces the
// first, so callers set one or the other. On a little-endian host mbox(0, 252) starts FC 00 and
// mbox(4) starts 04 00.
Bytes mbox(std::uint8_t byte0, std::uint16_t half0 = 0) {
    Bytes m(12, 0);
    if (half0 != 0) std::memcpy(m.data(), &half0, 2);
    if (byte0 != 0) m[0] = byte0;
    return m;
}

// A create block with the key, the pass phrase and the key id.
Bytes createBlock(const std::string& key, const std::string& secret = "", const std::string& keyId = "") {
    // Zeroed first, so a short string ends in NUL and unset fields go out as zeros. The copies are
    // cut at the field's size: a key as long as its field or longer leaves no NUL, which the
    // 40-character row relies on.
    _CV_CTRL_LOCK_KEY_PARAMS p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.lockKeyPassPhrase.passPhrase, key.data(),
                std::min(key.size(), sizeof p.lockKeyPassPhrase.passPhrase));
    std::memcpy(p.secretKey.passPhrase, secret.data(), std::min(secret.size(), sizeof p.secretKey.passPhrase));
    std::memcpy(p.keyId, keyId.data(), std::min(keyId.size(), sizeof p.keyId));
    Bytes b(sizeof p);
    std::memcpy(b.data(), &p, sizeof p);
    return b;
}

// The block for the re-key and verify requests, with just the key filled in. It is zeroed and cut
// to size as in createBlock.
Bytes keyBlock(const std::string& key) {
    _CV_CTRL_LOCK_KEY_FROM_ESCROW p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.lockKeyPassPhrase.passPhrase, key.data(),
                std::min(key.size(), sizeof p.lockKeyPassPhrase.passPhrase));
    Bytes b(sizeof p);
    std::memcpy(b.data(), &p, sizeof p);
    return b;
}

// The mode travels in mailbox byte 0. In the rows below 0 makes a key, 4 changes it, 0x10 turns to
// the key manager, and 0x14 is 0x10 and 4 together.
Reply create(std::uint8_t mode, const Bytes& block) {
    return dcmd(0, FwCmd::kCtrlCreateLockKey, kWrite, 364, mbox(mode), block);
}
Reply rekey(const Bytes& block) { return dcmd(0, FwCmd::kCtrlRekeyLockKey, kWrite, 104, {}, block); }
// The device goes in the mailbox's first two bytes: a drive's id, or 0xFFFF for the controller's
// own key id. The id is padded with zeros to 256 bytes, and a longer one is cut.
Reply keyIdWrite(std::uint16_t device, const std::string& id) {
    Bytes b(256, 0);
    std::memcpy(b.data(), id.data(), std::min<std::size_t>(id.size(), 256));
    return dcmd(0, FwCmd::kCtrlSetLockKeyId, kWrite, 256, mbox(0, device), b);
}

// The built-in machine given drive security, then `edit`.
void machine(SimDir& dir, const std::function<void(Json&)>& edit = nullptr) {
    Json s = tarnsim::machineToJson(tarnsim::defaultMachine());
    // Set before `edit` runs, so that a row can turn it off again, as the first two rows of kCases
    // do.
    s["controllers"][0]["securityEnabled"] = true;
    if (edit) edit(s["controllers"][0]);
    dir.write(dir.state(), s.dump());
    // Without this a request could be answered from a machine loaded earlier in the same process
    // instead of the file just written.
    tarnsim::SimStateStore::forgetCache();
}

const std::string kKey = "Tessel!Key1";

// The steps are functions, not stored replies, because the table is built before a state file
// exists; they must run after machine() has written the row's file.
struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    std::function<Reply()> before;  // a request that sets the state up (its status must be 0)
    std::function<Reply()> request;
    std::uint32_t status;
};

// Rows are independent, since each starts from a freshly written machine. A null edit keeps the
// machine as it is, and a null `before` sends nothing ahead of the request.
const std::vector<Case> kCases = {
    {"no security support: every key command", [](Json& c) { c["securityEnabled"] = false; }, nullptr,
     [] { return create(0, createBlock(kKey)); }, 66},
    {"no security support: the key id", [](Json& c) { c["securityEnabled"] = false; }, nullptr,
     [] { return read(0, FwCmd::kCtrlGetLockKeyId, 0, mbox(0, 0xFFFF)); }, 66},
    {"an unknown mode bit", nullptr, nullptr, [] { return create(0x08, createBlock(kKey)); }, 3},
    {"an empty key", nullptr, nullptr, [] { return create(0, createBlock("")); }, 3},
    {"a key that fills its field without its NUL", nullptr, nullptr,
     [] { return create(0, createBlock(std::string(40, 'K'))); }, 3},
    {"a key id that is not UTF-8 text", nullptr, nullptr,
     [] { return create(0, createBlock(kKey, "", std::string("\xff\xfe", 2))); }, 3},
    {"a pass phrase besides the key on OEM 2", [](Json& c) { c["oem"] = 2; }, nullptr,
     [] { return create(0, createBlock(kKey, "Pass+Phrase9")); }, 82},
    {"a second key", nullptr, [] { return create(0, createBlock(kKey)); },
     [] { return create(0, createBlock("Other!Key2")); }, 67},
    {"a change without a key", nullptr, nullptr, [] { return create(4, createBlock(kKey)); }, 50},
    {"the key manager without its support", nullptr, nullptr, [] { return create(0x10, createBlock("")); }, 1},
    {"the key manager without client or boot agent", [](Json& c) { c["ekmSupported"] = true; }, nullptr,
     [] { return create(0x10, createBlock("")); }, 90},
    {"the key manager's create with key material",
     [](Json& c) {
         // Both fields are needed to reach the check on key material: without ekmSupported the
         // answer is 1, and without the EKMStatus entry it is 90, as the two rows above show.
         c["ekmSupported"] = true;
         c["bios"] = {{"EKMStatus", 1}};
     },
     nullptr, [] { return create(0x10, createBlock(kKey)); }, 3},
    {"a re-key without a change", nullptr, [] { return create(0, createBlock(kKey)); },
     [] { return rekey(keyBlock(kKey)); }, 71},
    {"a re-key with the wrong old key", nullptr, [] { return create(0, createBlock(kKey)); },
     [] {
         // Opens the change that a re-key completes; without it the answer would be 71, as in the
         // row above, before the old key mattered.
         create(4, createBlock("Second@Key22"));
         return rekey(keyBlock("Wrong!Key33"));
     },
     72},
    {"a re-key of the key manager's key with a typed one",
     [](Json& c) {
         c["ekmSupported"] = true;
         c["bios"] = {{"EKMStatus", 1}};
     },
     [] { return create(0x10, createBlock("")); },
     [] {
         // 0x14 changes the key manager's key, so the re-key is not refused with 71 for want of a
         // change; the typed key is what earns the 3.
         create(0x14, createBlock(""));
         return rekey(keyBlock(kKey));
     },
     3},
    {"a verify of the key manager's key",
     [](Json& c) {
         c["ekmSupported"] = true;
         c["bios"] = {{"EKMStatus", 1}};
     },
     [] { return create(0x10, createBlock("")); },
     [] { return dcmd(0, FwCmd::kCtrlVerifyLockKey, kWrite, 104, {}, keyBlock(kKey)); }, 69},
    {"a verify without a key", nullptr, nullptr,
     [] { return dcmd(0, FwCmd::kCtrlVerifyLockKey, kWrite, 104, {}, keyBlock(kKey)); }, 50},
    {"the key id of an enclosure", nullptr, nullptr, [] { return read(0, FwCmd::kCtrlGetLockKeyId, 0, mbox(0, 252)); },
     12},
    {"the key id of a drive that is not secured", nullptr, nullptr,
     [] { return read(0, FwCmd::kCtrlGetLockKeyId, 0, mbox(0, 8)); }, 78},
    {"a key id set on a drive", nullptr, [] { return create(0, createBlock(kKey)); },
     [] { return keyIdWrite(8, "Id"); }, 3},
    {"a key id set without a key", nullptr, nullptr, [] { return keyIdWrite(0xFFFF, "Id"); }, 50},
    {"a destroy without a key", nullptr, nullptr, [] { return dcmd(0, FwCmd::kCtrlDestroyLockKey, 0, 0); }, 50},
};

TEST(SimSecurity, TheFirmwareRefusesWhatItCannotTake) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SimDir dir;
        machine(dir, c.edit);
        if (c.before) {
            // A failed setup ends the whole test, whereas a wrong status below is reported and the
            // next row still runs.
            ASSERT_EQ(c.before().status, 0u);
        }
        EXPECT_EQ(c.request().status, c.status);
    }
}

// A drive locked with a key of its own reports that key's id, whatever its
// security bits; a key id of 256 bytes comes back filling its field.
TEST(SimSecurity, DrivesReportTheKeyIdTheyAreLockedWith) {
    SimDir dir;
    machine(dir, [](Json& c) {
        // Device 9 gets a key id but no change to its security bits, and an id with no room for a
        // NUL in its 256 bytes.
        c["driveKeyIds"] = Json::array({{{"deviceId", 9}, {"keyId", std::string(256, 'd')}}});
        // Index 2 is device 10. An unsecured drive would be answered with 78, as kCases shows for
        // device 8.
        c["drives"][2]["security"] = 0x07;
    });
    ASSERT_EQ(create(0, createBlock(kKey, "", "CTRL-ID")).status, 0u);
    Reply own = read(0, FwCmd::kCtrlGetLockKeyId, 0, mbox(0, 9));
    ASSERT_EQ(own.status, 0u);
    EXPECT_EQ(text(own.data, 0, 256), std::string(256, 'd'));
    // Device 10 has no entry in driveKeyIds, so it reports the id of the controller's key created
    // above.
    Reply secured = read(0, FwCmd::kCtrlGetLockKeyId, 0, mbox(0, 10));
    ASSERT_EQ(secured.status, 0u);
    EXPECT_EQ(text(secured.data, 0, 256), "CTRL-ID");
}

TEST(SimSecurity, AStateFileWithImpossibleSecurityFieldsIsRefused) {
    const struct {
        std::function<void(Json&)> edit;
        // Serves as the trace label and as the path the error message must contain. The
        // 257-character id is one past the 256 bytes a key id may fill.
        const char* field;
    } cases[] = {
        {[](Json& c) { c["lockKeyBinding"] = 3; }, "controllers[0].lockKeyBinding"},
        {[](Json& c) { c["lockKeyId"] = std::string(257, 'i'); }, "controllers[0].lockKeyId"},
        {[](Json& c) {
             c["driveKeyIds"] = Json::array({{{"deviceId", 99}, {"keyId", "x"}}});
         },
         "controllers[0].driveKeyIds[0].deviceId"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SimDir dir;
        machine(dir, c.edit);
        const std::string before = dir.read(dir.state());
        // Capture has to start before the request, because machine() dropped the cache and the
        // file is loaded and refused while the request is answered.
        testing::internal::CaptureStderr();
        // A plain information request fails too: one bad security field refuses the whole file,
        // not just the key commands.
        EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).status, 0x8010u);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.field), std::string::npos) << err;
        EXPECT_EQ(dir.read(dir.state()), before) << "left unchanged";
    }
}

}  // namespace
