// The simulated firmware's secure erase and drive-security commands as the
// firmware checks them: what each refuses (with its status) and what an
// accepted one leaves in the state the next command sees, with the
// allowed-operation words that announce them.
#include <gtest/gtest.h>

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

using namespace simtest;

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Drive security bits of the drive record.
const unsigned kFde = 1, kEnabled = 2, kSecured = 4, kLocked = 8, kForeign = 16;
// The built-in machine: drives 8-10 hold LD 0, 11-12 LD 1, 13 is the hot
// spare, 14 and 15 are unconfigured good.

Json& driveOf(Json& c, unsigned id) {
    for (Json& d : c["drives"])
        if (d["deviceId"] == id) return d;
    static Json none;
    return none;
}

Json& ldOf(Json& c, unsigned target) {
    for (Json& l : c["logicalDrives"])
        if (l["targetId"] == target) return l;
    static Json none;
    return none;
}

class Sim {
public:
    explicit Sim(const std::function<void(Json&)>& edit) {
        Json s = tarnsim::machineToJson(tarnsim::defaultMachine());
        Json& c = s["controllers"][0];
        c["securityEnabled"] = true;
        c["lockKeyAssigned"] = true;
        c["lockKeyDigest"] = 1;
        c["ldFeatures"] = {{"secureErase", true}};
        for (unsigned id : {8u, 9u, 10u}) driveOf(c, id)["security"] = kFde;
        if (edit) edit(c);
        dir_.write(dir_.state(), s.dump());
        tarnsim::SimStateStore::forgetCache();
    }
    // The state now, its controller changed by `edit`, written back.
    void edit(const std::function<void(Json&)>& edit) {
        tarnsim::SimStateStore::forgetCache();
        Json s = Json::parse(dir_.read(dir_.state()));
        edit(s["controllers"][0]);
        dir_.write(dir_.state(), s.dump());
        tarnsim::SimStateStore::forgetCache();
    }
    Json controller() const {
        tarnsim::SimStateStore::forgetCache();
        return Json::parse(dir_.read(dir_.state()))["controllers"][0];
    }
    // The reference word of a drive or logical drive as the state has it now.
    std::uint32_t driveRef(unsigned id) const {
        Json c = controller();
        return id | (driveOf(c, id)["seqNum"].get<std::uint32_t>() << 16);
    }
    std::uint32_t ldRef(unsigned target) const {
        Json c = controller();
        return target | (ldOf(c, target)["seqNum"].get<std::uint32_t>() << 16);
    }

private:
    SimDir dir_;
};

Bytes withBytes(std::uint32_t ref, std::vector<std::pair<unsigned, std::uint8_t>> bytes) {
    Bytes m = refWord(ref);
    for (const auto& b : bytes) m[b.first] = b.second;
    return m;
}

Reply send(std::uint32_t opcode, const Bytes& mbox) { return read(0, opcode, 0, mbox); }

std::uint32_t allowedPd(unsigned id) { return u32(read(0, FwCmd::kPdGetAllowedOps, 0, refWord(id)).data, 0); }
std::uint32_t allowedLd(unsigned target) { return u32(read(0, FwCmd::kLdGetAllowedOps, 0, refWord(target)).data, 0); }

