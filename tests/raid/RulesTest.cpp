/*
 * Checks the rules by which a RaidManager accepts or refuses a change: new arrays, new logical
 * drives, spares, copyback and mixed drive kinds. Most tests walk a table in which each row
 * changes a base fixture, builds a manager for controller 0 over it and compares the return code
 * and the output values. Outputs are usually preset to a value other than the expected one, so
 * that an answer that was not written is noticed. The manager is reset after each row, because the
 * next row uses the same controller with another fixture.
 */
#include "RaidTestSupport.h"

#include "Array.h"
#include "DiskGroup.h"
#include "OstError.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "Spare.h"
#include "SnapShotRaidManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Both helpers ignore the return code and go by the list pointer, which starts as null; a list
// that was not delivered gives null instead of a crash.
class RulesTest : public RaidTest {
protected:
    Array* firstArray(RaidManager* rm) {
        ReArrayList* arrays = nullptr;
        rm->getArrayList(&arrays);
        return arrays != nullptr ? arrays->get(0) : nullptr;
    }
    DiskGroup* firstDg(RaidManager* rm) {
        DgList* dgs = nullptr;
        rm->getDgList(&dgs);
        return dgs != nullptr ? dgs->get(0) : nullptr;
    }
};

// The third value tells whether a drive without protection information was met before the search
// ended. The search ends at the first configurable drive: with drive 3 unconfigurable and
// ineligible it goes on to drive 4 and reports true. If only drive 4 is ineligible, drive 3 ends
// the search first and the answer stays false.
TEST_F(RulesTest, NewArrayAllowedAnswers) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        int rc;
        bool allowed;
        bool nonPi;
    } cases[] = {
        {"configurable drive present", [](Fixture&) {}, 0, true, false},
        {"logical-drive limit reached", [](Fixture& f) { f.adapter.maxVds = 1; }, 26, false, false},
        {"no configurable drive",
         [](Fixture& f) {
             f.drives[3].configurable = false;
             f.drives[4].configurable = false;
         },
         11, false, false},
        {"drive without protection information before the first configurable one",
         [](Fixture& f) {
             f.drives[3].configurable = false;
             f.drives[3].piEligible = 0;
         },
         0, true, true},
        {"drive without protection information after it", [](Fixture& f) { f.drives[4].piEligible = 0; }, 0, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = smallConfig();
        c.change(f);
        RaidManager* rm = managerFor(0, f);
        // Starts as the opposite of the expected answer, so a call that forgets to write it fails
        // the row.
        bool allowed = !c.allowed;
        bool nonPi = !c.nonPi;
        EXPECT_EQ(rm->configAllowed(&allowed, &nonPi), c.rc);
        EXPECT_EQ(allowed, c.allowed);
        EXPECT_EQ(nonPi, c.nonPi);
        // This rule leaves the library error word alone.
        EXPECT_EQ(GET_OSTERROR(), 0u);
        RaidManager::resetForTest();
    }
}

// The refusals differ in what they leave behind. The adapter limit gives 26, writes false and sets
// an error word whose low byte 0x1A is the same 26. A rebuilding member gives 28 and writes
// nothing. A full array gives 3 and writes false, with no error word: 2000 blocks over two data
// drives fill all 1000 blocks of each member.
TEST_F(RulesTest, NewLogicalDriveOnDiskGroupAnswers) {
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        int rc;
        int allowed;  // -1: not written
        unsigned int errorWord;
    } cases[] = {
        {"free space left", [](Fixture&) {}, 0, 1, 0},
        {"adapter limit reached", [](Fixture& f) { f.adapter.maxVds = 1; }, 26, 0, 0x0201001A},
        {"a drive rebuilds", [](Fixture& f) { f.drives[1].state = 20; }, 28, -1, 0},
        // No free segment is no limit reached: not allowed, as an invalid
        // choice of drives.
        {"array full", [](Fixture& f) { f.vds[0].size = 2000; }, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = smallConfig();
        c.change(f);
        RaidManager* rm = managerFor(0, f);
        bool allowed = false;
        bool* out = &allowed;
        std::unique_ptr<bool> sentinel(new bool(true));
        // In the row where nothing may be written, the call gets a separate flag holding true, so
        // a false stored there would be seen.
        if (c.allowed < 0) out = sentinel.get();
        EXPECT_EQ(rm->configAllowedOnDg(firstDg(rm), out), c.rc);
        if (c.allowed >= 0)
            EXPECT_EQ(allowed, c.allowed == 1);
        else
            EXPECT_TRUE(*sentinel);
        EXPECT_EQ(GET_OSTERROR(), c.errorWord);
        RaidManager::resetForTest();
    }
}

