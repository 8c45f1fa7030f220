// The model check: one table of models that each break one rule and the
// finding that names it (the built-in machine holds none); a command that
// would leave a finding is not kept, and the state file stays as it was;
// sizes left out of a state file are fixed when it is first read and
// written from then on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimDefaultMachine.h"
#include "SimModelCheck.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

using namespace simtest;
using tarnsim::SimController;
using tarnsim::SimModelCheck;

namespace {

// The built-in machine: drives 8-10 the RAID 5 array 0 (logical drive 0),
// 11-12 the SSD mirror array 1 (logical drive 1), 13 the global spare,
// 14 and 15 free SATA disks.
struct Broken {
    const char* what;
    std::function<void(SimController&)> breakIt;
    const char* finding;
};

const Broken kBroken[] = {
    {"a drive in two arrays", [](SimController& c) { c.arrays[1].drives[1] = 8; },
     "drive 8 is in array 1 and in array 0"},
    {"a member that is a spare too", [](SimController& c) { c.spares[0].deviceId = 9; },
     "drive 9 is a spare and in array 0"},
    {"an online drive in no array", [](SimController& c) { c.findDrive(14)->fwState = kPdOnline; },
     "drive 14 is online in no array"},
    {"a hot spare without its record", [](SimController& c) { c.spares.clear(); },
     "drive 13 is hotspare without a spare record"},
    {"a foreign drive in a role", [](SimController& c) { c.findDrive(13)->foreign = true; },
     "drive 13 holds a foreign configuration and is in a spare record"},
    {"a prepared drive that runs a clear",
     [](SimController& c) {
         c.findDrive(14)->preparedForRemoval = true;
         c.findDrive(14)->operations["clear"] = 0;
     },
     "drive 14 is prepared for removal and runs clear"},
    {"a clear on a member", [](SimController& c) { c.findDrive(8)->operations["clear"] = 0; },
     "drive 8 runs clear while online in array 0"},
    {"a rebuild on an online drive", [](SimController& c) { c.findDrive(8)->operations["rbld"] = 0; },
     "drive 8 runs rbld while online"},
    {"a copyback whose source failed",
     [](SimController& c) {
         c.findDrive(14)->fwState = kPdCopyback;
         c.findDrive(14)->operations["copyback"] = 0;
         c.findDrive(14)->copyBackSource = 8;
         c.findDrive(8)->fwState = kPdFailed;
     },
     "drive 14 runs copyback while its source drive 8 is failed"},
    {"a drive a reconstruction adds, spared",
     [](SimController& c) {
         c.logicalDrives[0].operations["recon"] = 0;
         c.logicalDrives[0].recon.requested = true;
         c.logicalDrives[0].recon.operation = 1;
         c.logicalDrives[0].recon.drives = {13};
     },
     "drive 13, which a reconstruction of logical drive 0 adds, is in a spare record"},
    {"a check on a degraded logical drive",
     [](SimController& c) {
         c.logicalDrives[0].operations["cc"] = 0;
         c.findDrive(9)->fwState = kPdOffline;
     },
     "logical drive 0 runs cc while degraded"},
    {"members the mixing bits keep apart", [](SimController& c) { c.arrays[0].drives[2] = 14; },
     "logical drive 0 holds drive 8 and drive 14, which the controller does not mix"},
    {"a secured logical drive on drives that cannot encrypt",
     [](SimController& c) { c.logicalDrives[1].encryptionType = 1; },
     "logical drive 1 is secured and its drive 11 cannot encrypt"},
    {"an array without its size", [](SimController& c) { c.arrays[0].sizeBlocks = 0; }, "array 0 has no fixed size"},
    {"a member smaller than its array", [](SimController& c) { c.arrays[1].sizeBlocks *= 2; },
     "drive 11 holds less than its array 1"},
};

class SimModelCheckBroken : public ::testing::TestWithParam<Broken> {};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.what; }

