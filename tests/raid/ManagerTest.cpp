/*
 * Runs RaidManager against described controllers instead of real hardware. A test fills a Fixture
 * with drives, arrays and logical drives, ties it to a fake controller, and then queries the
 * manager that is built from it. Expected values are mostly device ids in list order, so the order
 * in a Fixture matters. Managers live in a registry shared by the whole process, which is why
 * table-driven tests reset it after each case. Passing false to managerFor gives a manager without
 * a snapshot, whose lists are then asked from the provider.
 */
#include "RaidTestSupport.h"

#include "Adapter.h"
#include "Array.h"
#include "EnclSlotId.h"
#include "OstError.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "VirtualDisk.h"

#include <vector>

namespace {

class ManagerTest : public RaidTest {};

// Reduces a list to its device ids so that content and order can be compared in one expectation. A
// null list gives an empty vector, which lets the failing cases of the sorted list be compared in
// the same way as the others.
std::vector<U16> ids(PdList* list) {
    std::vector<U16> out;
    for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
        U16 id = 0;
        list->get(static_cast<unsigned char>(i))->getDeviceId(&id);
        out.push_back(id);
    }
    return out;
}

TEST_F(ManagerTest, OneManagerPerControllerAndTheLibraryIsPreparedOnce) {
    setFixture(fakeController(0), Fixture());
    setFixture(fakeController(1), Fixture());
    RaidManager* a = RaidManager::getInstance(fakeController(0));
    RaidManager* b = RaidManager::getInstance(fakeController(1));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(RaidManager::getInstance(fakeController(0)), a);
    EXPECT_EQ(a->getController(), fakeController(0));
    // getInstance has been called three times by now, but the third call found the manager of
    // controller 0, so only two providers were created.
    EXPECT_EQ(providerCreations(), 2);
    EXPECT_EQ(RaidManager::getManagerCount(), 2u);

    // This destroys what a and b point to, so neither may be used below. The next getInstance has
    // to build a new manager.
    RaidManager::freeRmList();
    EXPECT_EQ(RaidManager::getManagerCount(), 0u);
    RaidManager* again = RaidManager::getInstance(fakeController(0));
    ASSERT_NE(again, nullptr);
    // The data-provider creator was registered once: one more creation.
    EXPECT_EQ(providerCreations(), 3);
}

// Controller 5 has no fixture, so the creator returns null and no manager may be registered. The
// count is still 1 because the creator counts an attempt before it looks for the fixture.
TEST_F(ManagerTest, NoProviderNoManager) {
    EXPECT_EQ(RaidManager::getInstance(fakeController(5)), nullptr);
    EXPECT_EQ(RaidManager::getManagerCount(), 0u);
    EXPECT_EQ(providerCreations(), 1);
}

TEST_F(ManagerTest, TheRegistryHoldsThirtyTwoManagers) {
    // The 33rd controller gets a fixture too. Its failure below therefore comes from the full
    // registry and not from a provider that could not be created.
    for (int i = 0; i < 33; ++i) setFixture(fakeController(i), Fixture());
    for (int i = 0; i < 32; ++i) ASSERT_NE(RaidManager::getInstance(fakeController(i)), nullptr) << i;
    EXPECT_EQ(RaidManager::getInstance(fakeController(32)), nullptr);
    EXPECT_EQ(RaidManager::getManagerCount(), 32u);
    // The managers already made are still found.
    EXPECT_NE(RaidManager::getInstance(fakeController(31)), nullptr);
}

TEST_F(ManagerTest, SnapshotListsDrivesUnconfiguredThenSystemThenArrays) {
    Fixture f = smallConfig();
    // State 64 is what the fake provider reports as a system drive. Drive 7 is therefore left out
    // of the unconfigured list and appears between that list (3, 4) and the array members (0, 1,
    // 2).
    f.drives.push_back(drive(7, 500, 64));
    RaidManager* rm = managerFor(0, f);
    PdList* all = nullptr;
    ASSERT_EQ(rm->getPdList(&all), 0);
    EXPECT_EQ(ids(all), (std::vector<U16>{3, 4, 7, 0, 1, 2}));
    PdList* uncfg = nullptr;
    ASSERT_EQ(rm->getUncfgPdList(&uncfg), 0);
    EXPECT_EQ(ids(uncfg), (std::vector<U16>{3, 4}));
    PdList* system = nullptr;
    ASSERT_EQ(rm->getSystemPdList(&system), 0);
    EXPECT_EQ(ids(system), (std::vector<U16>{7}));
}

