// The life of secured and erased drives over several runs: each run's
// command line, whole output and exit code in one transcript against its
// golden file, so that every run is seen to find what the run before it
// left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "GoldenFile.h"
#include "SecEraseTestSupport.h"

using namespace seceraseTest;

namespace {

class Transcript {
public:
    explicit Transcript(clitest::CliRun& run) : run_(run) {}
    int run(const std::vector<std::string>& args) {
        const clitest::Result r = run_.run(args);
        text_ += "$";
        for (const std::string& a : args) text_ += " " + a;
        text_ += "\n" + r.out + "[exit " + std::to_string(r.exitCode) + "]\n";
        EXPECT_EQ(r.err, "");
        return r.exitCode;
    }
    const std::string& text() const { return text_; }

private:
    clitest::CliRun& run_;
    std::string text_;
};

// The drive sections of -PDList for slots 6 and 7: their state and security lines.
std::string slotLines(const std::string& pdList) {
    std::string out;
    std::size_t at = 0;
    bool wanted = false;
    while (at < pdList.size()) {
        std::size_t end = pdList.find('\n', at);
        if (end == std::string::npos) end = pdList.size();
        const std::string line = pdList.substr(at, end - at);
        if (line.rfind("Slot Number: ", 0) == 0) wanted = line == "Slot Number: 6" || line == "Slot Number: 7";
        if (wanted &&
            (line.rfind("Slot Number", 0) == 0 || line.rfind("Firmware state", 0) == 0 || line.rfind("FDE ", 0) == 0 ||
             line.rfind("Secured", 0) == 0 || line.rfind("Locked", 0) == 0 || line.rfind("Foreign", 0) == 0))
            out += line + "\n";
        at = end + 1;
    }
    return out;
}

// With a key: a logical drive is secured and -LDInfo shows it; a secured
// unconfigured drive and a drive locked by a foreign key are erased
// instantly only with -Force, and are then usable.
TEST(SecEraseLife, SecuredDrivesAreErasedInstantlyAndUsableAgain) {
    clitest::CliRun run;
    secureMachine(run, true);
    Transcript t(run);
    EXPECT_EQ(t.run({"-LDMakeSecure", "-L0", "-a0"}), 0);
    EXPECT_EQ(t.run({"-LDMakeSecure", "-L0", "-a0"}), 1) << "a secured logical drive is not secured again";
    const std::string ldInfo = run.run({"-LDInfo", "-L0", "-a0"}).out;
    EXPECT_NE(ldInfo.find("Encryption Type     : FDE\n"), std::string::npos) << ldInfo;

    run.enableJournal();
    EXPECT_EQ(t.run({"-PDInstantSecureErase", "-PhysDrv", "[252:6,252:7]", "-a0"}), 1);
    EXPECT_EQ(destructiveSent(run), std::vector<std::string>{}) << "without -Force nothing is sent";
    const std::string before = slotLines(run.run({"-PDList", "-a0"}).out);
    EXPECT_EQ(t.run({"-PDInstantSecureErase", "-PhysDrv", "[252:6,252:7]", "-Force", "-a0"}), 0);
    const std::string after = slotLines(run.run({"-PDList", "-a0"}).out);
    clitest::GoldenFile(SECERASE_GOLDEN_DIR)
        .expect(t.text() + "-PDList before:\n" + before + "-PDList after:\n" + after, "life-secured.txt");
    // Usable: the erased drives take a new logical drive.
    EXPECT_EQ(run.run({"-CfgLdAdd", "-r1[252:6,252:7]", "-a0"}).exitCode, 0);
}

// Overwriting: a drive and a logical drive (asked to be deleted after) are
// started, followed as the controller clock moves, one is stopped, and the
// other's end deletes its logical drive.
TEST(SecEraseLife, ErasesRunWithTheClockUntilStoppedOrDone) {
    clitest::CliRun run;
    editState(run, [](Json& c) {
        c["ldFeatures"] = {{"secureErase", true}};
        c["fwTime"] = 100000;
    });
    const auto moveClock = [&run](unsigned secs) {
        editState(run, [secs](Json& c) { c["fwTime"] = c["fwTime"].get<unsigned>() + secs; });
    };
    Transcript t(run);
    EXPECT_EQ(t.run({"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:7]", "-Force", "-a0"}), 0);
    EXPECT_EQ(t.run({"-SecureErase", "-Start", "-Thorough", "-ErasePattern", "01001101", "-DeleteVd", "-L1", "-Force",
                     "-a0"}),
              0);
    moveClock(900);
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"}), 0);
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-L1", "-a0"}), 0);
    EXPECT_EQ(t.run({"-SecureErase", "-Stop", "-PhysDrv", "[252:7]", "-a0"}), 0);
    moveClock(1800);
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"}), 0);
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-L1", "-a0"}), 0);
    moveClock(900);
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-L1", "-a0"}), 0);
    EXPECT_EQ(t.run({"-LDGetNum", "-a0"}), 1);
    clitest::GoldenFile(SECERASE_GOLDEN_DIR).expect(t.text(), "life-erase.txt");
    Json c = run.state()["controllers"][0];
    EXPECT_TRUE(ldOf(c, 1).is_null());
    EXPECT_EQ(driveOf(c, 11)["state"], "unconfigured-good");
}

// A drive being erased is busy both ways: it takes no clear and is made no
// JBOD while the erase runs, and the erase ends with one event.
TEST(SecEraseLife, ADriveBeingErasedTakesNoOtherCommand) {
    clitest::CliRun run;
    editState(run, [](Json& c) { c["fwTime"] = 100000; });
    Transcript t(run);
    EXPECT_EQ(t.run({"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:7]", "-Force", "-a0"}), 0);
    EXPECT_NE(t.run({"-PDClear", "-Start", "-PhysDrv", "[252:7]", "-a0"}), 0);
    EXPECT_NE(t.run({"-PDMakeJBOD", "-PhysDrv", "[252:7]", "-a0"}), 0);
    editState(run, [](Json& c) { c["fwTime"] = c["fwTime"].get<unsigned>() + 3600; });
    EXPECT_EQ(t.run({"-SecureErase", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"}), 0);
    EXPECT_EQ(t.run({"-PDClear", "-ShowProg", "-PhysDrv", "[252:7]", "-a0"}), 0);
    clitest::GoldenFile(SECERASE_GOLDEN_DIR).expect(t.text(), "life-erase-busy.txt");
    Json c = run.state()["controllers"][0];
    EXPECT_EQ(driveOf(c, 15)["state"], "unconfigured-good");
    std::vector<std::string> ends;
    for (const Json& e : c["events"]) {
        const std::string text = e["text"].get<std::string>();
        if (text.find("PD 0f(") != std::string::npos &&
            (text.find("Secure erase") != std::string::npos || text.find("Clear") != std::string::npos))
            ends.push_back(text);
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"Secure erase started on PD 0f(e0xfc/s7)",
                                              "Secure erase complete on PD 0f(e0xfc/s7)"}));
}

}  // namespace
