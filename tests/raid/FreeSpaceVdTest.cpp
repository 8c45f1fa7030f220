/*
 * Tests requests for a further logical drive in the free space of an existing disk group. A
 * fixture describes arrays, drives and one logical drive; a manager is built from it, and the
 * request is created on the manager's first disk group. The level follows from that group, so the
 * caller picks a free segment, asks for the available or aligned size, and lets
 * configValidtoCommit judge the chosen size. Loops drop the request before they reset the manager,
 * because the request was made from a disk group the manager supplied.
 */
#include "RaidTestSupport.h"

#include "Array.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "RaidManager.h"
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "VirtualDisk.h"

#include <memory>
#include <vector>

namespace {

class FreeSpaceVdTest : public RaidTest {
protected:
    // Gives null when there is no manager, the list call fails or no list comes back, so the tests
    // assert on the result before using it.
    UnCfgdVdOnFreeSpOnPd* request(const Fixture& f) {
        RaidManager* rm = managerFor(0, f);
        DgList* dgs = nullptr;
        if (rm == nullptr || rm->getDgList(&dgs) != 0 || dgs == nullptr) return nullptr;
        return UnCfgdVdOnFreeSpOnPd::create(fakeController(0), dgs->get(0));
    }
};

// A disk group of `arrays` arrays of `drives` drives each, holding one
// logical drive of the given primary level over all of them.
Fixture group(unsigned int arrays, unsigned int drives, U8 prl, U64 arraySize, U64 vdSize, U64 vdStart = 0) {
    Fixture f;
    VdDesc vd{0, prl, U8(arrays), U8(drives), vdSize, vdStart, {}};
    // Device ids run on across arrays: with 2 arrays of 3 drives, array 0 gets 0 to 2 and array 1
    // gets 3 to 5.
    U16 id = 0;
    for (U16 a = 0; a < arrays; ++a) {
        ArrayDesc desc{a, arraySize, {}};
        for (unsigned int d = 0; d < drives; ++d) {
            f.drives.push_back(drive(id, arraySize, 24, 2, 0, false));
            desc.drives.push_back(id++);
        }
        f.arrays.push_back(desc);
        vd.arrays.push_back(a);
    }
    f.vds = {vd};
    return f;
}

TEST_F(FreeSpaceVdTest, LevelComesFromTheDiskGroup) {
    // A group with one array keeps its primary level; with two arrays 1, 5 and 6 become 32, 33 and
    // 34. Level 9 has no match, so the call fails and the level reads 255.
    const struct {
        U8 prl;
        unsigned int arrays;
        int rc;
        U8 level;
    } cases[] = {{0, 1, 0, 0},  {1, 1, 0, 1}, {1, 2, 0, 32}, {5, 1, 0, 5},
                 {5, 2, 0, 33}, {6, 1, 0, 6}, {6, 2, 0, 34}, {9, 1, -1, 255}};
    for (const auto& c : cases) {
        // The trace is the primary level times ten plus the arrays, so 52 marks RAID 5 over two
        // arrays.
        SCOPED_TRACE(int(c.prl) * 10 + int(c.arrays));
        std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(c.arrays, 4, c.prl, 1000000, 1000)));
        ASSERT_NE(r, nullptr);
        RaidLevelList* levels = nullptr;
        EXPECT_EQ(r->getConfigurableRaidLevelList(&levels), c.rc);
        U8 level = 0;
        r->getRaidLevel(&level);
        EXPECT_EQ(level, c.level);
        if (c.rc == 0) {
            ASSERT_NE(levels, nullptr);
            ASSERT_EQ(levels->getCount(), 1);
            EXPECT_EQ(levels->get(0), c.level);
        }
        delete levels;
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreeSpaceVdTest, Raid50FreeSegmentSizes) {
    // Two RAID 5 arrays of three drives have 2 × 2 = 4 data drives. The existing 2,000,000 blocks
    // therefore take 500,000 on each drive, and the segment starting at 1,000,000 lies clear of
    // them.
    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(2, 3, 5, 2000000, 2000000)));
    ASSERT_NE(r, nullptr);
    RaidLevelList* levels = nullptr;
    ASSERT_EQ(r->getConfigurableRaidLevelList(&levels), 0);
    delete levels;
    ArraySpaceInfo segment(1000000, 1000000, nullptr);
    U64 size = 0;
    EXPECT_EQ(r->getAvailableVdSize(&size), -1);  // no segment chosen yet
    ASSERT_EQ(r->setArrSpaceInfo(&segment), 0);
    ASSERT_EQ(r->getAvailableVdSize(&size), 0);
    // Strip code 7 means 2^7 = 128 blocks. 1,000,000 rounds down to 7,812 strips or 999,936 blocks
    // per drive, and four data drives give 3,999,744.
    EXPECT_EQ(size, 3999744u);

    // A whole stripe is 4 × 128 = 512 blocks, so 1,000,000 becomes 1,953 stripes or 999,936. A
    // request of 1,000 lies below the floor and is raised to 204,800, and an aligned size comes
    // back unchanged.
    const struct {
        U64 given;
        U64 aligned;
    } cases[] = {{1000000, 999936}, {1000, 204800}, {3999744, 3999744}};
    for (const auto& c : cases) {
        U64 aligned = 0;
        EXPECT_EQ(r->getValidVdSizeForGvnSize(&aligned, c.given), 0);
        EXPECT_EQ(aligned, c.aligned) << c.given;
    }

    bool valid = true;
    // The commit check refuses zero, a size that is not whole stripes, and one block over the
    // available 3,999,744. It does not round the size for the caller.
    r->setSize(0);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    r->setSize(1000000);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    EXPECT_FALSE(valid);
    r->setSize(999936);
    EXPECT_EQ(r->configValidtoCommit(&valid), 0);
    EXPECT_TRUE(valid);
    r->setSize(3999745);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);

    // A null segment is refused and the chosen one kept.
    EXPECT_EQ(r->setArrSpaceInfo(nullptr), -1);
    ArraySpaceInfo* chosen = nullptr;
    EXPECT_EQ(r->getArrSpaceInfo(&chosen), 0);
    EXPECT_EQ(chosen, &segment);
    EXPECT_EQ(r->getArrSpaceInfo(nullptr), -1);
}

