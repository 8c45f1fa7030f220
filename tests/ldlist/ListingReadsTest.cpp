// The listings on a large machine read each firmware record at most once in
// a run: 240 drives in ten enclosures, 48 RAID 5 logical drives of four
// drives each, a hot spare and unconfigured drives, every third drive a
// SATA solid-state drive (whose identify and inquiry pages are read too).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

constexpr unsigned kDrives = 240;
constexpr unsigned kArrays = 48;

nlohmann::json largeMachine() {
    clitest::StateBuilder b;
    b.controller(0);
    for (unsigned e = 0; e < kDrives / 24; ++e) b.enclosure(static_cast<std::uint16_t>(240 + e), 24);
    for (unsigned d = 0; d < kDrives; ++d) {
        const bool sata = d % 3 == 2;
        const char* state = d < kArrays * 4 ? "online" : (d == kArrays * 4 ? "hotspare" : "unconfigured-good");
        b.drive(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(240 + d / 24),
                static_cast<std::uint8_t>(d % 24), sata ? "SATA" : "SAS", sata ? "SSD" : "HDD", 1172123568, state);
    }
    for (unsigned a = 0; a < kArrays; ++a) {
        const std::uint16_t m = static_cast<std::uint16_t>(a * 4);
        b.array(static_cast<std::uint16_t>(a), {m, static_cast<std::uint16_t>(m + 1), static_cast<std::uint16_t>(m + 2),
                                                static_cast<std::uint16_t>(m + 3)});
        b.logicalDrive(static_cast<std::uint8_t>(a), 5, static_cast<std::uint16_t>(a), "LD" + std::to_string(a));
    }
    b.spare(static_cast<std::uint16_t>(kArrays * 4));
    return b.json();
}

struct Listing {
    std::vector<std::string> args;
    const char* firstLine;  // a line the output must hold (it is not empty)
};

void PrintTo(const Listing& c, std::ostream* os) { *os << c.args[0]; }

class ListingReads : public testing::TestWithParam<Listing> {};

// The journal's type of the firmware commands (DCMDs and pass-throughs);
// the others ask the library itself (its controller list).
constexpr int kFirmwareCommand = 6;

// Every firmware command the run sent, its status aside, is sent once: a
// record read twice (the same opcode, mailbox and length, or the same
// pass-through to the same device) fails the test with its count.
TEST_P(ListingReads, EachFirmwareRecordIsReadAtMostOnce) {
    const Listing& c = GetParam();
    clitest::CliRun run;
    run.writeState(largeMachine());
    run.enableJournal();
    clitest::Result r = run.run(c.args);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find(c.firstLine), std::string::npos);
    std::map<std::string, unsigned> sent;
    for (nlohmann::json e : run.journal()) {
        if (e.value("type", -1) != kFirmwareCommand) continue;
#ifdef BREVANT_SOLARIS
        // The Solaris discovery identifies each controller by its
        // information record before the model reads that record.
        if (e.value("opcode", std::string()) == "0x01010000") continue;
#endif
        e.erase("status");
        ++sent[e.dump()];
    }
    for (const auto& s : sent) EXPECT_EQ(s.second, 1u) << s.first;
    // Each drive's record was read in the run (the enclosures' too).
    std::vector<unsigned> driveReads(kDrives, 0);
    for (const nlohmann::json& e : run.journal()) {
        if (e.value("opcode", std::string()) != "0x02020000") continue;
        const std::string mbox = e["mbox"];
        const unsigned id = static_cast<unsigned>(std::stoi(mbox.substr(0, 2), nullptr, 16) |
                                                  (std::stoi(mbox.substr(3, 2), nullptr, 16) << 8));
        if (id < kDrives) ++driveReads[id];
    }
    for (unsigned d = 0; d < kDrives; ++d) EXPECT_EQ(driveReads[d], 1u) << "drive " << d;
}

INSTANTIATE_TEST_SUITE_P(LargeMachine, ListingReads,
                         testing::Values(Listing{{"-PDList", "-aALL"}, "Slot Number: 23"},
                                         Listing{{"-LDInfo", "-Lall", "-aALL"}, "Name                :LD47"},
                                         Listing{{"-LdPdInfo", "-aALL"}, "Number of Virtual Disks: 48"}),
                         [](const testing::TestParamInfo<Listing>& info) {
                             std::string name = info.param.args[0].substr(1);
                             return name;
                         });

}  // namespace
