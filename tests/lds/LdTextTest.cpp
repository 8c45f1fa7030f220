// The description text of each logical drive, as the information and
// configuration displays print it, against golden files: every logical
// drive of the built-in machine, of the spanned machine (spanned, degraded,
// partially degraded and missing-member logical drives) and of the same
// machine on a controller with every optional ability (power saving,
// protection information, bad-block management, emulated drives, SSD
// caching), with an SSD-cache logical drive, a snapshot repository and
// operations in progress.
//
// The golden files go through clitest::GoldenFile (BREVANT_WRITE_GOLDEN=1
// writes them from the text, to be checked line by line before they are
// kept).
#include <gtest/gtest.h>

#include <string>

#include "GoldenFile.h"
#include "LdFixtures.h"
#include "VirtualDisk.h"

namespace {

const clitest::GoldenFile kGolden(LDS_GOLDEN_DIR);

TEST(LdText, EveryLogicalDriveOfEachMachine) {
    struct Machine {
        const char* name;
        nlohmann::json (*state)();
        unsigned drives;
    } machines[] = {{"builtin", nullptr, 2},
                    {"spanned", &ldtest::spannedDegradedMachine, 5},
                    {"features", &ldtest::featureMachine, 5}};
    for (const Machine& m : machines) {
        clitest::CliRun run;
        if (m.state != nullptr) run.writeState(m.state());
        TdxSimAttach sim(run);
        RaidManager* rm = ldtest::manager(sim);
        std::vector<VirtualDisk*> vds = ldtest::logicalDrives(rm);
        EXPECT_EQ(vds.size(), m.drives) << m.name;
        for (VirtualDisk* vd : vds) {
            const std::string name = std::string("text_") + m.name + "_" + std::to_string(ldtest::targetIdOf(vd));
            const std::string text = vd->toString().c_str();
            kGolden.expect(text, name + ".txt");
        }
    }
}

// A failed read of the SSD-cache association list leaves the text empty
// on a controller with SSD caching and only drops the cached flag on one
// without it.
TEST(LdText, AssociationListThatCannotBeRead) {
    for (bool ssc : {true, false}) {
        clitest::CliRun run;
        nlohmann::json state = ldtest::featureMachine();
        if (!ssc) state["controllers"][0]["features"]["sscSupported"] = 0;
        run.writeState(state);
        run.injectStatus("0x03100200", 12);
        TdxSimAttach sim(run);
        std::vector<VirtualDisk*> vds = ldtest::logicalDrives(ldtest::manager(sim));
        ASSERT_FALSE(vds.empty());
        const std::string text = vds[0]->toString().c_str();
        if (ssc) {
            EXPECT_EQ(text, "");
        } else {
            const std::string golden = kGolden.expected("text_features_0.txt");
            const std::string cached = "Is VD Cached: Yes\nQuicktier Type : Read and Write\n";
            ASSERT_NE(golden.find(cached), std::string::npos);
            EXPECT_EQ(text, golden.substr(0, golden.find(cached)) + "Is VD Cached: No\n");
        }
    }
}

// A failed read of the OEM reply or of the logical drive's information
// leaves the text empty.
TEST(LdText, PreparationThatFails) {
    for (const char* opcode : {"0x010E8481", "0x03020000"}) {
        clitest::CliRun run;
        run.injectStatus(opcode, 12);
        TdxSimAttach sim(run);
        std::vector<VirtualDisk*> vds = ldtest::logicalDrives(ldtest::manager(sim));
        ASSERT_FALSE(vds.empty());
        EXPECT_EQ(std::string(vds[0]->toString().c_str()), "") << opcode;
    }
}

}  // namespace