TEST_F(FreeSpaceVdTest, SizesForEachRaidLevel) {
    // A free segment of 1,000,000 blocks per drive, strip code 7: each
    // drive gives 999,936 blocks. Whatever the level, a request of
    // 1,000,000 blocks aligns to 999,936 and one below the floor to 204,800.
    const struct {
        const char* name;
        U8 prl;
        unsigned int arrays, drives;
        // Data drives times 999,936: mirrors count half their drives, RAID 5 loses one drive per
        // array and RAID 6 two. RAID 60 over two arrays of four has 2 × (4 - 2) = 4 data drives,
        // hence 3,999,744.
        U64 available;
    } cases[] = {
        {"raid0", 0, 1, 2, 1999872},  {"raid1", 1, 1, 2, 999936},   {"raid5", 5, 1, 3, 1999872},
        {"raid6", 6, 1, 4, 1999872},  {"raid10", 1, 2, 2, 1999872}, {"raid50", 5, 2, 3, 3999744},
        {"raid60", 6, 2, 4, 3999744},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(c.arrays, c.drives, c.prl, 3000000, 1000)));
        ASSERT_NE(r, nullptr);
        RaidLevelList* levels = nullptr;
        ASSERT_EQ(r->getConfigurableRaidLevelList(&levels), 0);
        delete levels;
        ArraySpaceInfo segment(1000000, 1000000, nullptr);
        ASSERT_EQ(r->setArrSpaceInfo(&segment), 0);
        U64 size = 0;
        EXPECT_EQ(r->getAvailableVdSize(&size), 0);
        EXPECT_EQ(size, c.available);
        // Cleared so that the result of the previous call cannot satisfy the next check.
        size = 0;
        EXPECT_EQ(r->getValidVdSizeForGvnSize(&size, 1000000), 0);
        EXPECT_EQ(size, 999936u);
        size = 0;
        EXPECT_EQ(r->getValidVdSizeForGvnSize(&size, 1000), 0);
        EXPECT_EQ(size, 204800u);
        r->setSize(c.available);
        bool valid = false;
        EXPECT_EQ(r->configValidtoCommit(&valid), 0);
        EXPECT_TRUE(valid);
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreeSpaceVdTest, OneEIsNotSizedOnFreeSpace) {
    // RAID 1E is sized only on fresh drives: a free segment keeps the
    // group's own level.
    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(1, 3, 1, 3000000, 1000)));
    ASSERT_NE(r, nullptr);
    ArraySpaceInfo segment(1000000, 1000000, nullptr);
    ASSERT_EQ(r->setArrSpaceInfo(&segment), 0);
    // Overrides the level after the segment was accepted, so the refusals below come from the
    // sizing and commit calls, which also leave `size` at 7.
    r->setRaidLevel(35);
    U64 size = 7;
    EXPECT_EQ(r->getAvailableVdSize(&size), -1);
    EXPECT_EQ(r->getValidVdSizeForGvnSize(&size, 1000000), -1);
    EXPECT_EQ(size, 7u);
    r->setSize(999936);
    bool valid = true;
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    EXPECT_FALSE(valid);
}

