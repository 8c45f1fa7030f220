// The controller information decides what a change writes (a new logical
// drive's cache policy, a spare's kind, the image a flash sends, the link
// speed asked for): read without its data, or with its later part
// withheld, it is no record a controller sends (zeros where every
// controller names its PCI vendor and its number of drives), and the
// command fails with its message before anything is written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CliHarness.h"

namespace {

struct Row {
    const char* line;
    const char* refusal;  // the line the run prints
};

const Row kRows[] = {
    {"-PDHSP -Set -PhysDrv [252:6] -a0", "Adapter #0: Failed to Perform PD hotspare Operation.\n"},
    {"-CfgLdAdd -r0[252:6] -a0", "Adapter #0: Failed to Perform configuration Operation.\n"},
    {"-CfgAllFreeDrv -r1 -a0", "Adapter #0: Failed to Perform configuration Operation.\n"},
    {"-PciSetLinkSpeed 2 -a0", "Failed to get data on Adapter 0\n"},
    {"-AdpFwFlash -f fw.rom -NoSigChk -NoVerChk -a0", "ERROR: Failed to get controller information! Stop!!!\n"},
};

// A whole-block image of the controller's family.
std::string image() {
    std::string bytes(65536, '\0');
    const auto put32 = [&bytes](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(0, 0x30525643u);
    bytes.replace(16, 4, "APP ");
    put32(24, 65536);
    put32(28, 128);
    bytes.replace(128, 3, "9.9");
    return bytes;
}

TEST(RepliesWithoutData, AControllerInformationWithoutItsDataDecidesNoWrite) {
    for (const Row& row : kRows) {
        for (std::uint32_t withheld : {2048u, 1024u}) {
            const std::string what = std::string(row.line) + ", " + std::to_string(withheld) + " bytes withheld";
            clitest::CliRun run;
            run.writeFile("fw.rom", image());
            run.injectShort("0x01010000", withheld);
            run.enableJournal();
            const nlohmann::json before = run.state()["controllers"];
            const clitest::Result r = run.run(clitest::splitArgs(row.line));
            EXPECT_NE(r.exitCode, 0) << what << "\n" << r.out;
            EXPECT_NE(r.out.find(row.refusal), std::string::npos) << what << "\n" << r.out;
            for (const nlohmann::json& e : run.journal())
                EXPECT_EQ(e.value("direction", 2), 2) << what << ": " << e.value("opcode", "") << " was sent";
            EXPECT_TRUE(run.state()["controllers"] == before) << what << ": the controller changed";
        }
    }
}

}  // namespace
