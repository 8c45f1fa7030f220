/*
 * Tests requests for a new logical drive on unused drives, where the caller chooses the level and
 * groups the drives into spans. The fixture builds a manager from described drives, creates a
 * request, sets its level and installs span lists that the fixture itself owns. The tests then ask
 * for sizes, validate the span lists, query which drives and levels fit, and check what may be
 * committed. The manager must exist before create is called, and loops release the request before
 * resetting the manager.
 */
#include "RaidTestSupport.h"

#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "UnCfgdVdOnFreshPd.h"

#include <memory>
#include <vector>

namespace {

class FreshPdVdTest : public RaidTest {
protected:
    // A request over the given free drives, with its span lists installed:
    // spans[i] lists the device ids of span i.
    UnCfgdVdOnFreshPd* request(const Fixture& f, U8 level, const std::vector<std::vector<U16>>& spans,
                               U8 pdPerSpan = 0) {
        // Kept so that tests can look up drives by device id for their own checks.
        rm_ = managerFor(0, f);
        UnCfgdVdOnFreshPd* r = UnCfgdVdOnFreshPd::create(fakeController(0));
        if (r == nullptr) return nullptr;
        r->setRaidLevel(level);
        PdList* configurable = nullptr;
        r->getConfigurablePdList(&configurable);
        // The outer list holds plain pointers to the lists in owned_, so the old outer list is
        // replaced before those are freed.
        spans_.reset(new PdListList(4));
        owned_.clear();
        for (const auto& ids : spans) {
            owned_.emplace_back(new PdList(4));
            for (U16 id : ids) owned_.back()->add(rm_->getPd(id));
            // The request gets a pointer only. The span lists stay with the fixture and have to
            // outlive the request, and a second call to this helper frees the lists of the first.
            spans_->add(owned_.back().get());
        }
        *r->getPdListList() = spans_.get();
        // Zero leaves the value unset, which some cases need. The call follows setRaidLevel
        // because the level can lower the number: 5 becomes 4 at level 32.
        if (pdPerSpan != 0) r->setPdPerSpan(pdPerSpan);
        return r;
    }
    static Fixture drives(const std::vector<U64>& sizes, U8 intf = 2) {
        Fixture f;
        // The position in `sizes` becomes the device id that the span lists refer to.
        for (size_t i = 0; i < sizes.size(); ++i) f.drives.push_back(drive(static_cast<U16>(i), sizes[i], 0, intf));
        return f;
    }
    RaidManager* rm_ = nullptr;
    std::unique_ptr<PdListList> spans_;
    std::vector<std::unique_ptr<PdList>> owned_;
};

const U64 kMillion = 1000000;

struct SizeCase {
    const char* name;
    U8 level;
    std::vector<std::vector<U16>> spans;
    U8 pdPerSpan;
    U64 available;
    // Return code expected from the aligned size call. Where it is -1, forMillion is 0 because the
    // output keeps its starting value.
    int givenRc;
    U64 forMillion;  // the aligned size for a request of 1,000,000 blocks
};

TEST_F(FreshPdVdTest, SizesForEachRaidLevel) {
    // With strip code 7 each drive gives 999,936 of its 1,000,000 blocks. RAID 1E stores two
    // copies across three drives, so it offers 3 × 999,936 / 2 = 1,499,904; for that level a
    // smaller request cannot be aligned and the call fails.
    const SizeCase cases[] = {
        {"raid0", 0, {{0, 1}}, 0, 1999872, 0, 999936},
        {"raid1", 1, {{0, 1}}, 0, 999936, 0, 999936},
        {"raid5", 5, {{0, 1, 2}}, 0, 1999872, 0, 999936},
        {"raid6", 6, {{0, 1, 2, 3}}, 0, 1999872, 0, 999936},
        {"raid10", 32, {{0, 1}, {2, 3}}, 2, 1999872, 0, 999936},
        {"raid50", 33, {{0, 1, 2}, {3, 4, 5}}, 3, 3999744, 0, 999936},
        {"raid60", 34, {{0, 1, 2, 3}, {4, 5, 6, 7}}, 4, 3999744, 0, 999936},
        {"raid1e", 35, {{0, 1, 2}}, 0, 1499904, -1, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight drives are enough for the widest case, RAID 60 with two spans of four; the other
        // cases leave some unused.
        std::unique_ptr<UnCfgdVdOnFreshPd> r(
            request(drives(std::vector<U64>(8, kMillion)), c.level, c.spans, c.pdPerSpan));
        ASSERT_NE(r, nullptr);
        U64 available = 0;
        EXPECT_EQ(r->getAvailableVdSize(&available), 0);
        EXPECT_EQ(available, c.available);
        U64 aligned = 0;
        EXPECT_EQ(r->getValidVdSizeForGvnSize(&aligned, kMillion), c.givenRc);
        EXPECT_EQ(aligned, c.forMillion);
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreshPdVdTest, Raid5OnUnequalDrives) {
    // The smallest drive sets the share of each one: 1,000,000 rounds down to 999,936, and two
    // data drives give 1,999,872. The extra blocks on the larger drives are not counted.
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives({1000000, 1100000, 1200000}), 5, {{0, 1, 2}}));
    ASSERT_NE(r, nullptr);
    U64 size = 0;
    ASSERT_EQ(r->getAvailableVdSize(&size), 0);
    EXPECT_EQ(size, 1999872u);

    // The user's size is aligned down to whole strips; only the aligned size
    // may be committed.
    r->setSize(1000000);
    // Aligning only reports a size. The request keeps the user's 1,000,000, so the commit check
    // below fails until the caller sets 999,936.
    U64 aligned = 0;
    ASSERT_EQ(r->getValidVdSizeForUsrGvnSize(&aligned), 0);
    EXPECT_EQ(aligned, 999936u);
    bool valid = true;
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    EXPECT_FALSE(valid);
    r->setSize(999936);
    EXPECT_EQ(r->configValidtoCommit(&valid), 0);
    EXPECT_TRUE(valid);
    r->setSize(1999872);
    EXPECT_EQ(r->configValidtoCommit(&valid), 0);
    EXPECT_TRUE(valid);
    // One block more than the drives can give, then no size at all; both are refused.
    r->setSize(1999873);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    r->setSize(0);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
}

TEST_F(FreshPdVdTest, SmallSizesAreRaisedToTheFloor) {
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives({kMillion, kMillion, kMillion}), 5, {{0, 1, 2}}));
    U64 size = 0;
    ASSERT_EQ(r->getValidVdSizeForGvnSize(&size, 1000), 0);
    // The floor of 204,800 is 800 whole stripes of 2 × 128 blocks, so it needs no further
    // rounding.
    EXPECT_EQ(size, 204800u);
}

