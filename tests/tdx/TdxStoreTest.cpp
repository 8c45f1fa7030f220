// The list store and the RAID-management data on small simulated machines:
// how many reads each list costs, and the edge cases of the configuration
// model.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "FwCommands.h"
#include "OstError.h"
#include "RmCfg.h"
#include "RmDataTdx.h"
#include "TdxData.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "TdxStates.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"

namespace {

TEST(TdxStore, EmptyControllerCostsOneShortReadPerList) {
    clitest::CliRun run;
    run.writeState(clitest::StateBuilder().controller(0).json());
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    TdxData* store = TdxData::getInstance(sim.controller(0));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(TdxData::getInstance(sim.controller(0)), store);

    _CV_PD_LIST* pds = nullptr;
    ASSERT_EQ(store->getCvPdList(&pds), 0);
    EXPECT_EQ(pds->count, 0u);
    _CV_PD_LIST* again = nullptr;
    ASSERT_EQ(store->getCvPdList(&again), 0);
    EXPECT_EQ(again, pds);
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kPdGetList), (std::vector<std::uint32_t>{32, 8}));

    // No logical drive and no spare: the header read is the configuration.
    _CV_CONFIG_DATA* cfg = nullptr;
    ASSERT_EQ(store->getCvCfgData(&cfg, false), 0);
    ASSERT_EQ(store->getCvCfgData(&cfg, false), 0);
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgGet), (std::vector<std::uint32_t>{616}));
    // Asking for a fresh copy reads again.
    ASSERT_EQ(store->getCvCfgData(&cfg, true), 0);
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgGet), (std::vector<std::uint32_t>{616, 616}));

    // A target-id list without entries is its 12-byte header.
    _CV_LD_TARGETID_LIST* pinned = nullptr;
    ASSERT_EQ(store->getPinnedTargetIdsList(&pinned), 0);
    EXPECT_EQ(pinned->count, 0u);
    delete[] reinterpret_cast<std::uint8_t*>(pinned);
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kLdGetTargetIdList), (std::vector<std::uint32_t>{12}));

    // Refreshing drops every cached list.
    EXPECT_EQ(store->initialize(), 0);
    ASSERT_EQ(store->getCvPdList(&pds), 0);
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kPdGetList), (std::vector<std::uint32_t>{32, 8, 32, 8}));
    EXPECT_EQ(TdxData::freeInstance(sim.controller(0)), 0);
    EXPECT_EQ(TdxData::freeInstance(sim.controller(0)), -1);
}

TEST(TdxStore, LogicalDriveByDisplayPosition) {
    clitest::CliRun run;
    run.writeState(TdxStates::twoMirrors(false).json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    struct Case {
        U8 position;
        int result;
    } cases[] = {{0, 0}, {1, 0}, {2, -1}, {0xFF, -1}};
    for (const Case& c : cases) {
        VdIdTdx id(0, c.position, 0xFFFF);
        id.setDisplayId(c.position);
        VirtualDisk* vd = nullptr;
        EXPECT_EQ(data.getVd(&id, &vd), c.result) << int(c.position);
        if (c.result == 0) {
            ASSERT_NE(vd, nullptr);
            VdIdTdx* own = dynamic_cast<VdIdTdx*>(vd->getId());
            ASSERT_NE(own, nullptr);
            EXPECT_NE(own, &id);  // the new element owns an id of its own
            EXPECT_EQ(own->getTargetId(), c.position);
            EXPECT_NE(own->getSeqNumber(), 0xFFFF);
            EXPECT_EQ(id.getSeqNumber(), own->getSeqNumber());
            delete vd;
        }
    }
    U8 connector = 0xAB;
    EXPECT_EQ(data.getEnclConnId(0x1234, &connector), 0);
    EXPECT_EQ(connector, 0xAB);
    U16 enclId = 0;
    EXPECT_EQ(data.getEnclDevId(1, &enclId), -1);  // one enclosure only
    EXPECT_TRUE(data.isTargetIdValid(1, false));
    EXPECT_FALSE(data.isTargetIdValid(2, false));
}

TEST(TdxStore, DedicatedSpareOfAnArrayWithoutLogicalDriveFailsTheModel) {
    clitest::CliRun run;
    clitest::StateBuilder b = TdxStates::twoMirrors(false);
    b.drive(25, 10, 5, "SAS", "HDD", 585937500, "online");
    b.array(2, {25});
    b.spare(24, {2});
    run.writeState(b.json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    ASSERT_EQ(data.initialize(), 0);
    RmCfg* cfg = reinterpret_cast<RmCfg*>(0x1);
    // The half-built model is released (the sanitizers check that nothing
    // leaks or dangles).
    EXPECT_EQ(data.getRmCfg(&cfg), -1);
    EXPECT_EQ(cfg, reinterpret_cast<RmCfg*>(0x1));
}

}  // namespace