TEST_F(RulesTest, ArrayLimitOfLogicalDrivesRecordsTheErrorWord) {
    Fixture f = smallConfig();
    RaidManager* rm = managerFor(0, f);
    // The limit has to be lowered after managerFor(), on the array data that the refresh created.
    // The adapter still allows 64 logical drives, so the one existing drive collides with the
    // limit of the array alone, and the outcome is the same code and error word as for the adapter
    // limit.
    static_cast<FakeArrayData*>(firstArray(rm)->getData())->maxVds = 1;
    bool allowed = true;
    EXPECT_EQ(rm->configAllowedOnDg(firstDg(rm), &allowed), 26);
    EXPECT_FALSE(allowed);
    EXPECT_EQ(GET_OSTERROR(), 0x0201001Au);
}

// Two RAID 1 arrays (0: drives 0,1; 1: drives 2,3) forming one disk group,
// and free drives 4-7.
Fixture spannedConfig() {
    Fixture f;
    for (U16 i = 0; i < 4; ++i) f.drives.push_back(drive(i, 1000, 24, 2, 0, false));
    for (U16 i = 4; i < 8; ++i) f.drives.push_back(drive(i, 1000));
    f.arrays = {{0, 1000, {0, 1}}, {1, 1000, {2, 3}}};
    // 800 blocks over two mirrored spans are 400 per span and so 400 on each drive. Each array
    // keeps 600 of its 1000 blocks free, and the free parts match, as a further logical drive
    // across both spans needs.
    f.vds = {{0, 1, 2, 2, 800, 0, {0, 1}}};
    return f;
}

// A second disk group like the first: arrays 2 (drives 8, 9) and 3
// (drives 10, 11) under logical drive 1.
void addSecondGroup(Fixture& f) {
    for (U16 i = 8; i < 12; ++i) f.drives.push_back(drive(i, 1000, 24, 2, 0, false));
    f.arrays.push_back({2, 1000, {8, 9}});
    f.arrays.push_back({3, 1000, {10, 11}});
    // Same shape as the first group, so in the rows that use it only the choice of arrays can make
    // the answer differ.
    f.vds.push_back({1, 1, 2, 2, 800, 0, {2, 3}});
}