TEST_F(FreshPdVdTest, HugeDrivesDoNotWrapToASmallSize) {
    // Just under 2^64, so the total over three RAID 0 drives does not fit in 64 bits. The size
    // call has to fail and leave the 7 in place instead of reporting a wrapped product.
    const U64 huge = 0xFFFFFFFFFFFFFF00ULL;
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives({huge, huge, huge}), 0, {{0, 1, 2}}));
    U64 size = 7;
    EXPECT_EQ(r->getAvailableVdSize(&size), -1);
    EXPECT_EQ(size, 7u);
    r->setSize(1000);
    bool valid = true;
    EXPECT_NE(r->configValidtoCommit(&valid), 0);
    EXPECT_FALSE(valid);
}

TEST_F(FreshPdVdTest, StripCodesTooLargeToShiftAreRefused) {
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives({kMillion, kMillion}), 0, {{0, 1}}));
    // Shifting a 64-bit value by 64 or more is undefined in C++, so these codes must be caught
    // before the shift. 63 is the largest that works, and its mask keeps just the top bit.
    for (U8 code : {U8(64), U8(200), U8(255)}) {
        r->setStrpSz(code);
        U64 mask = 5;
        EXPECT_EQ(r->getPdBlkSzMask(&mask), -1) << int(code);
        EXPECT_EQ(mask, 5u);
        U64 size = 5;
        EXPECT_EQ(r->getAvailableVdSize(&size), -1);
    }
    r->setStrpSz(63);
    U64 mask = 0;
    EXPECT_EQ(r->getPdBlkSzMask(&mask), 0);
    EXPECT_EQ(mask, 0x8000000000000000ULL);
}

