// The drive commands end to end: the real program against the simulated
// controller, its whole output and exit code compared with the golden files
// in golden/ (the built-in machine, and fixtures/server.json: two
// enclosures, a drive behind a SAS-SATA bridge, a drive with a broken path,
// a foreign and an unconfigured-bad drive, a drive outside any enclosure).
//
// BREVANT_WRITE_GOLDEN=1 writes the outputs as new golden files instead of
// comparing; check every line of a new file by hand before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

// The test's sources: its fixtures and golden files.
const clitest::GoldenFile kSources(BREVANT_DRIVES_DIR);

std::string readSource(const std::string& relative) { return kSources.read(relative); }

// The run's output compared with the golden file, or written as the new one.
void expectGolden(const clitest::Result& r, const std::string& golden) { kSources.expect(r.out, "golden/" + golden); }

enum Machine { kBuiltIn, kServer };

struct Case {
    const char* name;
    Machine machine;
    std::vector<std::string> args;
    const char* golden;
    int exitCode;
    // Further setup of the state (faults) before the run.
    std::function<void(clitest::CliRun&)> setup;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

#ifdef BREVANT_SOLARIS
const unsigned kCtrlInfoReadsBefore = 2;
#else
const unsigned kCtrlInfoReadsBefore = 1;
#endif

const Case kCases[] = {
    {"-PDList of all adapters, built-in machine", kBuiltIn, {"-PDList", "-aALL"}, "pdlist-builtin.txt", 0, nullptr},
    {"-PDList of adapter 0, built-in machine", kBuiltIn, {"-PDList", "-a0"}, "pdlist-builtin.txt", 0, nullptr},
    {"-PDList, server fixture", kServer, {"-PDList", "-aALL"}, "pdlist-server.txt", 0, nullptr},
    {"-pdInfo of two drives and an empty slot",
     kBuiltIn,
     {"-pdInfo", "-PhysDrv", "[252:0,252:7,252:11]", "-a0"},
     "pdinfo-builtin.txt",
     0,
     nullptr},
    {"-pdInfo of the bridged and the broken-path drives",
     kServer,
     {"-pdInfo", "-PhysDrv", "[8:2,8:3]", "-a0"},
     "pdinfo-server.txt",
     0,
     nullptr},
    {"-pdInfo ? with two enclosures",
     kServer,
     {"-pdInfo", "-PhysDrv", "[?:3]", "-a0"},
     "pdinfo-ambiguous.txt",
     1,
     nullptr},
    {"-PDList when the listed drives' records cannot be read",
     kBuiltIn,
     {"-PDList", "-a0"},
     "pdlist-records-fail.txt",
     12,
     [](clitest::CliRun& run) { run.injectStatus("0x02020000", 12); }},
    {"-PDList when the drive list cannot be read",
     kBuiltIn,
     {"-PDList", "-a0"},
     "pdlist-list-fails.txt",
     3,
     [](clitest::CliRun& run) { run.injectStatus("0x02010000", 3); }},
    // Without the configuration the manager's list would lack the array
    // members: the listing is refused rather than shown incomplete.
    {"-PDList when the configuration cannot be read",
     kBuiltIn,
     {"-PDList", "-a0"},
     "pdlist-config-fails.txt",
     1,
     [](clitest::CliRun& run) { run.injectStatus("0x04010000", 3); }},
    {"-Version -Ctrl", kBuiltIn, {"-Version", "-Ctrl", "-a0"}, "version-ctrl.txt", 0, nullptr},
    {"-Version -Cli", kBuiltIn, {"-Version", "-Cli", "-a0"}, "version-cli.txt", 0, nullptr},
    {"-Version -Pd", kBuiltIn, {"-Version", "-Pd", "-aALL"}, "version-pd.txt", 0, nullptr},
    {"-Version -Cli when the controller information cannot be read",
     kBuiltIn,
     {"-Version", "-Cli", "-a0"},
     "version-info-fails.txt",
     12,
     // The reads before the command's own: the adapter's (and in the
     // Solaris build the discovery's).
     [](clitest::CliRun& run) { run.injectStatus("0x01010000", 12, kCtrlInfoReadsBefore + 1); }},
#ifdef BREVANT_SOLARIS
    {"-Version -Driver", kBuiltIn, {"-Version", "-Driver", "-a0"}, "version-driver-solaris.txt", 0, nullptr},
#else
    {"-Version -Driver without the driver's node",
     kBuiltIn,
     {"-Version", "-Driver", "-a0"},
     "version-driver-linux.txt",
     0,
     nullptr},
#endif
};

class DriveCommands : public ::testing::TestWithParam<Case> {};

TEST_P(DriveCommands, PrintTheGoldenOutput) {
    const Case& c = GetParam();
    clitest::CliRun run;
    if (c.machine == kServer) {
        run.writeState(readSource("fixtures/server.json"));
    }
    if (c.setup) {
        // The built-in machine is written by a first run that changes nothing.
        if (c.machine == kBuiltIn) {
            run.writeState(run.state());
        }
        c.setup(run);
    }
    clitest::Result r = run.run(c.args);
    expectGolden(r, c.golden);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Golden, DriveCommands, ::testing::ValuesIn(kCases), clitest::goldenCaseName<Case>);

TEST(DriveList, AdapterWithoutDrivesPrintsOnlyItsLine) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).json());
    clitest::Result r = run.run({"-PDList", "-aALL"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "Adapter #0\n\n" + clitest::exitLine(0));
    EXPECT_EQ(r.exitCode, 0);
}

// 240 drives in ten enclosures: every drive's record is read exactly once in
// the run, and the blocks come sorted by enclosure and slot.
TEST(DriveListScale, EachRecordReadOnce) {
    clitest::StateBuilder b;
    b.controller(0);
    for (unsigned e = 0; e < 10; ++e) {
        b.enclosure(static_cast<std::uint16_t>(249 - e), 24);
    }
    for (unsigned d = 0; d < 240; ++d) {
        // Listed by device id, which runs against the enclosure order.
        b.drive(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(240 + d / 24),
                static_cast<std::uint8_t>(23 - d % 24), "SAS", "HDD", 1172123568, "unconfigured-good");
    }
    clitest::CliRun run;
    run.writeState(b.json());
    run.enableJournal();
    clitest::Result r = run.run({"-PDList", "-aALL"});
    EXPECT_EQ(r.exitCode, 0);
    std::vector<int> reads(256, 0);
    for (const nlohmann::json& e : run.journal()) {
        if (e.value("opcode", std::string()) == "0x02020000") {
            std::string mbox = e["mbox"];
            reads[std::stoi(mbox.substr(0, 2), nullptr, 16) | (std::stoi(mbox.substr(3, 2), nullptr, 16) << 8)]++;
        }
    }
    for (unsigned d = 0; d < 240; ++d) {
        EXPECT_EQ(reads[d], 1) << "drive " << d;
    }
    // Sorted: enclosure 240 first, its slots ascending.
    std::size_t at = 0;
    std::string previous;
    unsigned blocks = 0;
    while ((at = r.out.find("Enclosure Device ID: ", at)) != std::string::npos) {
        std::size_t slotAt = r.out.find("Slot Number: ", at);
        std::string key =
            r.out.substr(at + 21, 3) + ":" + std::to_string(100 + std::stoi(r.out.substr(slotAt + 13, 2)));
        EXPECT_LT(previous, key);
        previous = key;
        ++blocks;
        at = slotAt;
    }
    EXPECT_EQ(blocks, 240u);
}

}  // namespace