// A finding the check may only find to be armed: the drives being located
// (no rule of the firmware's), so that a command can be made to leave one.
bool gLocatingIsAFinding = false;
void locatingFinding(const SimController& c, SimModelCheck::Findings& out) {
    if (!gLocatingIsAFinding) return;
    for (const tarnsim::SimDrive& d : c.drives)
        if (d.locating) out.push_back("drive " + std::to_string(d.deviceId) + " is being located");
}
const SimModelCheck::Part kLocating{&locatingFinding};

}  // namespace

TEST(SimModelCheck, TheBuiltInMachineHoldsNoFinding) {
    EXPECT_EQ(SimModelCheck::findings(tarnsim::defaultMachine()), SimModelCheck::Findings());
}

TEST_P(SimModelCheckBroken, IsFound) {
    tarnsim::SimMachine m = tarnsim::defaultMachine();
    GetParam().breakIt(m.controllers[0]);
    const SimModelCheck::Findings found = SimModelCheck::findings(m.controllers[0]);
    EXPECT_NE(std::find(found.begin(), found.end(), GetParam().finding), found.end())
        << ::testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(Table, SimModelCheckBroken, ::testing::ValuesIn(kBroken));

// The command is answered as a failed save (0x8010) and the file keeps
// the machine as it was; once the finding is gone, the same command is
// kept.
TEST(SimModelCheck, ACommandThatWouldLeaveAFindingIsNotKept) {
    SimDir dir;
    (void)read(0, FwCmd::kPdGetList, 32);  // writes the built-in machine
    tarnsim::SimStateStore::forgetCache();
    const std::string before = dir.read(dir.state());
    std::vector<std::uint8_t> mbox(12, 0);
    mbox[0] = 14;
    gLocatingIsAFinding = true;
    const std::uint32_t refused = dcmd(0, FwCmd::kPdStartLocate, 0, 0, mbox).status;
    gLocatingIsAFinding = false;
    EXPECT_EQ(refused, 0x8010u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(dir.read(dir.state()), before);
    EXPECT_EQ(dcmd(0, FwCmd::kPdStartLocate, 0, 0, mbox).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_NE(dir.read(dir.state()), before);
}

// A state file that leaves the sizes out (as earlier simulators wrote
// them): they are those of its drives when it is first read, and the
// next write keeps them, so that a drive leaving the array changes
// neither.
TEST(SimModelCheck, SizesLeftOutAreFixedWhenFirstRead) {
    SimDir dir;
    dir.write(dir.state(), R"({"controllers": [{"libId": 0,
        "drives": [{"deviceId": 8, "rawBlocks": 1172123568, "state": "online"},
                   {"deviceId": 9, "rawBlocks": 3907029168, "state": "online"}],
        "arrays": [{"ref": 0, "drives": [8, 9]}],
        "logicalDrives": [{"targetId": 0, "raidLevel": 1, "spans": [{"array": 0}]}]}]})");
    std::vector<std::uint8_t> mbox(12, 0);
    mbox[0] = 8;
    ASSERT_EQ(dcmd(0, FwCmd::kPdStartLocate, 0, 0, mbox).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    const nlohmann::json& c = s["controllers"][0];
    EXPECT_EQ(c["arrays"][0]["sizeBlocks"], 1170210816u);
    EXPECT_EQ(c["logicalDrives"][0]["spans"][0]["numBlocks"], 1170210816u);
    // The smaller drive leaves its row: the mirror keeps its size.
    ASSERT_EQ(dcmd(0, FwCmd::kPdMarkMissing, 0, 0, refWord(8u | (1u << 16))).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    s = nlohmann::json::parse(dir.read(dir.state()));
    EXPECT_EQ(s["controllers"][0]["arrays"][0]["sizeBlocks"], 1170210816u);
    const Reply info = read(0, FwCmd::kLdGetInfo, 0, std::vector<std::uint8_t>(12, 0));
    EXPECT_EQ(info.status, 0u);
    EXPECT_EQ(u64(info.data, 256), 1170210816u) << "the logical drive's size";
}