TEST_F(FreshPdVdTest, SpanListValidation) {
    // The return code and the verdict are separate. RAID 10 with no drives per span set returns 0
    // yet is not valid, while the -1 cases break a rule, such as exactly two drives for RAID 1 or
    // a single span for RAID 5.
    const struct {
        const char* name;
        U8 level;
        std::vector<std::vector<U16>> spans;
        U8 pdPerSpan;
        int rc;
        bool valid;
    } cases[] = {
        {"raid1 of three drives", 1, {{0, 1, 2}}, 0, -1, false},
        {"raid1 of two drives", 1, {{0, 1}}, 0, 0, true},
        {"raid10 without drives per span", 32, {{0, 1}, {2, 3}}, 0, 0, false},
        {"raid10 span of the wrong size", 32, {{0, 1}, {2, 3}}, 4, -1, false},
        {"raid10 with one span", 32, {{0, 1}}, 2, -1, false},
        {"raid5 of two drives", 5, {{0, 1}}, 0, -1, false},
        {"raid5 with two spans", 5, {{0, 1, 2}, {3, 4, 5}}, 0, -1, false},
        {"no span list", 5, {}, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<UnCfgdVdOnFreshPd> r(
            request(drives(std::vector<U64>(6, kMillion)), c.level, c.spans, c.pdPerSpan));
        // Starts as the opposite of the expected answer, so the call has to write it.
        bool valid = !c.valid;
        EXPECT_EQ(r->validatePdLst(&valid), c.rc);
        EXPECT_EQ(valid, c.valid);
        // For a request that is merely incomplete the size call also returns 0 but writes nothing,
        // so a 0 alone does not prove that a size was delivered.
        if (c.rc == 0 && !c.valid) {
            U64 size = 42;
            EXPECT_EQ(r->getAvailableVdSize(&size), 0);
            EXPECT_EQ(size, 42u);
        }
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreshPdVdTest, RequestFields) {
    // Level 255 means not set and there are no spans, so the values read first are those the
    // request was created with.
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives({kMillion, kMillion}), 255, {}));
    ASSERT_NE(r, nullptr);
    // Defaults come from the adapter.
    U8 value = 0;
    r->getStrpSz(&value);
    EXPECT_EQ(value, 7);
    r->getDcPolicy(&value);
    EXPECT_EQ(value, 3);
    r->getRdPolicy(&value);
    EXPECT_EQ(value, 2);

    r->setPdPerSpan(5);
    U8 perSpan = 0;
    r->getPdPerSpan(&perSpan);
    EXPECT_EQ(perSpan, 5);
    // RAID 10 spans are mirrors and need an even number of drives, so 5 is lowered to 4. With no
    // level set, the 5 above was kept as given.
    r->setRaidLevel(32);
    r->setPdPerSpan(5);
    r->getPdPerSpan(&perSpan);
    EXPECT_EQ(perSpan, 4);

    // Fifteen characters are accepted and sixteen are not. The longer name is refused whole rather
    // than cut, and the stored one stays.
    EXPECT_EQ(r->setName("0123456789abcde"), 0);
    EXPECT_EQ(r->setName("0123456789abcdef"), -1);
    char* name = nullptr;
    r->getName(&name);
    EXPECT_STREQ(name, "0123456789abcde");
    EXPECT_EQ(r->setVdId(nullptr), -1);
}

TEST_F(FreshPdVdTest, HarbelEditionCreatesWriteThrough) {
    for (int oem : {0, 2}) {
        Fixture f = drives({kMillion, kMillion});
        f.adapter.oem = oem;
        std::unique_ptr<UnCfgdVdOnFreshPd> r(request(f, 5, {}));
        // An `oem` of 2 changes the default write policy from 1 to 0. The starting 9 is neither,
        // so it shows whether the getter wrote.
        U8 wr = 9;
        r->getWrPolicy(&wr);
        EXPECT_EQ(wr, oem == 2 ? 0 : 1) << oem;
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreshPdVdTest, RaidLevelsOfferedForTheUsableDrives) {
    // 2 SAS and 3 SATA rotating drives, disk mixing not allowed: 3 usable.
    Fixture f;
    f.drives = {drive(0, kMillion, 0, 2), drive(1, kMillion, 0, 2), drive(2, kMillion, 0, 3), drive(3, kMillion, 0, 3),
                drive(4, kMillion, 0, 3)};
    f.adapter.levels = {0, 1, 5, 6};
    // Smallest and largest number of drives per span for each level. RAID 6 needs four drives and
    // only three can be used together, so it drops out of the offered list.
    f.adapter.pdPerSpan = {{0, {1, 32}}, {1, {2, 32}}, {5, {3, 32}}, {6, {4, 32}}};
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(f, 255, {}));
    RaidLevelList* levels = nullptr;
    ASSERT_EQ(r->getConfigurableRaidLevelList(&levels), 0);
    std::vector<U8> got;
    for (unsigned int i = 0; i < levels->getCount(); ++i) got.push_back(levels->get(static_cast<unsigned char>(i)));
    delete levels;
    EXPECT_EQ(got, (std::vector<U8>{0, 1, 5}));

    // A SAS drive cannot make a RAID 5 with the one other SAS drive.
    r->setRaidLevel(5);
    // The U16 cast selects the lookup by device id; a bare 0 could also convert to a null pointer
    // for the overload that takes an enclosure and slot address.
    EXPECT_FALSE(r->isPdValid(rm_->getPd(U16(0))));
    EXPECT_TRUE(r->isPdValid(rm_->getPd(U16(2))));
    PdList* sata = nullptr;
    EXPECT_EQ(r->getSataPdList(&sata), 0);
    ASSERT_NE(sata, nullptr);
    EXPECT_EQ(sata->getCount(), 3);
    delete sata;
}

