/*
 * Exercises the facade objects that wrap RAID data objects: how the factory makes them, how they
 * forward calls, how links between drives, arrays and spares are undone on deletion, and what text
 * they print. The factory pairs a type number with a data object, which then belongs to the facade
 * it returns. The fakes count live instances, and the tests read those counts to prove what was
 * freed. Out parameters are often preset to a marker value, so that a getter that should write, or
 * should not, is caught.
 */
#include "RaidTestSupport.h"

#include "Adapter.h"
#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "EnclSlotId.h"
#include "PhysicalDevice.h"
#include "RaidElementFactory.h"
#include "RaidLibInit.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "Span.h"
#include "Spare.h"
#include "VirtualDisk.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ElementTest : public RaidTest {
protected:
    void SetUp() override {
        RaidTest::SetUp();
        initRaidLib();
    }
};

// A factory type number with a maker for matching data and a check of the resulting class. The
// maker runs inside the loop, so the data is allocated just before the element that takes it.
struct FactoryCase {
    const char* name;
    U8 type;
    std::function<RaidElementData*()> makeData;
    std::function<bool(RaidElement*)> isExpectedKind;
};

TEST_F(ElementTest, FactoryMakesTheFacadeOfEachType) {
    // Types 3 and 4 get the same kind of data, so the type number alone decides between ArrayHmg
    // and DiskGroup.
    const FactoryCase cases[] = {
        {"adapter", 0, [] { return new FakeAdapterData(AdapterDesc()); },
         [](RaidElement* e) { return dynamic_cast<Adapter*>(e) != nullptr; }},
        {"drive", 1, [] { return new FakePdData(drive(1, 10)); },
         [](RaidElement* e) { return dynamic_cast<PhysicalDevice*>(e) != nullptr; }},
        {"logical drive", 2, [] { return new FakeVdData(); },
         [](RaidElement* e) { return dynamic_cast<VirtualDisk*>(e) != nullptr; }},
        {"array", 3, [] { return new FakeArrayData(0, 10); },
         [](RaidElement* e) { return dynamic_cast<ArrayHmg*>(e) != nullptr; }},
        {"disk group", 4, [] { return new FakeArrayData(0, 10); },
         [](RaidElement* e) { return dynamic_cast<DiskGroup*>(e) != nullptr; }},
        {"spare", 5, [] { return new FakeSpareData(false, false); },
         [](RaidElement* e) { return dynamic_cast<Spare*>(e) != nullptr; }},
        {"span", 6, [] { return new FakeSpanData(0, 1); },
         [](RaidElement* e) { return dynamic_cast<Span*>(e) != nullptr; }},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaidElementData* data = c.makeData();
        RaidElement* element = RaidElementFactory::getInstance()->create(c.type, data, fakeController(0));
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(c.isExpectedKind(element));
        EXPECT_EQ(element->getData(), data);
        EXPECT_EQ(element->getController(), fakeController(0));
        delete element;
    }
}

TEST_F(ElementTest, FactoryRefusesUnknownTypesAndNullData) {
    FakeArrayData* data = new FakeArrayData(0, 10);
    // The known types are 0 to 6, so 7 is the first number that must be refused.
    for (U8 type : {U8(7), U8(15), U8(16), U8(200)})
        EXPECT_EQ(RaidElementFactory::getInstance()->create(type, data, fakeController(0)), nullptr);
    // The data object stays the caller's.
    EXPECT_EQ(FakeArrayData::live, 1);
    delete data;
    // Type 4 is left out because a disk group can exist without data, as ArrayAndDiskGroupTexts
    // shows.
    for (U8 type : {U8(0), U8(1), U8(2), U8(3), U8(5), U8(6)})
        EXPECT_EQ(RaidElementFactory::getInstance()->create(type, nullptr, fakeController(0)), nullptr) << int(type);
    EXPECT_EQ(Adapter::create(nullptr, fakeController(0)), nullptr);
}

TEST_F(ElementTest, NewSpanHasNoArray) {
    Span* span = static_cast<Span*>(RaidElementFactory::getInstance()->create(6, new FakeSpanData(5, 9), nullptr));
    // Address 1 is a marker that is never dereferenced. It must survive the call, since a span
    // without an array fails and leaves the output alone.
    Array* array = reinterpret_cast<Array*>(1);
    EXPECT_EQ(span->getArray(&array), -1);
    EXPECT_EQ(array, reinterpret_cast<Array*>(1));
    U64 start = 0, blocks = 0;
    EXPECT_EQ(span->getStartBlock(&start), 0);
    EXPECT_EQ(span->getNumberOfBlocks(&blocks), 0);
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(blocks, 9u);
    EXPECT_STREQ(span->toString().c_str(), "");
    delete span;
}

