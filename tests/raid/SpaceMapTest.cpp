/*
 * Checks how the model turns logical drives into block ranges on an array, and what it derives
 * from arrays and their drives: free space, smallest drive, foreign marks, dedicated spares and
 * resizing. Each configuration is built by config() from a fixture, and array() and vd() pick its
 * elements by index. The objects belong to the manager of controller 0, so they may be used only
 * until the next reset. One test needs no configuration and calls the RaidGeometry arithmetic
 * directly.
 */
#include "RaidTestSupport.h"

#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "PhysicalDevice.h"
#include "RaidGeometry.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "Spare.h"
#include "VirtualDisk.h"

#include <tuple>
#include <vector>

namespace {

typedef std::tuple<U64, U64, int> Seg;  // start, blocks, index of the logical drive or -1

class SpaceMapTest : public RaidTest {
protected:
    // The live configuration of controller 0 over the fixture.
    RmCfg* config(const Fixture& f) {
        RaidManager* rm = managerFor(0, f);
        EXPECT_NE(rm, nullptr);
        RmCfg* cfg = nullptr;
        EXPECT_EQ(rm->getRmCfg(&cfg), 0);
        return cfg;
    }
    Array* array(RmCfg* cfg, unsigned int i) { return cfg->getArrayList()->get(static_cast<unsigned char>(i)); }
    VirtualDisk* vd(RmCfg* cfg, unsigned int i) { return cfg->getVdList()->get(static_cast<unsigned char>(i)); }

