// Foreign configurations on the simulated controller through the RAID
// manager: counted, modelled as they are and as they would be imported,
// imported into the controller's own configuration and cleared; and the
// clearing of the controller's own configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CfgwFixtures.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CONFIG_DATA.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

RaidManager* freshManager(TdxSimAttach& sim) {
    RaidManager::freeRmList();
    return CfgwFixtures::manager(sim);
}

// The configured machine with drives 26 and 27 carrying another
// controller's mirror "Moved" (its target id 0 and array 0 are taken here)
// and, with `spareOnly`, a second foreign configuration of one global spare
// on drive 26 instead.
nlohmann::json withForeign(std::vector<nlohmann::json> configs) {
    nlohmann::json s = CfgwFixtures::configured().json();
    for (auto& d : s["controllers"][0]["drives"])
        if (d["deviceId"] == 26 || d["deviceId"] == 27) d["foreign"] = true;
    s["controllers"][0]["foreignConfigs"] = configs;
    s["journal"] = true;
    return s;
}

const nlohmann::json kMovedMirror = {
    {"arrays", {{{"ref", 0}, {"drives", {26, 27}}}}},
    {"logicalDrives", {{{"targetId", 0}, {"raidLevel", 1}, {"name", "Moved"}, {"spans", {{{"array", 0}}}}}}}};
const nlohmann::json kSpareOnly = {{"spares", {{{"deviceId", 27}}}}};
const nlohmann::json kArrayOnly = {{"arrays", {{{"ref", 4}, {"drives", {26}}}}}};

std::vector<U16> targetIdsOf(RmCfg* model) {
    std::vector<U16> ids;
    VdList* vds = model != nullptr ? model->getVdList() : nullptr;
    for (unsigned i = 0; vds != nullptr && i < vds->getCount(); ++i) {
        VdIdTdx* id = dynamic_cast<VdIdTdx*>(vds->get(static_cast<unsigned char>(i))->getId());
        ids.push_back(id != nullptr ? id->getTargetId() : 0xFFFF);
    }
    return ids;
}

unsigned ldCount(TdxSimAttach& sim) {
    const Bytes cfg = CfgwFixtures::readConfig(sim.controller(0));
    return cfg.size() >= 10 ? static_cast<unsigned>(cfg[8] | cfg[9] << 8) : 0;
}

TEST(ForeignConfig, CountedPreviewedAndImported) {
    clitest::CliRun run;
    run.writeState(withForeign({kMovedMirror}));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getFrnCfgCount(), 1);

    RmCfg* asItIs = nullptr;
    ASSERT_EQ(manager->getFrnRmCfg(&asItIs, 0, 0), 0);
    ASSERT_NE(asItIs, nullptr);
    EXPECT_TRUE(asItIs->isFrnCfg());
    EXPECT_NE(asItIs->getFrnCfg(), nullptr);
    EXPECT_EQ(targetIdsOf(asItIs), (std::vector<U16>{0}));
    VirtualDisk* moved = asItIs->getVdList()->get(0);
    bool foreign = false;
    EXPECT_EQ(moved->isVdForeign(&foreign), 0);
    EXPECT_TRUE(foreign);
    delete asItIs;

    // After an import the mirror takes the first free target id.
    RmCfg* imported = nullptr;
    ASSERT_EQ(manager->getFrnRmCfg(&imported, 0, 1), 0);
    EXPECT_EQ(targetIdsOf(imported), (std::vector<U16>{2}));
    delete imported;
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgGetForeign),
              (std::vector<std::uint32_t>{616, _CV_CONFIG_DATA::packedLength(1, 1, 0)}));

    ASSERT_EQ(manager->importFrnCfg(0), 0);
    // A manager counts once in its life (one command per run): a new one counts again.
    manager = freshManager(sim);
    EXPECT_EQ(manager->getFrnCfgCount(), 0);
    EXPECT_EQ(ldCount(sim), 3u);
    nlohmann::json after = run.state()["controllers"][0];
    EXPECT_FALSE(after.contains("foreignConfigs"));
    EXPECT_EQ(after["logicalDrives"][2]["name"], "Moved");
    EXPECT_EQ(after["logicalDrives"][2]["targetId"], 2);
    EXPECT_EQ(after["arrays"][2]["ref"], 2);
    for (const auto& d : after["drives"]) {
        if (d["deviceId"] == 26 || d["deviceId"] == 27) {
            EXPECT_EQ(d["state"], "online");
            EXPECT_EQ(d["foreign"], false);
        }
    }
}