// The facades forward each listed operation with its arguments in their
// order; what no test double answers fails by its result type.
struct PageRecordingAdapterData : public StubAdapterData {
    int getConfigPageGeneric(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram, U8** data,
                             int* length) override {
        // nvram is stored as 1 or 0 so that the five arguments fit in one vector and their order
        // can be compared in one step. The return value 5 and the length 7 are distinctive, which
        // shows that they came through the facade.
        seen = {pageType, extPageType, pageNumber, pageAddress, nvram ? 1u : 0u};
        *data = nullptr;
        *length = 7;
        return 5;
    }
    std::vector<U32> seen;
};

TEST_F(ElementTest, FacadesForwardListedOperationsAndStubsFail) {
    // The adapter takes over the data; the raw pointer stays usable for reading `seen` while the
    // adapter lives.
    PageRecordingAdapterData* data = new PageRecordingAdapterData();
    Adapter adapter(data, nullptr);
    // Starts non-null so that the null written by the double is visible.
    U8* page = reinterpret_cast<U8*>(&adapter);
    int length = 0;
    EXPECT_EQ(adapter.getConfigPageGeneric(1, 2, 3, 4, true, &page, &length), 5);
    EXPECT_EQ(data->seen, (std::vector<U32>{1, 2, 3, 4, 1}));
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(length, 7);
    // A failing getter leaves its output as it was. The battery query fails as false and getPrMode
    // as 0, while the calls that return a status give -1.
    U8 rate = 9;
    EXPECT_EQ(adapter.getRebuildRate(&rate), -1);
    EXPECT_EQ(rate, 9);
    EXPECT_FALSE(adapter.isBatteryHWPresent());
    EXPECT_EQ(adapter.getPrMode(), 0);
    EXPECT_EQ(adapter.isSSDQuicktierEnabled(nullptr), -1);

    PhysicalDevice drive(new StubPdData(), nullptr);
    // The stub keeps no stale mark, so marking the drive has no visible effect.
    drive.markStale();
    EXPECT_FALSE(drive.isStale());
    EXPECT_EQ(drive.startRebuild(), -1);
    VirtualDisk vd(new StubVdData(), nullptr);
    U64 dataSize = 0, paritySize = 0;
    EXPECT_EQ(vd.getSize(dataSize, paritySize), -1);
    EXPECT_FALSE(vd.isOSVD());
}

TEST_F(ElementTest, DeletingALogicalDriveDeletesItsDataAndId) {
    FakeVdData* data = new FakeVdData();
    // The id hangs on the data object, and the facade's getId hands it out from there.
    data->idPtrForTest(new FakeVdId(3));
    VirtualDisk* vd = static_cast<VirtualDisk*>(VirtualDisk::create(data, nullptr));
    ASSERT_NE(vd->getId(), nullptr);
    EXPECT_EQ(static_cast<VdId*>(vd->getId())->getTargetId(), 3);
    delete vd;
    EXPECT_EQ(FakeVdData::live, 0);
}

TEST_F(ElementTest, EnclSlotIdWithoutEnclosureAddressesTheBareDrive) {
    EnclSlotId address(EnclSlotId::NO_ENCLOSURE, 5);
    // The lookup below uses the copy, so copying must carry over both the enclosure and the slot.
    EnclSlotId copy = address;
    EXPECT_EQ(copy.getEnclId(), 0xFFFF);
    EXPECT_EQ(copy.getSlotNumber(), 5);

    Fixture f;
    // Both drives sit in slot 5 and differ in enclosure, so a lookup that ignored the enclosure
    // could return device 1.
    DriveDesc enclosed = drive(1, 10);
    enclosed.slot = 5;
    DriveDesc bare = drive(2, 10);
    bare.encl = 0xFFFF;
    bare.slot = 5;
    f.drives = {enclosed, bare};
    RaidManager* rm = managerFor(0, f);
    ASSERT_NE(rm, nullptr);
    PhysicalDevice* pd = rm->getPd(&copy);
    ASSERT_NE(pd, nullptr);
    U16 devId = 0;
    pd->getDeviceId(&devId);
    EXPECT_EQ(devId, 2);
}