// getDgFromPds() takes one drive list per span and has two good outcomes, both with code 0: only
// fresh drives give a null disk group, and lists that match all arrays of one group give that
// group. Among the refusals, 5 means that a list differs from its array, 10 that the arrays named
// are not exactly those of one group, 11 that no space is free and 12 that the free segments
// differ between arrays.
TEST_F(RulesTest, DiskGroupOfSpanLists) {
    struct Case {
        const char* name;
        std::vector<std::vector<U16>> spans;  // device ids per span; 999: a null span list
        std::function<void(Fixture&)> change;
        int rc;
        bool expectDg;
    } cases[] = {
        {"no span lists", {}, [](Fixture&) {}, 7, false},
        {"null span list", {{999}}, [](Fixture&) {}, 6, false},
        {"empty span list", {{}}, [](Fixture&) {}, 7, false},
        {"different span sizes", {{4, 5}, {6, 7, 0}}, [](Fixture&) {}, 3, false},
        {"fresh drives", {{4, 5}, {6, 7}}, [](Fixture&) {}, 0, false},
        {"fresh and configured mixed", {{4, 0}}, [](Fixture&) {}, 1, false},
        {"the existing disk group", {{0, 1}, {2, 3}}, [](Fixture&) {}, 0, true},
        {"a span list that differs from its array", {{0, 2}, {2, 3}}, [](Fixture&) {}, 5, false},
        {"fewer span lists than arrays", {{0, 1}}, [](Fixture&) {}, 10, false},
        {"no free space", {{0, 1}, {2, 3}}, [](Fixture& f) { f.vds[0].size = 4000; }, 11, false},
        {"a missing member of a degraded array is not matched",
         {{0, 1}, {2, 3}},
         [](Fixture& f) {
             // The second slot of array 0 is missing, yet the span list names drive 1 for it. With
             // the logical drive in state 2 that slot is left out of the comparison and the group
             // is still found.
             f.arrays[0].drives = {0, 0xFFFF};
             f.vds[0].state = 2;
         },
         0,
         true},
        {"a missing member of an optimal array is matched",
         {{0, 1}, {2, 3}},
         [](Fixture& f) {
             // The same missing slot, but the logical drive keeps its default state 3. Now the
             // slot is compared, drive 1 does not match it, and the answer is 5.
             f.arrays[0].drives = {0, 0xFFFF};
         },
         5,
         false},
        {"free segments differ", {{0, 1}, {2, 3}}, [](Fixture& f) { f.arrays[1].size = 1200; }, 12, false},
        {"one array named twice", {{2, 3}, {2, 3}}, [](Fixture&) {}, 10, false},
        {"span lists from two disk groups", {{0, 1}, {10, 11}}, addSecondGroup, 10, false},
        {"the second disk group", {{8, 9}, {10, 11}}, addSecondGroup, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = spannedConfig();
        c.change(f);
        RaidManager* rm = managerFor(0, f);
        PdListList spans(4);
        // Keeps the lists alive during the call, since spans is given only raw pointers.
        std::vector<std::unique_ptr<PdList>> owned;
        for (const auto& ids : c.spans) {
            // A lone 999 stands for a null entry, which is a different case from an empty list:
            // the first gives 6, the second 7.
            if (ids.size() == 1 && ids[0] == 999) {
                spans.add(nullptr);
                continue;
            }
            owned.emplace_back(new PdList(4));
            for (U16 id : ids) owned.back()->add(rm->getPd(id));
            spans.add(owned.back().get());
        }
        // An address that is never dereferenced. Null is a real answer for fresh drives, so it
        // could not serve as the mark for an output that was not written.
        DiskGroup* untouched = reinterpret_cast<DiskGroup*>(1);
        DiskGroup* dg = untouched;
        EXPECT_EQ(rm->getDgFromPds(&spans, &dg), c.rc);
        DgList* dgs = nullptr;
        rm->getDgList(&dgs);
        // The disk group of the span lists' arrays: the last one listed.
        DiskGroup* expected = dgs != nullptr ? dgs->get(static_cast<unsigned char>(dgs->getCount() - 1u)) : nullptr;
        if (c.rc == 0)
            EXPECT_EQ(dg, c.expectDg ? expected : nullptr);
        else
            EXPECT_EQ(dg, untouched);
        RaidManager::resetForTest();
    }
    RaidManager* rm = managerFor(0, spannedConfig());
    // The output pointer is null as well, so the missing list has to be detected before anything
    // is written.
    EXPECT_EQ(rm->getDgFromPds(nullptr, nullptr), 6);
}

// The call returns 0 in every row and the verdict is in valid. From an online drive (24) the
// target may be unconfigured (0) or a spare (2), and it must not be smaller: 900 against 1000
// fails, 1000 against 1000 passes. In the other direction the spare must also be no smaller than
// the online drive, and copyback must be allowed.
TEST_F(RulesTest, CopybackPairs) {
    struct Case {
        const char* name;
        U16 state1;
        U64 size1;
        U16 state2;
        U64 size2;
        bool spareIsGlobal;
        bool copyBackAllowed;
        bool valid;
    } cases[] = {
        {"online to smaller unconfigured good", 24, 1000, 0, 900, false, false, false},
        {"online to equal unconfigured good", 24, 1000, 0, 1000, false, false, true},
        {"online to a global spare", 24, 1000, 2, 1000, true, false, true},
        {"online to a spare dedicated to the array", 24, 1000, 2, 1000, false, false, true},
        {"online to an offline drive", 24, 1000, 1, 1000, false, false, false},
        {"spare back to the online drive, allowed", 2, 1000, 24, 1000, false, true, true},
        {"spare back to the online drive, not allowed", 2, 1000, 24, 1000, false, false, false},
        {"spare smaller than the online drive", 2, 900, 24, 1000, false, true, false},
        {"rebuilding source", 20, 1000, 0, 1000, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // pd1 is drive 0 (in array 0 with drive 1), pd2 is drive 2.
        f.drives = {drive(0, c.size1, c.state1, 2, 0, false), drive(1, 1000, 24, 2, 0, false),
                    drive(2, c.size2, c.state2)};
        f.arrays = {{0, 1000, {0, 1}}};
        f.vds = {{0, 1, 1, 2, 900, 0, {0}}};
        // Only pd2 gets a spare record. Where pd1 is the one in state 2, it is known as a spare by
        // its state alone and remains a member of array 0.
        if (c.state2 == 2) f.spares = {{2, c.spareIsGlobal ? std::vector<U16>{} : std::vector<U16>{0}}};
        RaidManager* rm = managerFor(0, f);
        PhysicalDevice* pd1 = rm->getPd(U16(0));
        PhysicalDevice* pd2 = rm->getPd(U16(2));
        // The permission is set on the second drive only, so the two rows that differ in it show
        // that the rule asks pd2 and not the spare.
        static_cast<FakePdData*>(pd2->getData())->copyBackAllowed = c.copyBackAllowed;
        bool valid = !c.valid;
        EXPECT_EQ(rm->isValidCpyBackPair(pd1, pd2, &valid), 0);
        EXPECT_EQ(valid, c.valid);
        RaidManager::resetForTest();
    }
}

// The two spare rules measure against different sizes. A dedicated spare must reach the smallest
// member, 1000 blocks, while a global one must reach the recorded array size, 1200. A drive of
// 1100 therefore passes the first and fails the second. RAID 0 refuses both whatever the size, as
// it has no redundancy to rebuild from.
TEST_F(RulesTest, HotSpareSuitability) {
    struct Case {
        const char* name;
        U8 prl;
        U64 spareSize;
        U8 spareIntf;
        bool dedicatedOk;
        bool globalOk;
    } cases[] = {
        // The array records 1200 blocks per drive; its smallest drive has 1000.
        {"large enough for both", 5, 1200, 2, true, true},
        {"only above the smallest drive", 5, 1100, 2, true, false},
        {"too small", 5, 900, 2, false, false},
        {"kind that cannot mix", 5, 1200, 3, false, false},
        {"array that cannot rebuild", 0, 1200, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.drives = {drive(0, 1000, 24, 2, 0, false), drive(1, 1300, 24, 2, 0, false), drive(2, 1300, 24, 2, 0, false),
                    drive(3, c.spareSize, 2, c.spareIntf)};
        f.arrays = {{0, 1200, {0, 1, 2}}};
        f.vds = {{0, c.prl, 1, 3, 100, 0, {0}}};
        f.spares = {{3, {}}};
        RaidManager* rm = managerFor(0, f);
        PhysicalDevice* pd = rm->getPd(U16(3));
        static_cast<FakePdData*>(pd->getData())->desc.configurable = true;
        bool ok = !c.dedicatedOk;
        EXPECT_EQ(rm->isPdConfigurableAsDedHSforArray(pd, firstArray(rm), &ok), 0);
        EXPECT_EQ(ok, c.dedicatedOk);
        SpareList* global = nullptr;
        // Has to stop the test on failure, because the list is dereferenced below.
        ASSERT_EQ(rm->getGhsList(&global), 0);
        ok = !c.globalOk;
        EXPECT_EQ(rm->isGlobalHSPusableForArray(global->get(0), firstArray(rm), &ok), 0);
        EXPECT_EQ(ok, c.globalOk);
        RaidManager::resetForTest();
    }
}

// The kind index combines medium and interface: SAS disk 0, SATA disk 1, SAS solid-state 2, SATA
// solid-state 3. Two drives of the same kind pair up with all mixing off. Different kinds depend
// on the adapter flags; two solid-state kinds, for example, are refused without mixSsd even when
// the other two flags are on.
TEST_F(RulesTest, DriveKindsAndPairs) {
    struct Case {
        const char* name;
        bool mixHddSsd, mixSsd, mixHdd;
        DriveDesc a, b;
        int kindA, kindB;
        bool pair;
    } cases[] = {
        {"sas and sata disks, no mixing", false, false, false, drive(1, 1, 0, 2, 0), drive(2, 1, 0, 3, 0), 0, 1, false},
        {"sas and sata disks, disk mixing", false, false, true, drive(1, 1, 0, 2, 0), drive(2, 1, 0, 3, 0), 0, 1, true},
        {"sas disk and sata ssd", true, false, true, drive(1, 1, 0, 2, 0), drive(2, 1, 0, 3, 1), 0, 3, true},
        {"sas and sata ssd, ssd mixing off", true, false, true, drive(1, 1, 0, 2, 1), drive(2, 1, 0, 3, 1), 2, 3,
         false},
        {"same kind", false, false, false, drive(1, 1, 0, 3, 1), drive(2, 1, 0, 3, 1), 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.drives = {c.a, c.b};
        f.adapter.mixHddSsd = c.mixHddSsd;
        f.adapter.mixSsd = c.mixSsd;
        f.adapter.mixHdd = c.mixHdd;
        // The cast is unchecked, so it relies on the manager really being a SnapShotRaidManager.
        SnapShotRaidManager* rm = static_cast<SnapShotRaidManager*>(managerFor(0, f));
        PhysicalDevice* a = rm->getPd(U16(1));
        PhysicalDevice* b = rm->getPd(U16(2));
        EXPECT_EQ(rm->GetTTableIndex(a), c.kindA);
        EXPECT_EQ(rm->GetTTableIndex(b), c.kindB);
        EXPECT_EQ(rm->IsValidPDPair(a, b), c.pair);
        PdList group(4);
        // With b as the only member, the answer for the list must equal the answer for the pair.
        group.add(b);
        EXPECT_EQ(rm->isPDCompatibleWithPDlist(a, &group), c.pair);
        // A missing member does not count.
        static_cast<FakePdData*>(b->getData())->desc.missing = true;
        EXPECT_TRUE(rm->isPDCompatibleWithPDlist(a, &group));
        // An empty list has nothing to conflict with, so any drive fits.
        PdList empty(4);
        EXPECT_TRUE(rm->isPDCompatibleWithPDlist(a, &empty));
        RaidManager::resetForTest();
    }
}

TEST_F(RulesTest, EachControllerKeepsItsOwnMixingRules) {
    Fixture strict;
    strict.drives = {drive(1, 1, 0, 2, 0), drive(2, 1, 0, 3, 0)};
    Fixture relaxed = strict;
    relaxed.adapter.mixHdd = true;
    RaidManager* first = managerFor(0, strict);
    RaidManager* second = managerFor(1, relaxed);
    // Asked only after the second manager exists. If both shared one table, the relaxed rules set
    // up last would make this pair valid.
    EXPECT_FALSE(first->IsValidPDPair(first->getPd(U16(1)), first->getPd(U16(2))));
    EXPECT_TRUE(second->IsValidPDPair(second->getPd(U16(1)), second->getPd(U16(2))));
}

}  // namespace