struct Refusal {
    const char* what;
    std::function<void(Json&)> edit;
    std::function<Reply(const Sim&)> request;
    std::uint32_t status;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

const std::vector<Refusal> kRefusals = {
    // Secure erase of a drive.
    {"drive erase: an online drive", nullptr,
     [](const Sim& s) { return send(FwCmd::kPdStartSecureErase, refWord(s.driveRef(11))); }, 50},
    {"drive erase: the hot spare", [](Json& c) { driveOf(c, 13)["state"] = "unconfigured-good"; },
     [](const Sim& s) { return send(FwCmd::kPdStartSecureErase, refWord(s.driveRef(13))); }, 50},
    {"drive erase: a self-encrypting drive", [](Json& c) { driveOf(c, 14)["security"] = kFde; },
     [](const Sim& s) { return send(FwCmd::kPdStartSecureErase, refWord(s.driveRef(14))); }, 3},
    {"drive erase: an erase type above thorough", nullptr,
     [](const Sim& s) {
         return send(FwCmd::kPdStartSecureErase, withBytes(s.driveRef(14), {{4, 3}}));
     },
     3},
    {"drive erase: a stale sequence number", nullptr,
     [](const Sim& s) { return send(FwCmd::kPdStartSecureErase, refWord(s.driveRef(14) + 0x10000)); }, 4},
    {"drive erase: while a clear runs",
     [](Json& c) {
         driveOf(c, 14)["operations"] = {{"clear", 100}};
     },
     [](const Sim& s) { return send(FwCmd::kPdStartSecureErase, refWord(s.driveRef(14))); }, 50},
    {"drive erase: a stop with none running", nullptr,
     [](const Sim& s) { return send(FwCmd::kPdStopSecureErase, refWord(s.driveRef(14))); }, 5},
    // Secure erase of a logical drive.
    {"LD erase: a controller without it",
     [](Json& c) {
         c["ldFeatures"] = {{"secureErase", false}};
     },
     [](const Sim& s) { return send(FwCmd::kLdStartSecureErase, refWord(s.ldRef(0))); }, 1},
    {"LD erase: a secured logical drive", [](Json& c) { ldOf(c, 0)["encryptionType"] = 1; },
     [](const Sim& s) { return send(FwCmd::kLdStartSecureErase, refWord(s.ldRef(0))); }, 3},
    {"LD erase: a delete flag above 1", nullptr,
     [](const Sim& s) {
         return send(FwCmd::kLdStartSecureErase, withBytes(s.ldRef(0), {{7, 2}}));
     },
     3},
    {"LD erase: an offline logical drive",
     [](Json& c) {
         driveOf(c, 11)["state"] = "offline";
         driveOf(c, 12)["state"] = "offline";
     },
     [](const Sim& s) { return send(FwCmd::kLdStartSecureErase, refWord(s.ldRef(1))); }, 50},
    {"LD erase: while a check runs",
     [](Json& c) {
         ldOf(c, 0)["operations"] = {{"cc", 100}};
     },
     [](const Sim& s) { return send(FwCmd::kLdStartSecureErase, refWord(s.ldRef(0))); }, 50},
    {"LD erase: a stop with none running", nullptr,
     [](const Sim& s) { return send(FwCmd::kLdStopSecureErase, refWord(s.ldRef(0))); }, 5},
    // Securing a logical drive.
    {"make secure: no drive security", [](Json& c) { c["securityEnabled"] = false; },
     [](const Sim& s) { return send(FwCmd::kLdMakeSecure, refWord(s.ldRef(0))); }, 66},
    {"make secure: no key", [](Json& c) { c["lockKeyAssigned"] = false; },
     [](const Sim& s) { return send(FwCmd::kLdMakeSecure, refWord(s.ldRef(0))); }, 50},
    {"make secure: a member that cannot encrypt", nullptr,
     [](const Sim& s) { return send(FwCmd::kLdMakeSecure, refWord(s.ldRef(1))); }, 3},
    {"make secure: already secured", [](Json& c) { ldOf(c, 0)["encryptionType"] = 1; },
     [](const Sim& s) { return send(FwCmd::kLdMakeSecure, refWord(s.ldRef(0))); }, 3},
    {"make secure: an unknown target id", nullptr, [](const Sim&) { return send(FwCmd::kLdMakeSecure, refWord(7)); },
     12},
    // Instant secure erase and recovery.
    {"reprovision: a drive that cannot encrypt", nullptr,
     [](const Sim& s) { return send(FwCmd::kPdReprovision, refWord(s.driveRef(14))); }, 3},
    {"reprovision: an array member", nullptr,
     [](const Sim& s) { return send(FwCmd::kPdReprovision, refWord(s.driveRef(8))); }, 50},
    {"reprovision: a locked drive", [](Json& c) { driveOf(c, 14)["security"] = kFde | kSecured | kLocked; },
     [](const Sim& s) { return send(FwCmd::kPdReprovision, refWord(s.driveRef(14))); }, 50},
    {"recover: a drive not locked by a foreign key", [](Json& c) { driveOf(c, 14)["security"] = kFde | kLocked; },
     [](const Sim& s) { return send(FwCmd::kPdRecoverLocked, refWord(s.driveRef(14))); }, 50},
    {"recover: no drive security",
     [](Json& c) {
         c["securityEnabled"] = false;
         driveOf(c, 14)["security"] = kFde | kSecured | kLocked | kForeign;
     },
     [](const Sim& s) { return send(FwCmd::kPdRecoverLocked, refWord(s.driveRef(14))); }, 66},
};

class SimSecEraseRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SimSecEraseRefusal, AnswersItsStatusAndChangesNothing) {
    const Refusal& r = GetParam();
    Sim sim(r.edit);
    const Json before = sim.controller();
    EXPECT_EQ(r.request(sim).status, r.status);
    EXPECT_EQ(sim.controller(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, SimSecEraseRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A copy of the controller's state that lives as long as the test.
Json& cOf(const Sim& sim) {
    static Json kept;
    kept = sim.controller();
    return kept;
}

bool has(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

// A drive erase runs with the clock, is announced by the allowed-operation
// bits and the progress record, and leaves the drive unconfigured good.
TEST(SimSecErase, ADriveEraseRunsWithTheClockAndEnds) {
    Sim sim([](Json& c) {
        c["fwTime"] = 1000;
        driveOf(c, 14)["foreign"] = true;
    });
    EXPECT_TRUE(has(allowedPd(14), 24));
    EXPECT_FALSE(has(allowedPd(14), 25));
    ASSERT_EQ(send(FwCmd::kPdStartSecureErase, withBytes(sim.driveRef(14), {{4, 1}, {5, 0xAA}, {6, 0x55}})).status, 0u);
    EXPECT_FALSE(has(allowedPd(14), 24));
    EXPECT_TRUE(has(allowedPd(14), 25));

    // Half of the controller's hour: the clear's word of the record.
    sim.edit([](Json& c) { c["fwTime"] = 1000 + 1800; });
    Reply p = read(0, FwCmd::kPdGetProgress, 0, refWord(14));
    ASSERT_EQ(p.status, 0u);
    EXPECT_EQ(u32(p.data, 0) & 0x10u, 0x10u);
    EXPECT_EQ(u16(p.data, 12), 32767u);
    EXPECT_EQ(u16(p.data, 14), 1800u);
    // The rest of the hour: the erase has ended, the drive is blank.
    sim.edit([](Json& c) { c["fwTime"] = 1000 + 3600; });
    p = read(0, FwCmd::kPdGetProgress, 0, refWord(14));
    EXPECT_EQ(u32(p.data, 0), 0u);
    Json d = driveOf(cOf(sim), 14);
    EXPECT_EQ(d["state"], "unconfigured-good");
    EXPECT_EQ(d.value("foreign", false), false);
}

// A stopped drive erase is gone from the record; a new one starts at 0.
TEST(SimSecErase, AStoppedEraseStartsAgainFromNought) {
    Sim sim([](Json& c) { c["fwTime"] = 1000; });
    ASSERT_EQ(send(FwCmd::kPdStartSecureErase, refWord(sim.driveRef(15))).status, 0u);
    sim.edit([](Json& c) { c["fwTime"] = 1600; });
    ASSERT_EQ(send(FwCmd::kPdStopSecureErase, refWord(sim.driveRef(15))).status, 0u);
    EXPECT_EQ(u32(read(0, FwCmd::kPdGetProgress, 0, refWord(15)).data, 0), 0u);
    ASSERT_EQ(send(FwCmd::kPdStartSecureErase, refWord(sim.driveRef(15))).status, 0u);
    Reply p = read(0, FwCmd::kPdGetProgress, 0, refWord(15));
    EXPECT_EQ(u16(p.data, 12), 0u);
    EXPECT_EQ(u16(p.data, 14), 0u);
}

// A logical-drive erase keeps its request; with the delete flag the
// completed erase deletes the logical drive and frees its drives.
TEST(SimSecErase, ALogicalDriveEraseWithTheDeleteFlagDeletesItAtTheEnd) {
    Sim sim([](Json& c) { c["fwTime"] = 1000; });
    EXPECT_TRUE(has(allowedLd(1), 21));
    ASSERT_EQ(send(FwCmd::kLdStartSecureErase, withBytes(sim.ldRef(1), {{4, 2}, {5, 0x4D}, {6, 0xF0}, {7, 1}})).status,
              0u);
    EXPECT_TRUE(has(allowedLd(1), 22));
    EXPECT_FALSE(has(allowedLd(1), 21));
    Json l = ldOf(cOf(sim), 1);
    EXPECT_EQ(l["erase"], Json({{"type", 2}, {"patterns", {0x4D, 0xF0}}, {"deleteAfter", 1}}));
    Reply p = read(0, FwCmd::kLdGetProgress, 0, refWord(1));
    EXPECT_EQ(u32(p.data, 0) & 0x10u, 0x10u);

    // The next command finds the erase ended.
    sim.edit([](Json& c) { c["fwTime"] = 1000 + 3600; });
    EXPECT_EQ(read(0, FwCmd::kLdGetList).status, 0u);
    Json c = sim.controller();
    EXPECT_TRUE(ldOf(c, 1).is_null());
    EXPECT_FALSE(ldOf(c, 0).is_null());
    EXPECT_EQ(driveOf(c, 11)["state"], "unconfigured-good");
    EXPECT_EQ(driveOf(c, 12)["state"], "unconfigured-good");
}

// Securing: the logical drive is encrypted and its drives secured; the key
// can then not be destroyed. The allowed-operation bit goes with it.
TEST(SimSecErase, ASecuredLogicalDriveSecuresItsDrives) {
    Sim sim(nullptr);
    EXPECT_TRUE(has(allowedLd(0), 6));
    EXPECT_FALSE(has(allowedLd(1), 6));
    ASSERT_EQ(send(FwCmd::kLdMakeSecure, refWord(sim.ldRef(0))).status, 0u);
    Json c = sim.controller();
    EXPECT_EQ(ldOf(c, 0)["encryptionType"], 1);
    for (unsigned id : {8u, 9u, 10u}) EXPECT_EQ(driveOf(c, id)["security"], kFde | kEnabled | kSecured) << id;
    EXPECT_FALSE(has(allowedLd(0), 6));
    EXPECT_FALSE(has(allowedLd(0), 21)) << "a secured logical drive is not erased by overwriting";
    EXPECT_EQ(read(0, FwCmd::kCtrlDestroyLockKey).status, 75u);
}

// Reprovision and recover: the drive is left blank, unconfigured good and
// with only its ability to encrypt.
TEST(SimSecErase, InstantEraseAndRecoveryLeaveADriveUsable) {
    Sim sim([](Json& c) {
        driveOf(c, 14)["security"] = kFde | kEnabled | kSecured;
        driveOf(c, 15)["security"] = kFde | kEnabled | kSecured | kLocked | kForeign;
        driveOf(c, 15)["state"] = "unconfigured-bad";
        driveOf(c, 15)["foreign"] = true;
        c["driveKeyIds"] = {{{"deviceId", 15}, {"keyId", "OTHER-KEY"}}};
    });
    EXPECT_TRUE(has(allowedPd(14), 17));
    EXPECT_FALSE(has(allowedPd(15), 17));
    const std::uint32_t ref15 = sim.driveRef(15);
    ASSERT_EQ(send(FwCmd::kPdReprovision, refWord(sim.driveRef(14))).status, 0u);
    ASSERT_EQ(send(FwCmd::kPdRecoverLocked, refWord(ref15)).status, 0u);
    Json c = sim.controller();
    EXPECT_EQ(driveOf(c, 14)["security"], kFde);
    EXPECT_EQ(driveOf(c, 14)["state"], "unconfigured-good");
    EXPECT_EQ(driveOf(c, 15)["security"], kFde);
    EXPECT_EQ(driveOf(c, 15)["state"], "unconfigured-good");
    EXPECT_EQ(driveOf(c, 15).value("foreign", false), false);
    EXPECT_NE(sim.driveRef(15), ref15) << "the state change moves the sequence number on";
    EXPECT_FALSE(c.contains("driveKeyIds"));
}

}  // namespace
