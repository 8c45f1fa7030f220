// The spin-up of spun-down drives before a configuration change, through the
// RAID manager on a simulated controller that asks for it
// (setPowerStateForCfg): the drives sent, and a drive whose device id does
// not fit the request's 8 bits, which refuses the request. The drives'
// settling waits are counted instead of slept.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CfgwFixtures.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "SpinUpPauses.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "_CV_CTRL_INFO.h"

namespace {

// The blank machine on a controller that spins drives up for configuration
// changes, with drives 20 and 21 and drive 300 (outside the enclosure)
// spun down.
nlohmann::json spunDown() {
    clitest::StateBuilder b = CfgwFixtures::blank();
    b.drive(300, 0xFFFF, 0, "SAS", "HDD", 585937500, "unconfigured-good");
    b.set("extraPdOperations", 1u << _CV_CTRL_INFO::setPowerStateForCfg);
    nlohmann::json s = b.json();
    for (auto& d : s["controllers"][0]["drives"])
        if (d["deviceId"] == 20 || d["deviceId"] == 21 || d["deviceId"] == 300) d["powerState"] = 1;
    s["journal"] = true;
    return s;
}

int powerStateOf(const clitest::CliRun& run, unsigned deviceId) {
    const nlohmann::json state = run.state();
    for (const auto& d : state["controllers"][0]["drives"])
        if (d["deviceId"] == deviceId) return d.value("powerState", 0);
    return -1;
}

// One span list per group of device ids.
struct Spans {
    Spans(RaidManager* manager, const std::vector<std::vector<U16>>& groups) : lists(4) {
        for (const auto& ids : groups) {
            owned.emplace_back(new PdList(4));
            for (U16 id : ids) owned.back()->add(manager->getPd(id));
            lists.add(owned.back().get());
        }
    }
    PdListList lists;
    std::vector<std::unique_ptr<PdList>> owned;
};

TEST(SpinUp, DeviceIdAboveEightBitsRefusesTheRequest) {
    clitest::CliRun run;
    run.writeState(spunDown());
    spinuptest::CountedSettlePauses pauses;
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->getPd(300), nullptr);
    // Cut to 8 bits drive 300 would be sent as 44 (300 & 0xFF), which may
    // name another drive.
    Spans withWide(manager, {{20, 21}, {300}});
    U32 spun = 77, total = 78;
    EXPECT_EQ(manager->SpinUpPds(&withWide.lists, &spun, &total), -1);
    EXPECT_EQ(spun, 77u);
    EXPECT_EQ(total, 78u);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kPdSpinUp), 0);
    EXPECT_TRUE(spinuptest::settlePauses().empty());
    EXPECT_EQ(powerStateOf(run, 20), 1);
    EXPECT_EQ(powerStateOf(run, 300), 1);

    // Nothing of the refused request is kept: the next one collects afresh
    // and sends only its own drives.
    Spans narrow(manager, {{20, 21}});
    ASSERT_EQ(manager->SpinUpPds(&narrow.lists, &spun, &total), 0);
    EXPECT_EQ(total, 2u);
    EXPECT_EQ(spun, 2u);
    // Size, count, padding and the two ids.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kPdSpinUp), std::vector<std::uint32_t>{14});
    EXPECT_EQ(spinuptest::settlePauses(), std::vector<unsigned>{TdxData::kSpinUpSettleSeconds});
    EXPECT_EQ(powerStateOf(run, 20), 0);
    EXPECT_EQ(powerStateOf(run, 21), 0);
    EXPECT_EQ(powerStateOf(run, 300), 1);
}

}  // namespace