    // Turns a space list into plain tuples that can be compared with ==. Segments are matched to
    // logical drives by pointer, so the configuration must be the one that the list was made from.
    std::vector<Seg> segments(RmCfg* cfg, ArraySpaceInfoList* list) {
        std::vector<Seg> out;
        for (unsigned int i = 0; i < list->getCount(); ++i) {
            ArraySpaceInfo* s = list->get(static_cast<unsigned char>(i));
            int which = -1;
            // A free segment has no logical drive; the loop then does not run and the index stays
            // -1.
            for (unsigned int v = 0; s->getVd() != nullptr && v < cfg->getVdList()->getCount(); ++v)
                if (vd(cfg, v) == s->getVd()) which = static_cast<int>(v);
            out.push_back(Seg(s->getStartBlock(), s->getNumberOfBlocks(), which));
        }
        return out;
    }
};

// Builds one array with reference 0 from drives 0 to drives - 1, all online and exactly as large
// as the array. The logical drives passed in should therefore name array 0 and matching drive
// counts.
Fixture arrayOf(unsigned int drives, U64 size, std::vector<VdDesc> vds) {
    Fixture f;
    ArrayDesc a{0, size, {}};
    for (U16 i = 0; i < drives; ++i) {
        f.drives.push_back(drive(i, size, 24, 2, 0, false));
        a.drives.push_back(i);
    }
    f.arrays = {a};
    f.vds = vds;
    return f;
}

struct MapCase {
    const char* name;
    Fixture fixture;
    std::vector<Seg> map;
    int freeRc;
    std::vector<Seg> freeSegs;
};

// Sizes are converted to the share of one drive: 300 blocks of RAID 5 on four drives become 100.
// Placed at block 50 of 200, they leave 0 to 49 and 150 to 199 free. Segments come out by start
// block, not in list order. Where two drives both claim block 0, the second is moved behind the
// first, to block 100. With secondary level 3 the size is taken unconverted, 5000 blocks, and no
// free segment is reported around it.
TEST_F(SpaceMapTest, MapAndFreeSegmentsFollowTheLogicalDrives) {
    const MapCase cases[] = {
        {"raid5 at block 0",
         arrayOf(4, 200, {{0, 5, 1, 4, 300, 0, {0}}}),
         {Seg(0, 100, 0), Seg(100, 100, -1)},
         0,
         {Seg(100, 100, -1)}},
        {"raid5 at block 50",
         arrayOf(4, 200, {{0, 5, 1, 4, 300, 50, {0}}}),
         {Seg(0, 50, -1), Seg(50, 100, 0), Seg(150, 50, -1)},
         0,
         {Seg(0, 50, -1), Seg(150, 50, -1)}},
        {"two raid1 fill the array",
         arrayOf(2, 200, {{0, 1, 1, 2, 100, 100, {0}}, {1, 1, 1, 2, 100, 0, {0}}}),
         {Seg(0, 100, 1), Seg(100, 100, 0)},
         26,
         {}},
        {"equal start blocks keep list order",
         arrayOf(2, 400, {{0, 1, 1, 2, 100, 0, {0}}, {1, 1, 1, 2, 100, 0, {0}}}),
         {Seg(0, 100, 0), Seg(100, 100, 1), Seg(200, 200, -1)},
         0,
         {Seg(200, 200, -1)}},
        {"secondary level 3 covers the whole extent",
         arrayOf(2, 200, {{0, 1, 1, 2, 5000, 10, {0}, 3}}),
         {Seg(10, 5000, 0)},
         26,
         {}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        RmCfg* cfg = config(c.fixture);
        ASSERT_NE(cfg, nullptr);
        ArraySpaceInfoList* map = nullptr;
        ASSERT_EQ(array(cfg, 0)->getSpaceUsageInfo(&map), 0);
        EXPECT_EQ(segments(cfg, map), c.map);
        // The list and its segments are the caller's to release, here and for the free segments
        // below.
        raidListDeleteAll(map);
        ArraySpaceInfoList* freeSegs = nullptr;
        EXPECT_EQ(array(cfg, 0)->getFreeSpaceInfo(&freeSegs), c.freeRc);
        // Code 26 means that no segment is free; the list is then neither read nor released.
        if (c.freeRc == 0) {
            EXPECT_EQ(segments(cfg, freeSegs), c.freeSegs);
            raidListDeleteAll(freeSegs);
        }
        RaidManager::resetForTest();
    }
}

// The share of one drive is the size divided by the data drives, and these layouts leave none:
// RAID 5 of one drive has 1 - 1 = 0 and RAID 6 of two has 2 - 2 = 0. The call must return -1 and
// leave the list pointer null. Level 9 has no rule for counting data drives and is refused the
// same way.
TEST_F(SpaceMapTest, LayoutsThatWouldDivideByZeroAreRefused) {
    const struct {
        const char* name;
        VdDesc vd;
    } cases[] = {
        {"span depth 0", {0, 0, 0, 2, 100, 0, {0}}},       {"raid0 without drives per span", {0, 0, 1, 0, 100, 0, {0}}},
        {"raid5 of one drive", {0, 5, 1, 1, 100, 0, {0}}}, {"raid6 of two drives", {0, 6, 1, 2, 100, 0, {0}}},
        {"unknown level", {0, 9, 1, 2, 100, 0, {0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RmCfg* cfg = config(arrayOf(2, 200, {c.vd}));
        ArraySpaceInfoList* map = nullptr;
        EXPECT_EQ(array(cfg, 0)->getSpaceUsageInfo(&map), -1);
        EXPECT_EQ(map, nullptr);
        RaidManager::resetForTest();
    }
}

// Goes the other way, from a free segment to the data it can hold. 1000 free blocks per drive hold
// 2000 on three RAID 5 drives, 1000 on three RAID 6 drives and 3000 on three RAID 0 drives. For
// level 9 the call fails and blocks keeps its preset 0.
TEST_F(SpaceMapTest, FullSpaceOfASegmentByRaidLevel) {
    const struct {
        U8 prl;
        unsigned int drives;
        int rc;
        U64 blocks;
    } cases[] = {{5, 3, 0, 2000}, {6, 3, 0, 1000}, {1, 2, 0, 1000}, {0, 3, 0, 3000}, {9, 3, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.prl));
        RmCfg* cfg = config(arrayOf(c.drives, 5000, {{0, c.prl, 1, U8(c.drives), 100, 0, {0}}}));
        ArrayHmg* a = dynamic_cast<ArrayHmg*>(array(cfg, 0));
        ASSERT_NE(a, nullptr);
        ArraySpaceInfo segment(0, 1000, nullptr);
        U64 blocks = 0;
        EXPECT_EQ(a->getFullSpaceInElement(&segment, &blocks), c.rc);
        EXPECT_EQ(blocks, c.blocks);
        bool rebuildable = false;
        EXPECT_EQ(a->isArrayRebuildAble(&rebuildable), 0);
        // Only levels with redundancy can be rebuilt. Level 9 is answered with false and code 0,
        // although its space calculation fails.
        EXPECT_EQ(rebuildable, c.prl == 1 || c.prl == 5 || c.prl == 6);
        RaidManager::resetForTest();
    }
}

// Drive 0 is the smallest with 300 blocks but is missing, so 400 from drive 1 wins over 500 from
// drive 2. When every drive is missing the answer is 0, still with code 0, so callers must check
// the value as well.
TEST_F(SpaceMapTest, SmallestDriveSkipsMissingOnes) {
    Fixture f = arrayOf(3, 500, {{0, 5, 1, 3, 100, 0, {0}}});
    f.drives[0].size = 300;
    f.drives[0].missing = true;
    f.drives[1].size = 400;
    RmCfg* cfg = config(f);
    U64 minimum = 1;
    EXPECT_EQ(array(cfg, 0)->getMinPdSzInArr(&minimum), 0);
    EXPECT_EQ(minimum, 400u);
    RaidManager::resetForTest();

    for (DriveDesc& d : f.drives) d.missing = true;
    // The old configuration went with the reset, so a new one has to be fetched before the arrays
    // are used again.
    cfg = config(f);
    EXPECT_EQ(array(cfg, 0)->getMinPdSzInArr(&minimum), 0);
    EXPECT_EQ(minimum, 0u);
}

// The foreign drive sits in the second of two one-drive arrays, so the search must go past the
// first array to find it. The logical drive and its disk group must agree.
TEST_F(SpaceMapTest, ForeignMarksComeFromPresentDrives) {
    const struct {
        const char* name;
        bool foreignDrive;
        bool foreignDriveMissing;
        bool arrayMissing;
        bool expected;
    } cases[] = {
        {"no foreign drive", false, false, false, false},
        {"a foreign drive", true, false, false, true},
        {"the foreign drive is missing", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.drives = {drive(0, 100, 24, 2, 0, false), drive(1, 100, 24, 2, 0, false)};
        f.drives[1].foreignCfg = c.foreignDrive;
        f.drives[1].missing = c.foreignDriveMissing;
        f.arrays = {{0, 100, {0}}, {1, 100, {1}}};
        f.vds = {{0, 0, 2, 1, 200, 0, {0, 1}}};
        RmCfg* cfg = config(f);
        bool foreign = !c.expected;
        EXPECT_EQ(vd(cfg, 0)->isVdForeign(&foreign), 0);
        EXPECT_EQ(foreign, c.expected);
        foreign = !c.expected;
        EXPECT_EQ(cfg->getDgList()->get(0)->isDiskGrpForeign(&foreign), 0);
        EXPECT_EQ(foreign, c.expected);
        RaidManager::resetForTest();
    }
}

TEST_F(SpaceMapTest, LogicalDriveOnMissingArraysIsNotForeign) {
    Fixture f;
    f.drives = {drive(0, 100, 24, 2, 0, false)};
    f.drives[0].foreignCfg = true;
    f.arrays = {{0, 100, {0}}};
    f.vds = {{0, 0, 1, 1, 100, 0, {0}}};
    RmCfg* cfg = config(f);
    // Marks the array itself as missing while its foreign drive is still present. The array is
    // then skipped and its drive must not count.
    static_cast<FakeArrayData*>(array(cfg, 0)->getData())->missing = true;
    bool foreign = true;
    EXPECT_EQ(vd(cfg, 0)->isVdForeign(&foreign), 0);
    EXPECT_FALSE(foreign);
}

TEST_F(SpaceMapTest, DiskGroupOnMissingArraysIsNotForeign) {
    Fixture f;
    f.drives = {drive(0, 100, 24, 2, 0, false), drive(1, 100, 24, 2, 0, false)};
    f.drives[0].foreignCfg = true;
    f.arrays = {{0, 100, {0}}, {1, 100, {1}}};
    f.vds = {{0, 0, 2, 1, 200, 0, {0, 1}}};
    RmCfg* cfg = config(f);
    static_cast<FakeArrayData*>(array(cfg, 0)->getData())->missing = true;
    bool foreign = true;
    EXPECT_EQ(cfg->getDgList()->get(0)->isDiskGrpForeign(&foreign), 0);
    EXPECT_FALSE(foreign);
    foreign = true;
    EXPECT_EQ(array(cfg, 0)->isPresentArrForeign(&foreign), 0);
    EXPECT_FALSE(foreign);
    // The two array queries treat a missing array differently: isPresentArrForeign() answers false
    // with code 0, whereas isArrForeign() fails with -1.
    EXPECT_EQ(array(cfg, 0)->isArrForeign(&foreign), -1);
}

// dataBlocks() gives the data held by n drives and perDriveBlocks() the reverse for 1200 blocks.
// Three RAID 5 drives of 100 hold 200, and 1200 blocks need 600 on each. A layout with zero data
// drives holds 0 blocks without error, but has no share because that would divide by zero. Fewer
// drives than parity needs, such as RAID 6 of one, fail both ways. So does a data size beyond 64
// bits, though only in dataBlocks().
TEST_F(SpaceMapTest, BlockArithmeticByPrimaryLevel) {
    const struct {
        U8 prl;
        U64 drives;
        U64 perDrive;
        int dataRc;
        U64 data;
        int shareRc;
        U64 share;  // per-drive blocks for 1200 data blocks
    } cases[] = {
        {0, 3, 100, 0, 300, 0, 400},      {1, 2, 100, 0, 100, 0, 1200}, {1, 0, 100, 0, 0, -1, 0},
        {5, 3, 100, 0, 200, 0, 600},      {5, 1, 100, 0, 0, -1, 0},     {5, 0, 100, -1, 0, -1, 0},
        {6, 4, 100, 0, 200, 0, 600},      {6, 2, 100, 0, 0, -1, 0},     {6, 1, 100, -1, 0, -1, 0},
        {0, 0, 100, 0, 0, -1, 0},         {9, 3, 100, -1, 0, -1, 0},    {32, 4, 100, -1, 0, -1, 0},
        {0, 3, ~0ULL / 2, -1, 0, 0, 400},
    };
    for (const auto& c : cases) {
        // Labels the row by level and drive count: 503 is RAID 5 on three drives.
        SCOPED_TRACE(int(c.prl) * 100 + int(c.drives));
        U64 data = 0;
        EXPECT_EQ(RaidGeometry::dataBlocks(c.prl, c.drives, c.perDrive, &data), c.dataRc);
        EXPECT_EQ(data, c.data);
        U64 share = 0;
        EXPECT_EQ(RaidGeometry::perDriveBlocks(c.prl, c.drives, 1200, &share), c.shareRc);
        EXPECT_EQ(share, c.share);
    }
    // A mirror share that would overflow when doubled is refused.
    U64 share = 5;
    // The argument is 2^63, and twice that wraps to 0 in 64 bits. The call must refuse it and
    // leave share at 5.
    EXPECT_EQ(RaidGeometry::perDriveBlocks(1, 2, ~0ULL / 2 + 1, &share), -1);
    EXPECT_EQ(share, 5u);
}

// Spares follow the order of the spans, not that of the fixture: 11 is listed first but guards
// array 1, so 10 comes before it. A spare that guards both arrays appears once. Global spares are
// left out.
TEST_F(SpaceMapTest, DedicatedSparesAreListedOncePerDrive) {
    struct Case {
        const char* name;
        std::vector<SpareDesc> spares;
        std::vector<U16> expected;
    } cases[] = {
        {"one spare per array, in span order", {{11, {1}}, {10, {0}}}, {10, 11}},
        {"one spare on both arrays", {{10, {0, 1}}}, {10}},
        {"global spares only", {{10, {}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.drives = {drive(0, 100, 24, 2, 0, false),
                    drive(1, 100, 24, 2, 0, false),
                    drive(2, 100, 24, 2, 0, false),
                    drive(3, 100, 24, 2, 0, false),
                    drive(4, 100, 24, 2, 0, false),
                    drive(5, 100, 24, 2, 0, false),
                    drive(10, 100, 2),
                    drive(11, 100, 2)};
        f.arrays = {{0, 100, {0, 1, 2}}, {1, 100, {3, 4, 5}}};
        f.vds = {{0, 5, 2, 3, 400, 0, {0, 1}}};
        f.spares = c.spares;
        RmCfg* cfg = config(f);
        // Not null, so the row with only global spares proves that the call itself writes null.
        SpareList* list = reinterpret_cast<SpareList*>(1);
        EXPECT_EQ(vd(cfg, 0)->getDedHspList(&list), 0);
        std::vector<U16> got;
        for (unsigned int i = 0; list != nullptr && i < list->getCount(); ++i) {
            PhysicalDevice* pd = nullptr;
            list->get(static_cast<unsigned char>(i))->getPd(&pd);
            U16 id = 0;
            pd->getDeviceId(&id);
            got.push_back(id);
        }
        EXPECT_EQ(got, c.expected);
        if (c.expected.empty()) {
            EXPECT_EQ(list, nullptr);
        } else {
            // Computed once and kept.
            SpareList* again = nullptr;
            vd(cfg, 0)->getDedHspList(&again);
            EXPECT_EQ(again, list);
        }
        RaidManager::resetForTest();
    }
}

// The recorded size is 500, but the new size comes from the drives: the smaller of 700 and 650.
TEST_F(SpaceMapTest, ResizeUsesTheSmallestPresentDrive) {
    Fixture f = arrayOf(2, 500, {{0, 1, 1, 2, 100, 0, {0}}});
    f.drives[0].size = 700;
    f.drives[1].size = 650;
    RmCfg* cfg = config(f);
    EXPECT_EQ(array(cfg, 0)->reSizeArray(), 0);
    // The fake records the requested size without applying it, so the test reads the request here.
    EXPECT_EQ(static_cast<FakeArrayData*>(array(cfg, 0)->getData())->resizedTo, 650u);
}

}  // namespace
