// The enclosure and PHY commands end to end: the real program against the
// simulated controller, its whole output and exit code compared with the
// golden files in golden/ (the built-in machine, and
// fixtures/two-enclosures.json: a backplane, an external enclosure with a
// FRU identity, failed and unusual elements, and a cage without a
// connector; fixtures/phys.json: a backplane on the first connector, a SAS
// and a SATA drive attached straight to PHYs of the second, link-speed
// limits and link error counters). Then random SES pages played by the
// simulated enclosure.
//
// BREVANT_WRITE_GOLDEN=1 writes the outputs as new golden files instead of
// comparing; check every line of a new file by hand before committing it.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

const clitest::GoldenFile kGolden(BREVANT_ENCL_DIR);

enum Machine { kBuiltIn, kTwoEnclosures, kPhys };

struct Case {
    Machine machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    std::function<void(clitest::CliRun&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.golden; }

const Case kCases[] = {
    {kBuiltIn, {"-EncInfo", "-a0"}, "encinfo-builtin.txt", 0, nullptr},
    {kBuiltIn, {"-EncStatus", "-aALL"}, "encstatus-builtin.txt", 0, nullptr},
    {kTwoEnclosures, {"-EncInfo", "-aALL"}, "encinfo-two.txt", 0, nullptr},
    {kTwoEnclosures, {"-EncStatus", "-a0"}, "encstatus-two.txt", 0, nullptr},
    {kBuiltIn,
     {"-EncInfo", "-a0"},
     "encinfo-list-fails.txt",
     1,
     [](clitest::CliRun& run) { run.injectStatus("0x09010000", 3); }},
    {kBuiltIn,
     {"-EncStatus", "-a0"},
     "encstatus-config-page-fails.txt",
     4,
     [](clitest::CliRun& run) { run.injectStatus("scsi:0x1C", 4); }},
    {kBuiltIn,
     {"-EncStatus", "-a0"},
     "encstatus-status-page-fails.txt",
     4,
     [](clitest::CliRun& run) { run.injectStatus("scsi:0x1C", 4, 2); }},
    {kTwoEnclosures,
     {"-EncInfo", "-a0"},
     "encinfo-status-page-fails.txt",
     4,
     // The second enclosure's status page.
     [](clitest::CliRun& run) { run.injectStatus("scsi:0x1C", 4, 4); }},
    // A SAF-TE enclosure has no SES pages to read its elements from.
    {kBuiltIn,
     {"-EncInfo", "-a0"},
     "encinfo-safte.txt",
     0,
     [](clitest::CliRun& run) {
         nlohmann::json state = run.state();
         state["controllers"][0]["enclosures"][0]["type"] = 1;
         run.writeState(state);
     }},
    {kBuiltIn, {"-PhyInfo", "-phy0", "-a0"}, "phyinfo-0.txt", 0, nullptr},
    {kBuiltIn, {"-PhyInfo", "-phy", "8", "-a0"}, "phyinfo-invalid.txt", 1, nullptr},
    // A number past 255 is refused, not taken as the PHY it wraps to.
    {kBuiltIn, {"-PhyInfo", "-phy", "256", "-a0"}, "phyinfo-256.txt", 1, nullptr},
    {kBuiltIn,
     {"-PhyInfo", "-phy", "1", "-a0"},
     "phyinfo-list-fails.txt",
     12,
     [](clitest::CliRun& run) { run.injectStatus("0x07010000", 12); }},
    {kBuiltIn, {"-PhySetLinkSpeed", "-phy", "2", "4", "-a0"}, "physetlinkspeed-ok.txt", 0, nullptr},
    {kBuiltIn, {"-PhySetLinkSpeed", "-phy", "2", "3", "-a0"}, "physetlinkspeed-code.txt", 1, nullptr},
    {kBuiltIn, {"-PhySetLinkSpeed", "-phy", "2", "260", "-a0"}, "physetlinkspeed-code.txt", 1, nullptr},
    {kBuiltIn, {"-PhySetLinkSpeed", "-phy", "2", "8", "-a0"}, "physetlinkspeed-12g.txt", 1, nullptr},
    {kBuiltIn, {"-PhySetLinkSpeed", "-phy", "300", "4", "-a0"}, "physetlinkspeed-phy.txt", 1, nullptr},
    {kBuiltIn,
     {"-PhySetLinkSpeed", "-phy", "2", "4", "-a0"},
     "physetlinkspeed-refused.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x07050000", 3); }},
    {kBuiltIn, {"-PhyErrorCounters", "-a0"}, "phyerrorcounters-builtin.txt", 0, nullptr},
    {kBuiltIn,
     {"-PhyErrorCounters", "-a0"},
     "phyerrorcounters-page-fails.txt",
     3,
     // The third PHY's page.
     [](clitest::CliRun& run) { run.injectStatus("0x07040000", 3, 3); }},
    // An expander PHY with a 3.0 Gb/s limit, a SAS and a SATA drive attached
    // straight to a PHY (the SATA one limited to 1.5 Gb/s), a PHY with
    // nothing attached, and the counters the state gives.
    {kPhys, {"-PhyInfo", "-phy1", "-a0"}, "phyinfo-fixture-expander.txt", 0, nullptr},
    {kPhys, {"-PhyInfo", "-phy4", "-a0"}, "phyinfo-fixture-sas.txt", 0, nullptr},
    {kPhys, {"-PhyInfo", "-phy6", "-a0"}, "phyinfo-fixture-sata.txt", 0, nullptr},
    {kPhys, {"-PhyInfo", "-phy7", "-a0"}, "phyinfo-fixture-empty.txt", 0, nullptr},
    {kPhys, {"-PhyErrorCounters", "-a0"}, "phyerrorcounters-fixture.txt", 0, nullptr},
};