TEST(ForeignConfig, ClearedByIndexAndRefusedOutsideTheCount) {
    clitest::CliRun run;
    run.writeState(withForeign({kMovedMirror, kSpareOnly}));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getFrnCfgCount(), 2);
    EXPECT_EQ(manager->clearFrnCfg(2), -1);
    EXPECT_EQ(manager->clearFrnCfg(0xFF), -1);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgClearForeign), 0);
    ASSERT_EQ(manager->clearFrnCfg(0), 0);
    manager = freshManager(sim);
    EXPECT_EQ(manager->getFrnCfgCount(), 1);
    EXPECT_EQ(ldCount(sim), 2u) << "the controller's own configuration stays";
    // The remaining one is the spare.
    RmCfg* spare = nullptr;
    ASSERT_EQ(manager->getFrnRmCfg(&spare, 0, 0), 0);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(targetIdsOf(spare), std::vector<U16>{});
    delete spare;
    ASSERT_EQ(manager->clearFrnCfg(0), 0);
    manager = freshManager(sim);
    EXPECT_EQ(manager->getFrnCfgCount(), 0);
    const nlohmann::json state = run.state();
    for (const auto& d : state["controllers"][0]["drives"]) EXPECT_EQ(d["foreign"], false) << d["deviceId"];
}

TEST(ForeignConfig, ReadLengthsOfSmallConfigurations) {
    struct Case {
        const char* what;
        nlohmann::json config;
        bool model;
        std::vector<std::uint32_t> lengths;
    } cases[] = {
        {"only a global spare", kSpareOnly, true, {616, 616}},
        {"neither logical drives nor spares", kArrayOnly, false, {616}},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(withForeign({c.config}));
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        RmCfg* model = nullptr;
        EXPECT_EQ(manager->getFrnRmCfg(&model, 0, 0), 0) << c.what;
        EXPECT_EQ(model != nullptr, c.model) << c.what;
        delete model;
        EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgGetForeign), c.lengths) << c.what;
    }
}

TEST(ForeignConfig, NoneToCountClearOrImport) {
    clitest::CliRun run;
    run.writeState(withForeign({}));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getFrnCfgCount(), 0);
    EXPECT_EQ(manager->clearFrnCfg(0), -1);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgClearForeign), 0);
    // The simulated firmware refuses an import of nothing and changes nothing.
    const std::string before = run.readFile("state.json");
    EXPECT_EQ(manager->importFrnCfg(0), 3);
    PdList orphans(4);
    EXPECT_EQ(manager->getOrphanPdList(&orphans), 0);
    EXPECT_EQ(orphans.getCount(), 0u);
    U16 locked = 0xEE;
    EXPECT_EQ(manager->getLockedForeignPDCount(&locked), 0);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(manager->getEKMLockedFrgPDCnt(&locked), 0);
    EXPECT_EQ(locked, 0);
    nlohmann::json now = run.state();
    nlohmann::json was = nlohmann::json::parse(before);
    now.erase("faults");
    was.erase("faults");
    EXPECT_EQ(now["controllers"], was["controllers"]);
}

TEST(ForeignConfig, ImportOfAllMergesEveryConfiguration) {
    clitest::CliRun run;
    run.writeState(withForeign({kMovedMirror, kSpareOnly}));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->importFrnCfg(0xFF), 0);
    manager = freshManager(sim);
    EXPECT_EQ(manager->getFrnCfgCount(), 0);
    const nlohmann::json after = run.state()["controllers"][0];
    EXPECT_EQ(after["logicalDrives"].size(), 3u);
    // Drive 27, which both configurations name, comes in once: as a member
    // of the mirror; the spare record of the second one goes.
    EXPECT_EQ(after["spares"].size(), 1u);
    EXPECT_EQ(after["arrays"][2]["drives"], nlohmann::json({26, 27}));
}

std::vector<U16> deviceIdsOf(PdList& list) {
    std::vector<U16> ids;
    for (unsigned i = 0; i < list.getCount(); ++i) {
        U16 id = 0xFFFF;
        list.get(static_cast<unsigned char>(i))->getDeviceId(&id);
        ids.push_back(id);
    }
    return ids;
}

const nlohmann::json kHalfMoved = {
    {"arrays", {{{"ref", 0}, {"drives", {26}}}}},
    {"logicalDrives", {{{"targetId", 0}, {"raidLevel", 0}, {"name", "Half"}, {"spans", {{{"array", 0}}}}}}}};