TEST_F(ElementTest, SpareTextNamesTypeFlagsAndArrays) {
    // `dedicated` is not passed to the spare's data: a spare prints as dedicated once arrays are
    // assigned to it. The 0 and 2 in the text are the arrays' own numbers, not positions in the
    // list, which would read 0, 1.
    struct Case {
        const char* name;
        bool dedicated;
        bool revertible;
        bool affinity;
        const char* text;
    } cases[] = {
        {"global", false, false, false, "Hotspare Information: \nType: Global\n\n"},
        {"dedicated revertible", true, true, false,
         "Hotspare Information: \nType: Dedicated, is revertible\nArray #: 0, 2\n"},
        {"dedicated with affinity", true, false, true,
         "Hotspare Information: \nType: Dedicated, with enclosure affinity\nArray #: 0, 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array* a0 = static_cast<Array*>(ArrayHmg::create(new FakeArrayData(0, 10), nullptr));
        Array* a2 = static_cast<Array*>(ArrayHmg::create(new FakeArrayData(2, 10), nullptr));
        // FakeSpareData takes affinity first and then revertible, the reverse of their order in
        // Case.
        Spare* spare = static_cast<Spare*>(Spare::create(new FakeSpareData(c.affinity, c.revertible), nullptr));
        if (c.dedicated) {
            spare->assignArray(a0);
            spare->assignArray(a2);
        } else {
            // A spare that never had an array fails here and leaves the marker in place, whereas
            // one whose array was deleted returns 0 with an empty list, as the next test shows.
            ReArrayList* list = reinterpret_cast<ReArrayList*>(1);
            EXPECT_EQ(spare->getArrayList(&list), -1);
            EXPECT_EQ(list, reinterpret_cast<ReArrayList*>(1));
        }
        EXPECT_STREQ(spare->toString().c_str(), c.text);
        delete spare;
        delete a0;
        delete a2;
    }
}

TEST_F(ElementTest, SpareAndArrayUnlinkEachOtherInEitherOrder) {
    // One drive serves both passes, so its links must be cleared each time the array and the spare
    // go.
    PhysicalDevice* pd = static_cast<PhysicalDevice*>(PhysicalDevice::create(new FakePdData(drive(9, 10)), nullptr));
    for (bool spareFirst : {true, false}) {
        Array* array = static_cast<Array*>(ArrayHmg::create(new FakeArrayData(0, 10), nullptr));
        Spare* spare = static_cast<Spare*>(Spare::create(new FakeSpareData(false, false), nullptr));
        // The links between drive and spare, spare and array, and array and drive are each set
        // from both ends. Whichever object dies first must remove itself from the two that remain,
        // or they would keep dangling pointers.
        spare->assignPd(pd);
        pd->assignSpare(spare);
        spare->assignArray(array);
        array->assignHs(spare);
        array->assignPd(pd);
        pd->assignArray(array);
        if (spareFirst) {
            delete spare;
            SpareList* spares = nullptr;
            array->getSpareList(&spares);
            ASSERT_NE(spares, nullptr);
            EXPECT_EQ(spares->getCount(), 0);
            EXPECT_EQ(pd->getSpare(), nullptr);
            delete array;
        } else {
            delete array;
            ReArrayList* arrays = nullptr;
            ASSERT_EQ(spare->getArrayList(&arrays), 0);
            EXPECT_EQ(arrays->getCount(), 0);
            Array* link = reinterpret_cast<Array*>(1);
            pd->getArray(&link);
            EXPECT_EQ(link, nullptr);
            delete spare;
        }
        // Neither the drive nor its data went with them.
        EXPECT_EQ(FakePdData::live, 1);
        // The text ending in a plain line break also shows that the drive has no spare left, since
        // a linked spare would add its own block.
        EXPECT_STREQ(pd->toString().c_str(), "<pd>\n");
    }
    delete pd;
}

// Each drive block ends with the spare's block for a hot spare, else with a
// line break.
TEST_F(ElementTest, DriveTextEndsWithItsSpareBlock) {
    PhysicalDevice* pd = static_cast<PhysicalDevice*>(PhysicalDevice::create(new FakePdData(drive(1, 10)), nullptr));
    EXPECT_STREQ(pd->toString().c_str(), "<pd>\n");
    EXPECT_STREQ(pd->toString1().c_str(), "<pd1>\n");
    EXPECT_STREQ(pd->toString2().c_str(), "<pd2>\n");
    Spare* spare = static_cast<Spare*>(Spare::create(new FakeSpareData(false, false), nullptr));
    pd->assignSpare(spare);
    spare->assignPd(pd);
    // The spare's block takes the place of the line break and follows the drive text directly.
    EXPECT_STREQ(pd->toString().c_str(), "<pd>Hotspare Information: \nType: Global\n\n");
    // Unlike a span, a drive without an array succeeds and writes null over the marker.
    Array* array = reinterpret_cast<Array*>(1);
    EXPECT_EQ(pd->getArray(&array), 0);
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(pd->spinDown(), -1);
    delete spare;
    delete pd;
}

TEST_F(ElementTest, SegmentsCompareByPlaceAndPrintOnOneLine) {
    // Address 8 only has to be non-null; neither the constructor nor the comparison may follow it.
    VirtualDisk* someVd = reinterpret_cast<VirtualDisk*>(8);
    ArraySpaceInfo used(0x800, 0x100000, someVd);
    ArraySpaceInfo freeSeg(0x800, 0x100000, nullptr);
    ArraySpaceInfo other(0x800, 0x100, nullptr);
    // Start and size decide equality, so a used and a free segment at the same place compare
    // equal.
    EXPECT_TRUE(used == freeSeg);
    EXPECT_FALSE(used == other);
    // Blocks are 512 bytes: 0x800 is 2,048 blocks or 1 MB, and 0x100000 is 1,048,576 blocks or 512
    // MB.
    EXPECT_STREQ(freeSeg.toString().c_str(), "Start: 0x800(1MB)\t Size: 0x100000(512MB) \n");
}

TEST_F(ElementTest, ArrayAndDiskGroupTexts) {
    // A disk group accepts missing data and prints nothing until it has an array.
    DiskGroup* dg = static_cast<DiskGroup*>(DiskGroup::create(nullptr, nullptr));
    EXPECT_STREQ(dg->toString().c_str(), "");
    Array* array = static_cast<Array*>(ArrayHmg::create(new FakeArrayData(0, 10), nullptr));
    dg->assignArray(array);
    EXPECT_STREQ(dg->toString().c_str(), "Number of Spans: 1\n");
    // Null drives are counted like real ones, so two calls give two PDs without building a drive.
    array->assignPd(nullptr);
    array->assignPd(nullptr);
    EXPECT_STREQ(array->toString().c_str(),
                 "<array>\nNumber of PDs: 2\nNumber of VDs: 0\nNumber of dedicated Hotspares: 0\n");
    delete array;
    delete dg;
}

TEST_F(ElementTest, RmCfgWithoutListsDeletesOnlyItselfAndItsForeignData) {
    RmCfg* cfg = new RmCfg();
    // The configuration takes over this buffer, so the test does not free it.
    cfg->setFrnCfg(reinterpret_cast<_CV_CONFIG_DATA*>(new unsigned char[64]));
    cfg->setFrnCfgFlag(true);
    EXPECT_TRUE(cfg->isFrnCfg());
    // With no lists set up there is nothing to delete, and the call still reports 0.
    EXPECT_EQ(cfg->deleteVd(nullptr, 0, 0), 0);
    EXPECT_EQ(cfg->getVdList(), nullptr);
    delete cfg;
}

TEST_F(ElementTest, ConfigurationOwnsEachSpareOnce) {
    // One spare dedicated to two arrays, one global spare: each is freed
    // once with the configuration, the drives stay.
    Fixture f;
    f.drives = {drive(0, 10, 24), drive(1, 10, 24), drive(2, 10, 2), drive(3, 10, 2)};
    // Two arrays of one 10-block drive carry a RAID 0 logical drive of 2 × 10 = 20 blocks. The
    // spare on drive 2 is shared by arrays 0 and 1, so a cleanup that walks the arrays meets it
    // twice; the spare on drive 3 belongs to no array and cannot be reached that way.
    f.arrays = {{0, 10, {0}}, {1, 10, {1}}};
    f.vds = {{0, 0, 2, 1, 20, 0, {0, 1}}};
    f.spares = {{2, {0, 1}}, {3, {}}};
    // The provider holds the four drives, so it has to outlive the configuration for the checks at
    // the end.
    FakeRmData provider(nullptr, f);
    RmCfg* cfg = buildConfig(f, &provider, nullptr);
    EXPECT_EQ(FakeSpareData::live, 2);
    delete cfg;
    EXPECT_EQ(FakeSpareData::live, 0);
    EXPECT_EQ(FakePdData::live, 4);
    // The drives no longer point at the deleted elements.
    for (U16 id = 0; id < 4; ++id) {
        // The marker must be replaced by null, which tells a cleared link from a getter that wrote
        // nothing.
        Array* array = reinterpret_cast<Array*>(1);
        provider.drive(id)->getArray(&array);
        EXPECT_EQ(array, nullptr);
        EXPECT_EQ(provider.drive(id)->getSpare(), nullptr);
    }
}

}  // namespace