TEST_F(FreshPdVdTest, DrivesThatMayJoinTheSpanBeingBuilt) {
    // Drive 4 has a different interface from drives 0 to 3. With two drives per span {0, 1} is
    // full, so drive 2 would open a second span, which a maxSpans of 8 permits and 1 does not.
    const struct {
        const char* name;
        U8 level;
        std::vector<std::vector<U16>> spans;
        U8 pdPerSpan;
        U8 maxSpans;
        U16 candidate;
        bool expected;
    } cases[] = {
        {"first drive of the first span", 5, {}, 0, 8, 0, true},
        {"same kind, room in the span", 5, {{0, 1}}, 0, 8, 2, true},
        {"other kind", 5, {{0, 1}}, 0, 8, 4, false},
        {"span full, another span allowed", 32, {{0, 1}}, 2, 8, 2, true},
        {"span full, no further span", 32, {{0, 1}}, 2, 1, 2, false},
        {"level not set", 255, {}, 0, 8, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f = drives({kMillion, kMillion, kMillion, kMillion});
        f.drives.push_back(drive(4, kMillion, 0, 3));
        f.adapter.maxSpans = c.maxSpans;
        std::unique_ptr<UnCfgdVdOnFreshPd> r(request(f, c.level, c.spans, c.pdPerSpan));
        EXPECT_EQ(r->isPdValidToAddToTheList(rm_->getPd(c.candidate)), c.expected);
        EXPECT_FALSE(r->isPdValidToAddToTheList(nullptr));
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreshPdVdTest, LargestDrivesPerSpan) {
    // Out of five free drives a mirror takes an even number, so 4. RAID 10 needs at least two
    // spans, so 5 / 2 leaves 2 for each, and RAID 5 and 6 can use all five.
    const struct {
        U8 level;
        U8 expected;
    } cases[] = {{1, 4}, {5, 5}, {32, 2}, {6, 5}};
    for (const auto& c : cases) {
        std::unique_ptr<UnCfgdVdOnFreshPd> r(request(drives(std::vector<U64>(5, kMillion)), c.level, {}));
        U8 n = 0;
        EXPECT_EQ(r->getMaxPossiblePdPerSpan(&n), 0);
        EXPECT_EQ(n, c.expected) << int(c.level);
        r.reset();
        RaidManager::resetForTest();
    }
}

TEST_F(FreshPdVdTest, NoRequestWithoutManagerOrWithSlicingAndSecondaryLevel03) {
    // No manager was set up for controller 3, so create has nothing to work from.
    EXPECT_EQ(UnCfgdVdOnFreshPd::create(fakeController(3)), nullptr);
    Fixture f = drives({kMillion, kMillion});
    f.adapter.srl03 = true;
    f.adapter.slicing = true;
    // The result is not needed here; the call puts the manager in place, so the refusal below
    // comes from the two adapter flags and not from a missing manager.
    managerFor(0, f);
    EXPECT_EQ(UnCfgdVdOnFreshPd::create(fakeController(0)), nullptr);
}

TEST_F(FreshPdVdTest, SpannedRequestNeedsSlicingOrTheFullSize) {
    Fixture f = drives(std::vector<U64>(4, kMillion));
    f.adapter.slicing = false;
    std::unique_ptr<UnCfgdVdOnFreshPd> r(request(f, 32, {{0, 1}, {2, 3}}, 2));
    ASSERT_NE(r, nullptr);
    bool valid = true;
    // 999,936 is aligned and fits, but without slicing this spanned request must take the full 2 ×
    // 999,936 = 1,999,872 blocks.
    r->setSize(999936);
    EXPECT_EQ(r->configValidtoCommit(&valid), -1);
    EXPECT_FALSE(valid);
    r->setSize(1999872);
    EXPECT_EQ(r->configValidtoCommit(&valid), 0);
    EXPECT_TRUE(valid);
}

}  // namespace