TEST_F(ManagerTest, RefreshRebuildsEverythingFromTheProvider) {
    RaidManager* rm = managerFor(0, smallConfig());
    Adapter* adapter = nullptr;
    ASSERT_EQ(rm->getAdapter(&adapter), 0);
    VdList* vds = nullptr;
    ASSERT_EQ(rm->getVdList(&vds), 0);
    ASSERT_EQ(vds->getCount(), 1);
    // Refreshing many times leaves one set of objects, none leaked, and the
    // new lists answer with live drive objects.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(rm->initialize(), 0);
    PdList* all = nullptr;
    ASSERT_EQ(rm->getPdList(&all), 0);
    EXPECT_EQ(ids(all), (std::vector<U16>{3, 4, 0, 1, 2}));
    // The list has to be fetched again: the pointer obtained before the refreshes belongs to
    // objects that were replaced.
    ASSERT_EQ(rm->getVdList(&vds), 0);
    Array* array = nullptr;
    // The cast selects the device id overload. A plain 0 would convert equally well to the
    // EnclSlotId pointer of the other overload, and the call would be ambiguous.
    PhysicalDevice* member = rm->getPd(U16(0));
    ASSERT_NE(member, nullptr);
    member->getArray(&array);
    ASSERT_NE(array, nullptr);
    VdList* onArray = nullptr;
    ASSERT_EQ(array->getVdList(&onArray), 0);
    // Compares addresses, not contents: going from drive to array to logical drive must end at the
    // very object in the manager's own list.
    EXPECT_EQ(onArray->get(0), vds->get(0));
}

TEST_F(ManagerTest, WithoutSnapshotListsComeFromTheProviderAndStayOwned) {
    RaidManager* rm = managerFor(0, smallConfig(), false);
    VdList* vds = nullptr;
    // Logical drives exist only as part of a configuration. Without a snapshot the call fails
    // until getRmCfg below has loaded one, after which the same call succeeds.
    EXPECT_EQ(rm->getVdList(&vds), -1);
    PdList* all = nullptr;
    ASSERT_EQ(rm->getPdList(&all), 0);
    // The provider's plain drive list keeps fixture order, unlike the snapshot, which groups
    // drives by use and would give 3, 4, 0, 1, 2.
    EXPECT_EQ(ids(all), (std::vector<U16>{0, 1, 2, 3, 4}));
    PdList* uncfg = nullptr;
    ASSERT_EQ(rm->getUncfgPdList(&uncfg), 0);
    EXPECT_EQ(ids(uncfg), (std::vector<U16>{3, 4}));
    RmCfg* cfg = nullptr;
    ASSERT_EQ(rm->getRmCfg(&cfg), 0);
    ASSERT_EQ(rm->getVdList(&vds), 0);
    EXPECT_EQ(vds->getCount(), 1);
}

TEST_F(ManagerTest, MirrorSwapKeepsTheOldConfigurationAliveUntilRefresh) {
    RaidManager* rm = managerFor(0, smallConfig());
    VdList* before = nullptr;
    ASSERT_EQ(rm->getVdList(&before), 0);
    VirtualDisk* held = before->get(0);
    ASSERT_EQ(rm->setMirrorCfg(nullptr), 0);
    VdList* after = nullptr;
    ASSERT_EQ(rm->getVdList(&after), 0);
    EXPECT_NE(after, before);
    // The element a caller still holds is valid until the next refresh.
    U8 prl = 0;
    EXPECT_EQ(held->getPrl(&prl), 0);
    EXPECT_EQ(prl, 5);
    // The refresh ends the life of the replaced configuration, so held must not be read after this
    // line.
    ASSERT_EQ(rm->initialize(), 0);
}

TEST_F(ManagerTest, LogicalDriveLookUpByTargetId) {
    Fixture f = smallConfig();
    // The first value is the target id. The new logical drive comes second in the list, so target
    // 4 is found at index 1: a target id is not a list index.
    f.vds.push_back({4, 5, 1, 3, 300, 300, {0}});
    RaidManager* rm = managerFor(0, f);
    FakeVdId id(4, 0xFFFF);
    VirtualDisk* vd = nullptr;
    ASSERT_EQ(rm->getVd(&id, &vd), 0);
    VdList* vds = nullptr;
    rm->getVdList(&vds);
    EXPECT_EQ(vd, vds->get(1));
    FakeVdId unknown(9);
    vd = nullptr;
    EXPECT_EQ(rm->getVd(&unknown, &vd), -1);
    EXPECT_EQ(vd, nullptr);
}