TEST_F(FreeSpaceVdTest, SegmentsTooSmallForTheFloorAreLeftOut) {
    // RAID 5 on 3 drives at block 100,000 using 100,000 blocks per drive;
    // free: 100,000 blocks before it (200,000 usable) and 102,400 after it
    // (204,800 usable).
    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(1, 3, 5, 302400, 200000, 100000)));
    ASSERT_NE(r, nullptr);
    ArraySpaceInfoList* list = nullptr;
    ASSERT_EQ(r->getConfigurableFreeSpaceList(&list), 0);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 1);
    EXPECT_EQ(list->get(0)->getStartBlock(), 200000u);
    // Exactly 204,800 usable blocks is enough: 102,400 on each of two data drives meets the floor,
    // which is therefore inclusive.
    EXPECT_EQ(list->get(0)->getNumberOfBlocks(), 102400u);
    raidListDeleteAll(list);
    EXPECT_EQ(r->getConfigurableFreeSpaceList(nullptr), -1);
}

TEST_F(FreeSpaceVdTest, FullDiskGroupHasNoSegments) {
    // 2,000 blocks over two data drives use 1,000 per drive, which is the whole array. A lack of
    // free space is reported as 26 rather than -1, and the list stays null.
    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(request(group(1, 3, 5, 1000, 2000)));
    ASSERT_NE(r, nullptr);
    ArraySpaceInfoList* list = nullptr;
    EXPECT_EQ(r->getConfigurableFreeSpaceList(&list), 26);
    EXPECT_EQ(list, nullptr);
}

TEST_F(FreeSpaceVdTest, EncryptionTypeOfTheGroupIsTaken) {
    Fixture f = group(1, 3, 5, 1000000, 1000);
    RaidManager* rm = managerFor(0, f);
    VdList* vds = nullptr;
    ASSERT_EQ(rm->getVdList(&vds), 0);
    // Set before the request is created, so the value is in place whenever the request reads the
    // group's logical drive. This is why the test builds the manager itself instead of calling
    // request().
    static_cast<FakeVdData*>(vds->get(0)->getData())->encryption = 2;
    DgList* dgs = nullptr;
    rm->getDgList(&dgs);
    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(UnCfgdVdOnFreeSpOnPd::create(fakeController(0), dgs->get(0)));
    ASSERT_NE(r, nullptr);
    U8 type = 0;
    r->getEncryptionType(&type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(r->getDGFirstVD(nullptr), 0);
    EXPECT_EQ(UnCfgdVdOnFreeSpOnPd::create(fakeController(0), nullptr), nullptr);
    EXPECT_EQ(UnCfgdVdOnFreeSpOnPd::create(nullptr, dgs->get(0)), nullptr);
}

}  // namespace