class EnclCommands : public ::testing::TestWithParam<Case> {};

TEST_P(EnclCommands, PrintTheGoldenOutput) {
    const Case& c = GetParam();
    clitest::CliRun run;
    if (c.machine == kTwoEnclosures) {
        run.writeState(kGolden.read("fixtures/two-enclosures.json"));
    }
    if (c.machine == kPhys) {
        run.writeState(kGolden.read("fixtures/phys.json"));
    }
    if (c.setup) {
        // The built-in machine is written by a first run that changes nothing.
        if (c.machine == kBuiltIn) {
            run.writeState(run.state());
        }
        c.setup(run);
    }
    clitest::Result r = run.run(c.args);
    kGolden.expect(r.out, std::string("golden/") + c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Golden, EnclCommands, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

// What the link-speed command sets, and that a refused code sends nothing.
TEST(PhySetLinkSpeed, KeepsTheLimitAndSendsNothingForARefusedCode) {
    clitest::CliRun run;
    run.writeState(run.state());
    run.enableJournal();
    ASSERT_EQ(run.run({"-PhySetLinkSpeed", "-phy", "3", "2", "-a0"}).exitCode, 0);
    EXPECT_EQ(run.state()["controllers"][0]["phyLinkSpeeds"], nlohmann::json({0, 0, 0, 2}));
    const std::size_t sent = run.journal().size();
    ASSERT_EQ(run.run({"-PhySetLinkSpeed", "-phy", "3", "16", "-a0"}).exitCode, 1);
    for (std::size_t i = sent; i < run.journal().size(); ++i) {
        EXPECT_NE(run.journal()[i].value("opcode", std::string()), "0x07050000");
    }
}

// A limit set by one run is what the PHY list reports in the next.
TEST(PhySetLinkSpeed, TheNextPhyInfoShowsTheLimit) {
    clitest::CliRun run;
    run.writeState(kGolden.read("fixtures/phys.json"));
    ASSERT_EQ(run.run({"-PhySetLinkSpeed", "-phy", "4", "4", "-a0"}).exitCode, 0);
    clitest::Result r = run.run({"-PhyInfo", "-phy4", "-a0"});
    kGolden.expect(r.out, "golden/phyinfo-fixture-set.txt");
    EXPECT_EQ(r.exitCode, 0);
}

// More elements than the table's buffer holds: the counts are shown, every
// element as unsupported, and nothing is read past the buffer.
TEST(EnclStatus, ATableTooLargeForItsBufferShowsTheCounts) {
    clitest::CliRun run;
    nlohmann::json state = nlohmann::json::parse(kGolden.read("fixtures/two-enclosures.json"));
    state["controllers"][0]["enclosures"][0]["sesTypes"] = {
        {{"type", 2}, {"elements", std::vector<std::string>(200, "0x01000000")}},
        {{"type", 4}, {"elements", std::vector<std::string>(100, "0x01003000")}}};
    run.writeState(state);
    for (const char* command : {"-EncStatus", "-EncInfo"}) {
        clitest::Result r = run.run({command, "-a0"});
        EXPECT_EQ(r.exitCode, 0) << command;
        EXPECT_NE(r.out.find("Number of Power Supplies     : 200 \n"), std::string::npos) << command;
        EXPECT_NE(r.out.find("Power Supply                 : 199 \nPower Supply Status          : Unsupported\n"),
                  std::string::npos)
            << command;
        // The first enclosure's part of the output.
        const std::string first = r.out.substr(0, r.out.find("Enclosure 1"));
        EXPECT_EQ(first.find("Power Supply Status          : OK"), std::string::npos) << command;
    }
}

std::string hex(const std::vector<std::uint8_t>& b) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t v : b) {
        s += kDigits[v >> 4];
        s += kDigits[v & 15];
    }
    return s;
}

// Random pages answered by the simulated enclosure, of random lengths and
// with random header and element counts: the commands end normally and
// the sanitizer build finds no access outside the program's buffers.
TEST(EnclFuzz, RandomPagesFromTheEnclosure) {
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        std::vector<std::uint8_t> config(rng() % 1100), status(rng() % 2100);
        for (auto& v : config) v = static_cast<std::uint8_t>(rng());
        for (auto& v : status) v = static_cast<std::uint8_t>(rng());
        if (config.size() >= 12) {
            config[0] = 1;
            config[10] = static_cast<std::uint8_t>(rng() % 64);
            config[11] = static_cast<std::uint8_t>(30 + rng() % 20);
        }
        clitest::CliRun run;
        nlohmann::json state = nlohmann::json::parse(kGolden.read("fixtures/two-enclosures.json"));
        state["controllers"][0]["enclosures"][0]["sesConfigPage"] = hex(config);
        state["controllers"][0]["enclosures"][0]["sesStatusPage"] = hex(status);
        run.writeState(state);
        for (const char* command : {"-EncInfo", "-EncStatus"}) {
            clitest::Result r = run.run({command, "-a0"});
            EXPECT_EQ(r.exitCode, 0) << command << " round " << round;
            EXPECT_EQ(r.err, "") << command << " round " << round;
        }
    }
}

}  // namespace