// Orphans: the foreign drives (26 and 27) that lie in no array of what all
// foreign configurations would be after an import.
TEST(ForeignConfig, OrphansAreForeignDrivesOutsideEveryForeignArray) {
    struct Case {
        const char* what;
        std::vector<nlohmann::json> configs;
        std::vector<U16> orphans;
        long reads;  // of the view: its header, then the whole
    } cases[] = {
        {"one drive in a foreign array, one in none", {kHalfMoved}, {27}, 2},
        {"both in the foreign array", {kMovedMirror}, {}, 2},
        {"one in an array, the other a foreign spare", {kHalfMoved, kSpareOnly}, {27}, 2},
        // Neither logical drives nor spares: no model to search, no orphan.
        {"only an array without logical drives", {kArrayOnly}, {}, 1},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(withForeign(c.configs));
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        PdList orphans(4);
        EXPECT_EQ(manager->getOrphanPdList(&orphans), 0) << c.what;
        EXPECT_EQ(deviceIdsOf(orphans), c.orphans) << c.what;
        // The search reads the combined after-import view and changes nothing.
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgGetForeignOp03), c.reads) << c.what;
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgImportForeign), 0) << c.what;
    }
    // Without a list to fill, or when the view cannot be read.
    clitest::CliRun run;
    run.writeState(withForeign({kHalfMoved}));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getOrphanPdList(nullptr), -1);
    run.injectStatus(TdxJournal::text(FwCmd::kCfgGetForeignOp03), 3);
    PdList orphans(4);
    EXPECT_EQ(manager->getOrphanPdList(&orphans), 3);
    EXPECT_EQ(orphans.getCount(), 0u);
}

// Drives locked by a foreign key: locked (bit 3) and secured by a foreign
// key (bit 4); for the second count also needing an external key manager
// (bit 5). A bit alone does not count. A drive list that cannot be read:
// its status is the result and both counts are 0.
TEST(ForeignConfig, DrivesLockedByAForeignKeyAreCounted) {
    nlohmann::json secured = CfgwFixtures::configured().json();
    const std::vector<std::pair<int, int>> security = {
        {21, 0x08},  // locked by this controller's key
        {22, 0x10},  // secured by a foreign key, not locked
        {23, 0x30},  // the same, through a key manager
        {26, 0x18},  // locked by a foreign key
        {27, 0x39},  // locked by a foreign key that a key manager holds
    };
    for (auto& d : secured["controllers"][0]["drives"])
        for (const auto& b : security)
            if (d["deviceId"] == b.first) d["security"] = b.second;
    struct Case {
        const char* what;
        nlohmann::json state;
        bool listFails;
        int status;
        U16 locked, ekm;
    } cases[] = {
        {"the secured drives", secured, false, 0, 2, 1},
        {"no drive list", secured, true, 3, 0, 0},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(c.state);
        if (c.listFails) run.injectStatus(TdxJournal::text(FwCmd::kPdGetList), 3);
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        U16 locked = 0xEE, ekm = 0xEE;
        EXPECT_EQ(manager->getLockedForeignPDCount(&locked), c.status) << c.what;
        EXPECT_EQ(locked, c.locked) << c.what;
        EXPECT_EQ(manager->getEKMLockedFrgPDCnt(&ekm), c.status) << c.what;
        EXPECT_EQ(ekm, c.ekm) << c.what;
    }
}

TEST(ClearConfiguration, WithAndWithoutForce) {
    struct Case {
        bool force;
        const char* mbox;
    } cases[] = {{false, "00 00 00 00 00 00 00 00 00 00 00 00"}, {true, "01 00 00 00 00 00 00 00 00 00 00 00"}};
    for (const Case& c : cases) {
        clitest::CliRun run;
        nlohmann::json s = CfgwFixtures::configured().json();
        s["journal"] = true;
        run.writeState(s);
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->clearConfiguration(c.force), 0);
        EXPECT_EQ(ldCount(sim), 0u);
        std::vector<std::string> mboxes;
        for (const auto& line : run.journal())
            if (line.value("opcode", "") == TdxJournal::text(FwCmd::kCfgClear)) mboxes.push_back(line["mbox"]);
        EXPECT_EQ(mboxes, std::vector<std::string>{c.mbox});
        const nlohmann::json state = run.state();
        for (const auto& d : state["controllers"][0]["drives"]) EXPECT_EQ(d["state"], "unconfigured-good");
    }
}

TEST(ClearConfiguration, SsdCacheLogicalDrivesNeedForce) {
    clitest::CliRun run;
    clitest::StateBuilder b = CfgwFixtures::configured();
    b.array(2, {26}).logicalDrive(2, 0, 2, "Cache", {{"sscd", true}});
    nlohmann::json s = b.json();
    for (auto& d : s["controllers"][0]["drives"])
        if (d["deviceId"] == 26) d["state"] = "online";
    s["controllers"][0]["cachedLds"] = {0};
    run.writeState(s);
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    const std::string before = run.readFile("state.json");
    EXPECT_EQ(manager->clearConfiguration(false), 102);
    EXPECT_EQ(run.readFile("state.json"), before);
    EXPECT_EQ(manager->clearConfiguration(true), 0);
    EXPECT_EQ(ldCount(sim), 0u);
}

}  // namespace