TEST_F(ManagerTest, BootDeviceLookUps) {
    struct Case {
        const char* name;
        U16 bootVd;
        U16 bootPd;
        int expectedVd;  // index in the logical-drive list, -1: untouched
        int expectedPd;  // device id, -1: untouched
    } cases[] = {
        {"no boot device", 0xFF, 0xFF, -1, -1},       {"boot logical drive not configured", 7, 0xFF, -1, -1},
        {"boot logical drive 4", 4, 0xFF, 1, -1},     {"boot drive 0", 0xFF, 0, -1, 0},
        {"boot drive not present", 0xFF, 42, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = smallConfig();
        f.vds.push_back({4, 5, 1, 3, 300, 300, {0}});
        f.adapter.bootVdTarget = c.bootVd;
        f.adapter.bootPdDevId = c.bootPd;
        RaidManager* rm = managerFor(0, f);
        Adapter* adapter = nullptr;
        ASSERT_EQ(rm->getAdapter(&adapter), 0);
        // A marker address that is only compared, never dereferenced. Unlike null, it shows
        // whether the look-up wrote to its output at all, since every case returns 0.
        VirtualDisk* untouchedVd = reinterpret_cast<VirtualDisk*>(1);
        VirtualDisk* vd = untouchedVd;
        EXPECT_EQ(adapter->getBootVd(&vd), 0);
        VdList* vds = nullptr;
        rm->getVdList(&vds);
        EXPECT_EQ(vd, c.expectedVd < 0 ? untouchedVd : vds->get(static_cast<unsigned char>(c.expectedVd)));
        PhysicalDevice* untouchedPd = reinterpret_cast<PhysicalDevice*>(1);
        PhysicalDevice* pd = untouchedPd;
        EXPECT_EQ(adapter->getBootPd(&pd), 0);
        EXPECT_EQ(pd, c.expectedPd < 0 ? untouchedPd : rm->getPd(U16(c.expectedPd)));
        // The registry would hand the existing manager to the next case, and that case's fixture
        // would never be used.
        RaidManager::resetForTest();
    }
}

TEST_F(ManagerTest, BootLookUpOnAConfigurationWithoutLogicalDrives) {
    Fixture f;
    f.drives = {drive(0, 100)};
    // Target 0 is a real id, not the "none" value 0xFF, so the look-up does search, here through
    // an empty list.
    f.adapter.bootVdTarget = 0;
    RaidManager* rm = managerFor(0, f);
    Adapter* adapter = nullptr;
    ASSERT_EQ(rm->getAdapter(&adapter), 0);
    VirtualDisk* vd = nullptr;
    EXPECT_EQ(adapter->getBootVd(&vd), 0);
    EXPECT_EQ(vd, nullptr);
}

// The enclosure id is written only on success: return codes 1 and 2 must leave the initial 0x1234
// alone. No enclosure at all counts as success and gives 0xFFFF. The last case has no drives and
// still yields 8, so the id cannot come from a drive.
TEST_F(ManagerTest, LoneEnclosure) {
    struct Case {
        const char* name;
        int enclosures;
        bool bareDrive;
        bool noDrives;
        int rc;
        U16 enclId;
    } cases[] = {
        {"no enclosure", 0, false, false, 0, 0xFFFF},
        {"two enclosures", 2, false, false, 1, 0x1234},
        {"one enclosure with a drive outside it", 1, true, false, 2, 0x1234},
        {"one enclosure", 1, false, false, 0, 8},
        {"one enclosure, no drives", 1, false, true, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = smallConfig();
        if (c.noDrives) f = Fixture();
        f.enclosures = c.enclosures;
        // Enclosure id 0xFFFF marks a drive that sits in no enclosure.
        if (c.bareDrive) f.drives[3].encl = 0xFFFF;
        RaidManager* rm = managerFor(0, f);
        U16 enclId = 0x1234;
        EXPECT_EQ(rm->getLoneEnclId(&enclId), c.rc);
        EXPECT_EQ(enclId, c.enclId);
        RaidManager::resetForTest();
    }
}

// Sorting must be stable: with sizes 100, 100, 50, 100 for drives 1 to 4, drive 3 moves to the
// front and 1, 2, 4 keep their order. Interface 3 is what passes the SATA filter, and an empty
// result is reported as 12.
TEST_F(ManagerTest, ConfigurableDrivesSmallestFirst) {
    struct Case {
        const char* name;
        std::vector<DriveDesc> drives;
        bool sataOnly;
        int rc;
        std::vector<U16> expected;
    } cases[] = {
        {"by size", {drive(1, 300), drive(2, 100), drive(3, 200)}, false, 0, {2, 3, 1}},
        {"equal sizes keep their order",
         {drive(1, 100), drive(2, 100), drive(3, 50), drive(4, 100)},
         false,
         0,
         {3, 1, 2, 4}},
        {"not configurable ones left out", {drive(1, 300), drive(2, 100, 1, 2, 0, false)}, false, 0, {1}},
        {"sata only", {drive(1, 300, 0, 3), drive(2, 100, 0, 2), drive(3, 200, 0, 3)}, true, 0, {3, 1}},
        {"sata only, none", {drive(1, 300), drive(2, 100)}, true, 12, {}},
        {"nothing configurable", {}, false, 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.drives = c.drives;
        RaidManager* rm = managerFor(0, f);
        PdList* list = nullptr;
        EXPECT_EQ(rm->getSortedConfigurablePdList(&list, c.sataOnly), c.rc);
        EXPECT_EQ(ids(list), c.expected);
        // The sorted list belongs to the caller, unlike those from getPdList. Deleting it leaves
        // the drives alone, and deleting null does nothing when no list was made.
        delete list;
        RaidManager::resetForTest();
    }
}

TEST_F(ManagerTest, ListsStayWithinTheirLimit) {
    Fixture f;
    // Sizes fall from 1000 to 701 with no two equal, so the strict comparison of first and last
    // holds only if the list was really sorted. 300 drives exceed the 255 entries a list can hold.
    for (U16 i = 0; i < 300; ++i) f.drives.push_back(drive(i, 1000 - i));
    RaidManager* rm = managerFor(0, f);
    PdList* all = nullptr;
    ASSERT_EQ(rm->getPdList(&all), 0);
    EXPECT_EQ(all->getCount(), 255);
    PdList* sorted = nullptr;
    ASSERT_EQ(rm->getSortedConfigurablePdList(&sorted, false), 0);
    ASSERT_EQ(sorted->getCount(), 255);
    U64 first = 0, last = 0;
    sorted->get(0)->getCoercedSize(&first);
    sorted->get(254)->getCoercedSize(&last);
    EXPECT_LT(first, last);
    delete sorted;
}

TEST_F(ManagerTest, DriveAddressLookUpFallsBackToTheProvider) {
    Fixture f = smallConfig();
    RaidManager* rm = managerFor(0, f, false);
    // drive() puts each drive in enclosure 8 with its device id as slot, so address 8, 3 must lead
    // to device 3.
    EnclSlotId address(8, 3);
    PhysicalDevice* pd = rm->getPd(&address);
    ASSERT_NE(pd, nullptr);
    U16 id = 0;
    pd->getDeviceId(&id);
    EXPECT_EQ(id, 3);
    EnclSlotId nowhere(9, 3);
    EXPECT_EQ(rm->getPd(&nowhere), nullptr);
    EXPECT_EQ(rm->getPd(U16(77)), nullptr);
}

TEST_F(ManagerTest, ForeignConfigurationCountIsReadOnce) {
    RaidManager* rm = managerFor(0, smallConfig());
    EXPECT_EQ(rm->getFrnCfgCount(), 2);
    EXPECT_EQ(rm->getFrnCfgCount(), 2);
    rm->initialize();
    EXPECT_EQ(rm->getFrnCfgCount(), 2);
}

// Index 255 stands for all foreign configurations together and is refused with -1 unless the
// adapter reports the newer interface. Index 0 names a single one and works either way.
TEST_F(ManagerTest, AllForeignConfigurationsNeedTheEnhancedInterface) {
    for (bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced);
        Fixture f = smallConfig();
        f.adapter.newFrnApi = enhanced;
        RaidManager* rm = managerFor(0, f);
        RmCfg* cfg = nullptr;
        EXPECT_EQ(rm->getFrnRmCfg(&cfg, 255, 1), enhanced ? 0 : -1);
        EXPECT_EQ(rm->importFrnCfg(255), enhanced ? 0 : -1);
        // A single configuration is always asked for.
        EXPECT_EQ(rm->getFrnRmCfg(&cfg, 0, 1), 0);
        EXPECT_EQ(rm->importFrnCfg(0), 0);
        RaidManager::resetForTest();
    }
}

// Only words whose upper half is 0x0201 carry a firmware status, and the status is the lowest
// byte: 0x0201001A gives 0x1A, which is 26, and 0x02010130 gives 0x30 because the 0x01 above it is
// dropped. 0x02020005 has another upper half and gives 0.
TEST_F(ManagerTest, FirmwareErrorWordGivesItsStatus) {
    RaidManager* rm = managerFor(0, smallConfig());
    const struct {
        unsigned int word;
        U8 expected;
    } cases[] = {{0, 0}, {0x0201001A, 26}, {0x02020005, 0}, {0x02010000, 0}, {0x02010130, 0x30}};
    for (const auto& c : cases) {
        SET_OSTERROR(c.word);
        EXPECT_EQ(rm->getFWerror(), c.expected) << std::hex << c.word;
    }
}

}  // namespace
