// New logical drives written to the simulated controller through the RAID
// manager: on fresh drives and in free space, from add requests, with the
// sizes and records the firmware receives, and the refusals of the
// simulated firmware.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Adapter.h"
#include "ArraySpaceInfo.h"
#include "CfgwFixtures.h"
#include "CliHarness.h"
#include "DiskGroup.h"
#include "EnclSlotId.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmDataTdx.h"
#include "TdxData.h"
#include "TdxDcmd.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "UnCfgdVdOnFreshPd.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CONFIG_DATA.h"
#include "_VD_ADD.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Spans = std::vector<std::vector<U16>>;

// Switches on the command journal, which the tests read back to count the add commands and check
// their lengths. It works on a copy, so the caller's state is unchanged.
nlohmann::json journalled(nlohmann::json state) {
    state["journal"] = true;
    return state;
}

// The logical-drive record with that target id in a configuration read.
const _CV_LD_CONFIG* ldRecord(const Bytes& bytes, U8 targetId, Bytes& room) {
    // The returned record points into `room`, not into `bytes`: callers may pass a temporary for
    // `bytes`, but must keep `room` alive and unchanged while they use the record. The padding
    // gives the structure its minimum length even when the read was shorter.
    room.assign(std::max<std::size_t>(bytes.size(), _CV_CONFIG_DATA::kMinLength), 0);
    std::memcpy(room.data(), bytes.data(), bytes.size());
    const _CV_CONFIG_DATA* cfg = reinterpret_cast<const _CV_CONFIG_DATA*>(room.data());
    for (std::uint32_t i = 0; i < cfg->logDrvCount; ++i) {
        if (cfg->ldAt(i)->properties.ldRef.targetId == targetId) {
            return cfg->ldAt(i);
        }
    }
    return nullptr;
}

// A fresh-drive request with its span lists installed (owned here).
class FreshRequest {
public:
    // Builds one drive list per span and hooks the list of lists into the request. The request
    // gets plain pointers only, so this object has to outlive every use of it.
    FreshRequest(RaidManager* manager, Controller* controller, U8 level, const Spans& spans) {
        request_.reset(UnCfgdVdOnFreshPd::create(controller));
        // A constructor cannot use ASSERT, so the failure is recorded and the object is left
        // without a request.
        if (request_ == nullptr) {
            ADD_FAILURE() << "no request";
            return;
        }
        request_->setRaidLevel(level);
        lists_.reset(new PdListList(4));
        for (const auto& ids : spans) {
            owned_.emplace_back(new PdList(4));
            for (U16 id : ids) owned_.back()->add(manager->getPd(id));
            lists_->add(owned_.back().get());
        }
        *request_->getPdListList() = lists_.get();
        // The drives per span come from the first span, so all spans of a case must have the same
        // number of drives. With a single span the value is not set.
        if (spans.size() > 1) {
            request_->setPdPerSpan(static_cast<U8>(spans[0].size()));
        }
    }
    // The id that a commit leaves in the request is freed here; without a commit's id the pointer
    // is null and the delete does nothing. The list pointer is cleared because members are
    // destroyed from the last to the first: the lists are gone before the request, which must not
    // be left pointing at them.
    ~FreshRequest() {
        if (request_ != nullptr) {
            VdId* id = nullptr;
            request_->getVdId(&id);
            delete id;
            *request_->getPdListList() = nullptr;
        }
    }
    UnCfgdVdOnFreshPd& operator*() { return *request_; }
    UnCfgdVdOnFreshPd* operator->() { return request_.get(); }
    // Asks for the largest size the drives allow.
    bool takeLargestSize() {
        // The size is set only if the query succeeded, so a failed query does not go on with 0.
        U64 available = 0;
        return request_->getAvailableVdSize(&available) == 0 && request_->setSize(available) == 0;
    }
    // Meaningful after a commit. 0xEE means there is no id of the expected class; it differs from
    // the ids the tests expect, which are 0 and 2.
    U8 newTargetId() {
        VdId* id = nullptr;
        request_->getVdId(&id);
        VdIdTdx* tdx = dynamic_cast<VdIdTdx*>(id);
        return tdx != nullptr ? static_cast<U8>(tdx->getTargetId()) : 0xEE;
    }

private:
    std::unique_ptr<UnCfgdVdOnFreshPd> request_;
    std::unique_ptr<PdListList> lists_;
    std::vector<std::unique_ptr<PdList>> owned_;
};

// The usable size of one drive, from which the tests derive their expected block counts. A failed
// read is recorded and gives 0.
U64 coercedOf(RaidManager* manager, U16 deviceId) {
    U64 size = 0;
    EXPECT_EQ(manager->getPd(deviceId)->getCoercedSize(&size), 0);
    return size;
}

TEST(ConfigWrite, EachLevelOnFreshDrives) {
    // Sizes are in units of the drives' coerced size C (all drives equal,
    // already whole strips); `fraction` of the largest size is requested.
    struct Case {
        const char* what;
        U8 level;
        Spans spans;
        // For a slice the size is shared out over spans and data drives: the RAID 60 slice asks
        // for 2C, which is C for each of two spans and C / 2 on each drive, as two of the four
        // drives in a span hold data.
        U64 sizeInC;  // requested size / C (0: the largest size)
        // The level the record must carry, which need not be the requested code: 0x20 is written
        // as level 1 with two spans, and level 1 on four drives as 0x11.
        U8 prl, rlq;
        // Doubled so that a slice of half a drive is still a whole number: C / 2 blocks are
        // written as 1, and the whole drive as 2.
        U64 numBlocksTimes2InC;  // 2 * numBlocks / C of every span
    } cases[] = {
        {"RAID 0 on 2 drives", 0, {{20, 21}}, 0, 0, 0, 2},
        {"RAID 1 on 2 drives", 1, {{20, 21}}, 0, 1, 0, 2},
        {"RAID 1 on 4 drives", 1, {{20, 21, 22, 23}}, 2, 0x11, 0, 2},
        {"RAID 5 on 3 drives", 5, {{20, 21, 22}}, 0, 5, 3, 2},
        {"RAID 6 on 4 drives", 6, {{20, 21, 22, 23}}, 0, 6, 3, 2},
        {"RAID 0 slice on 2 drives", 0, {{20, 21}}, 1, 0, 0, 1},
        {"RAID 10 on two spans of 2", 0x20, {{20, 21}, {22, 23}}, 0, 1, 0, 2},
        {"RAID 10 slice on two spans of 2", 0x20, {{20, 21}, {22, 23}}, 1, 1, 0, 1},
        {"RAID 50 on two spans of 3", 0x21, {{20, 21, 22}, {23, 24, 25}}, 0, 5, 3, 2},
        {"RAID 60 on two spans of 4", 0x22, {{20, 21, 22, 23}, {24, 25, 26, 27}}, 0, 6, 3, 2},
        {"RAID 60 slice on two spans of 4", 0x22, {{20, 21, 22, 23}, {24, 25, 26, 27}}, 2, 6, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a machine of its own, because the checks expect target id 0 and array
        // references counted from 0.
        clitest::CliRun run;
        run.writeState(journalled(CfgwFixtures::blank().json()));
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        const U64 C = coercedOf(manager, 20);
        FreshRequest r(manager, sim.controller(0), c.level, c.spans);
        U64 available = 0;
        ASSERT_EQ(r->getAvailableVdSize(&available), 0);
        const U64 size = c.sizeInC == 0 ? available : c.sizeInC * C;
        ASSERT_EQ(r->setSize(size), 0);
        ASSERT_EQ(r->setName("Fresh"), 0);
        ASSERT_EQ(manager->commitConfig(*r), 0);
        EXPECT_EQ(r.newTargetId(), 0);

        const Bytes cfg = CfgwFixtures::readConfig(sim.controller(0));
        Bytes room;
        const _CV_LD_CONFIG* ld = ldRecord(cfg, 0, room);
        ASSERT_NE(ld, nullptr);
        EXPECT_STREQ(ld->properties.name, "Fresh");
        EXPECT_EQ(ld->params.PRL, c.prl);
        EXPECT_EQ(ld->params.RLQ, c.rlq);
        EXPECT_EQ(ld->params.spanDepth, c.spans.size());
        EXPECT_EQ(ld->params.numDrives, c.spans[0].size());
        // Each span has a new array of its own, numbered in the order of the span lists and used
        // from its first block.
        for (unsigned s = 0; s < c.spans.size(); ++s) {
            EXPECT_EQ(ld->span[s].arrayRef, s);
            EXPECT_EQ(ld->span[s].startBlock, 0u);
            EXPECT_EQ(ld->span[s].numBlocks * 2, c.numBlocksTimes2InC * C) << "span " << s;
        }
        // The logical drive holds what was asked for.
        _CV_LD_LIST* list = nullptr;
        // The manager read the controller before the commit, so the data is initialized again
        // before the list is taken; the list has to show the new logical drive.
        ASSERT_EQ(TdxData::getInstance(sim.controller(0))->initialize(), 0);
        ASSERT_EQ(TdxData::getInstance(sim.controller(0))->getCvLdList(&list), 0);
        ASSERT_EQ(list->ldCount, 1u);
        EXPECT_EQ(list->ldList[0].size, size);
        // Comparing the whole vector proves that exactly one add command was sent, sized for one
        // array per span and one logical drive.
        EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgAdd), (std::vector<std::uint32_t>{_CV_CONFIG_DATA::packedLength(
                                                                static_cast<std::uint32_t>(c.spans.size()), 1, 0)}));
    }
}

// The machine already uses target ids 0 and 1 and array references 0 and 1, so both the new
// logical drive and its array must get 2. Drives 26 and 27 are the two that are still free.
TEST(ConfigWrite, NewArraysFollowTheExistingOnesAndTargetIdsSkipUsedOnes) {
    clitest::CliRun run;
    run.writeState(CfgwFixtures::configured().json());
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    FreshRequest r(manager, sim.controller(0), 1, {{26, 27}});
    ASSERT_TRUE(r.takeLargestSize());
    ASSERT_EQ(manager->commitConfig(*r), 0);
    EXPECT_EQ(r.newTargetId(), 2);
    Bytes room;
    const _CV_LD_CONFIG* ld = ldRecord(CfgwFixtures::readConfig(sim.controller(0)), 2, room);
    ASSERT_NE(ld, nullptr);
    EXPECT_EQ(ld->span[0].arrayRef, 2);  // arrays 0 and 1 were there
}

TEST(ConfigWrite, AllTargetIdsUsedWritesNothing) {
    clitest::CliRun run;
    nlohmann::json s = CfgwFixtures::configured().json();
    // The limit equals the two logical drives already there, so no target id is left for a third.
    s["controllers"][0]["ctrlInfo"] = {{"maxLDs", 2}};
    run.writeState(journalled(s));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    FreshRequest r(manager, sim.controller(0), 1, {{26, 27}});
    // The size is still accepted, which shows that the refusal below comes from the commit and not
    // from a lack of space.
    ASSERT_TRUE(r.takeLargestSize());
    EXPECT_EQ(manager->commitConfig(*r), -1);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgAdd), 0);
}

// Asks for the byte directly, without writing a logical drive. Compared with the first row, the
// fourth loses 0x04 through read policy 2 and gains 0x10 through the bad-battery setting. Without
// cache memory the write, I/O and battery settings add nothing and only the 0x04 of the read
// policy remains. Policies of 7 set no bit.
TEST(ConfigWrite, CachePolicyByte) {
    // read, write, I/O, bad-battery policies -> the byte, with and without
    // cache memory on the controller.
    struct Case {
        U8 rd, wr, io, bbu;
        bool memory;
        U8 byte;
    } cases[] = {
        {0, 0, 0, 0, true, 0x04 | 0x01 | 0x20 | 0x40}, {1, 1, 1, 0, true, 0x04 | 0x08}, {2, 3, 1, 0, true, 0x01 | 0x10},
        {2, 0, 0, 1, true, 0x01 | 0x20 | 0x40 | 0x10}, {0, 0, 0, 1, false, 0x04},       {7, 7, 7, 7, true, 0x00},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        nlohmann::json s = CfgwFixtures::blank().json();
        // The `memory` column of a case becomes bit 0x10 of hwPresent.
        s["controllers"][0]["ctrlInfo"] = {{"hwPresent", c.memory ? 0x10 : 0x00}};
        run.writeState(s);
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        FreshRequest r(manager, sim.controller(0), 1, {{20, 21}});
        r->setRdPolicy(c.rd);
        r->setWrPolicy(c.wr);
        r->setCachePolicy(c.io);
        r->setWriteCacheBadBBU(c.bbu);
        RmDataTdx data(sim.controller(0));
        // Differs from every expected byte, so a call that leaves it untouched fails even in the
        // row that expects 0.
        U8 byte = 0xEE;
        EXPECT_EQ(data.getCachePolicy(*r, &byte), 0);
        EXPECT_EQ(byte, c.byte) << int(c.rd) << int(c.wr) << int(c.io) << int(c.bbu) << c.memory;
    }
}

// Each level in the free space behind a logical drive of the same level: a
// single array for the plain levels, two arrays for the spanned ones. The
// new logical drive lies on the group's arrays from the free segment's
// start, with the blocks per drive of its level.
TEST(ConfigWrite, EachLevelInFreeSpace) {
    struct Case {
        const char* what;
        U8 code;  // the request's level code
        U8 prl, rlq;
        unsigned drives;  // per array
        unsigned arrays;
        // Divides a span's share of the size into blocks per drive: 1 for mirrors, and the drives
        // less one or two for parity levels, so RAID 6 on four drives has 2.
        unsigned dataDrives;  // of each span's drives, those holding data
    } cases[] = {
        {"RAID 0", 0, 0, 0, 2, 1, 2},
        // A mirror: the size * 2 / 2 on each drive.
        {"RAID 1", 1, 1, 0, 2, 1, 1},
        {"RAID 5", 5, 5, 3, 3, 1, 2},
        {"RAID 6", 6, 6, 3, 4, 1, 2},
        {"RAID 10", 0x20, 1, 0, 2, 2, 1},
        {"RAID 50", 0x21, 5, 3, 3, 2, 2},
        {"RAID 60", 0x22, 6, 3, 4, 2, 2},
    };
    // Blocks the first logical drive takes on every member; the free segment, and with it the new
    // logical drive, must start right here.
    const U64 used = 100000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clitest::StateBuilder b = CfgwFixtures::blank();
        nlohmann::json spans = nlohmann::json::array();
        std::vector<U16> members;
        for (unsigned a = 0; a < c.arrays; ++a) {
            std::vector<U16> ids;
            // Arrays take consecutive drives: with two arrays of three, array 0 gets 20 to 22 and
            // array 1 gets 23 to 25.
            for (unsigned d = 0; d < c.drives; ++d) ids.push_back(static_cast<U16>(20 + a * c.drives + d));
            b.array(static_cast<U16>(a), ids);
            members.insert(members.end(), ids.begin(), ids.end());
            spans.push_back({{"array", a}, {"startBlock", 0}, {"numBlocks", used}});
        }
        b.logicalDrive(0, c.prl, 0, "First", {{"rlq", c.rlq}, {"spans", spans}});
        nlohmann::json s = b.json();
        // The blank machine has every drive unconfigured, so the members are set online to agree
        // with the arrays just added; the other drives stay free.
        for (auto& d : s["controllers"][0]["drives"])
            if (std::find(members.begin(), members.end(), d["deviceId"].get<U16>()) != members.end())
                d["state"] = "online";
        clitest::CliRun run;
        run.writeState(journalled(s));
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        DgList* groups = nullptr;
        ASSERT_EQ(manager->getDgList(&groups), 0);
        ASSERT_NE(groups, nullptr);
        // Two arrays that are spanned by one logical drive count as a single group.
        ASSERT_EQ(groups->getCount(), 1u);
        std::unique_ptr<UnCfgdVdOnFreeSpOnPd> r(UnCfgdVdOnFreeSpOnPd::create(sim.controller(0), groups->get(0)));
        ASSERT_NE(r, nullptr);
        r->setRaidLevel(c.code);
        ArraySpaceInfoList* segments = nullptr;
        ASSERT_EQ(r->getConfigurableFreeSpaceList(&segments), 0);
        ASSERT_NE(segments, nullptr);
        ASSERT_GE(segments->getCount(), 1u);
        EXPECT_EQ(segments->get(0)->getStartBlock(), used);
        // The request is given a segment of the list, so the list is kept until the commit and the
        // checks are over.
        r->setArrSpaceInfo(segments->get(0));
        U64 aligned = 0;
        // The request rounds the wanted size to one it can write; the checks use the rounded
        // value, not 60000000.
        ASSERT_EQ(r->getValidVdSizeForGvnSize(&aligned, 60000000), 0);
        r->setSize(aligned);
        r->setName("Rest");
        ASSERT_EQ(manager->commitConfig(*r), 0);

        Bytes room;
        const _CV_LD_CONFIG* ld = ldRecord(CfgwFixtures::readConfig(sim.controller(0)), 1, room);
        ASSERT_NE(ld, nullptr);
        EXPECT_STREQ(ld->properties.name, "Rest");
        EXPECT_EQ(ld->params.PRL, c.prl);
        EXPECT_EQ(ld->params.RLQ, c.rlq);
        EXPECT_EQ(ld->params.numDrives, c.drives);
        EXPECT_EQ(ld->params.spanDepth, c.arrays);
        // The size is split over the arrays first, then over the data drives of each: on RAID 50
        // an aligned size of 6144 would be 6144 / 2 / 2 = 1536 blocks per drive.
        const U64 perDrive = aligned / c.arrays / c.dataDrives;
        for (unsigned sp = 0; sp < c.arrays; ++sp) {
            EXPECT_EQ(ld->span[sp].arrayRef, sp);
            EXPECT_EQ(ld->span[sp].startBlock, used);
            EXPECT_EQ(ld->span[sp].numBlocks, perDrive) << "span " << sp;
        }
        EXPECT_EQ(reinterpret_cast<const _CV_CONFIG_DATA*>(room.data())->arrayCount, c.arrays) << "no new array";
        // The command carries records for the group's arrays although the controller already has
        // them, so its length grows with the number of arrays.
        EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgAdd),
                  (std::vector<std::uint32_t>{_CV_CONFIG_DATA::packedLength(c.arrays, 1, 0)}));
        // The new id, the segments and their list belong to the caller; the segments are freed one
        // by one before the list.
        VdId* id = nullptr;
        r->getVdId(&id);
        delete id;
        for (unsigned i = 0; i < segments->getCount(); ++i) delete segments->get(static_cast<unsigned char>(i));
        delete segments;
    }
}

// An add request over drives named by enclosure and slot.
struct AddRequest {
    // Zeroing the request gives a start block of 0 and a null id pointer. `ids` owns the slot
    // entries while `list` only points to them, and the request in turn points to `list`, so all
    // three have to live as long as the request is in use.
    explicit AddRequest(U8 prl, U64 vdSize, std::vector<U8> slots) : list(4) {
        std::memset(&add, 0, sizeof add);
        add.PRL = prl;
        add.stripeSize = 7;
        add.vdSize = vdSize;
        add.readPolicy = 2;
        add.writePolicy = 1;
        add.cachePolicy = 1;
        for (U8 s : slots) {
            ids.emplace_back(new EnclSlotId(CfgwFixtures::kEncl, s));
            list.add(ids.back().get());
        }
        add.esIdListPtr = &list;
    }
    // A successful addVd() leaves a new id here for the caller to free; otherwise the pointer is
    // still null from the constructor.
    ~AddRequest() { delete add.vdIdPtr; }
    _VD_ADD add;
    EnclSlotIdList list;
    std::vector<std::unique_ptr<EnclSlotId>> ids;
};

TEST(ConfigWrite, AddRequestByEnclosureAndSlot) {
    clitest::CliRun run;
    run.writeState(journalled(CfgwFixtures::configured().json()));
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    // Slots 6 and 7 hold the unconfigured drives 26 and 27.
    AddRequest r(1, 2000, {6, 7});
    ASSERT_EQ(manager->addVd(&r.add), 0);
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(r.add.vdIdPtr);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->getTargetId(), 2);
    Bytes room;
    const Bytes cfg = CfgwFixtures::readConfig(sim.controller(0));
    const _CV_LD_CONFIG* ld = ldRecord(cfg, 2, room);
    ASSERT_NE(ld, nullptr);
    EXPECT_EQ(ld->span[0].arrayRef, 2);
    // The remainder is dropped: 15 strips of 128 blocks are 1920, and a sixteenth would need 2048.
    EXPECT_EQ(ld->span[0].numBlocks, 1920u);  // 2000 * 2 / 2, whole strips of 128 blocks
    const _CV_CONFIG_DATA* c = reinterpret_cast<const _CV_CONFIG_DATA*>(room.data());
    // The array spans the whole usable drive, even though the logical drive takes only a small
    // part of it.
    EXPECT_EQ(c->arrayAt(2)->size, coercedOf(manager, 26));
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgAdd), (std::vector<std::uint32_t>{576}));
}

TEST(ConfigWrite, AddRequestInAnArrayWithHolesUsesThatArraysReference) {
    clitest::CliRun run;
    clitest::StateBuilder b = CfgwFixtures::blank();
    // Array 5 is the first array record (index 0): the record's own
    // reference, not its index, names it.
    b.array(5, {20, 21});
    b.logicalDrive(3, 1, 5, "Half", {{"spans", {{{"array", 5}, {"startBlock", 0}, {"numBlocks", 100000000}}}}});
    nlohmann::json s = b.json();
    for (auto& d : s["controllers"][0]["drives"])
        if (d["deviceId"] == 20 || d["deviceId"] == 21) d["state"] = "online";
    run.writeState(s);
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    // Slots 0 and 1 hold drives 20 and 21, which are already members of array 5. 2048 is exactly
    // 16 strips, so nothing is rounded away.
    AddRequest r(1, 2048, {0, 1});
    // Set after the constructor, which zeroes it; this is the first block behind "Half".
    r.add.startBlock = 100000000;
    ASSERT_EQ(manager->addVd(&r.add), 0);
    Bytes room;
    // The only target id in use is 3, so the new logical drive gets 0.
    const _CV_LD_CONFIG* ld = ldRecord(CfgwFixtures::readConfig(sim.controller(0)), 0, room);
    ASSERT_NE(ld, nullptr);
    EXPECT_EQ(ld->span[0].arrayRef, 5);
    EXPECT_EQ(ld->span[0].startBlock, 100000000u);
    // The drives' own array was used again and no second record was added.
    EXPECT_EQ(reinterpret_cast<const _CV_CONFIG_DATA*>(room.data())->arrayCount, 1u);
}

// Each row breaks one thing only. Slots 6 and 7 hold free drives that would do for a RAID 1, while
// slot 9 lies outside the eight slots of the enclosure.
TEST(ConfigWrite, AddRequestsThatAreRefusedBeforeTheWrite) {
    struct Case {
        const char* what;
        U8 prl;
        std::vector<U8> slots;
    } cases[] = {
        {"a slot without a drive", 1, {6, 9}},
        {"a level outside the table", 3, {6, 7}},
        {"RAID 5 on one drive", 5, {6}},
        {"no drive", 0, {}},
    };
    for (const Case& c : cases) {
        clitest::CliRun run;
        run.writeState(journalled(CfgwFixtures::configured().json()));
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        AddRequest r(c.prl, 2000, c.slots);
        EXPECT_EQ(manager->addVd(&r.add), -1) << c.what;
        // No add command was sent, so the refusal came from the manager and not from the simulated
        // firmware.
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgAdd), 0) << c.what;
    }
}

TEST(ConfigWrite, SpannedAddAfterATemplate) {
    clitest::CliRun run;
    run.writeState(journalled(CfgwFixtures::blank().json()));
    // One machine serves both cases, so the first one's logical drive is still there in the
    // second, and the journal check at the end covers the two together.
    TdxSimAttach sim(run);
    RaidManager* manager = CfgwFixtures::manager(sim);
    ASSERT_NE(manager, nullptr);
    const U64 C = coercedOf(manager, 20);
    struct Case {
        const char* what;
        U8 prl;
        U64 vdSize;
        int result;
        U64 numBlocks;
    } cases[] = {
        {"RAID 50 of the whole drives", 5, 0, 0, C},
        {"RAID 00 with a size below the largest", 0, 1000000, -1, 0},
    };
    for (const Case& c : cases) {
        VirtualDisk* tmpl = nullptr;
        // The template carries the plain level, 5 or 0; the two drive lists passed later make it a
        // spanned one. The caller owns the template and deletes it after each case.
        ASSERT_EQ(manager->getEmptyVd(&tmpl, c.prl, 7, 0, 0, 0), 0);
        PdList a(4), b2(4);
        for (U16 id : {20, 21, 22}) a.add(manager->getPd(id));
        for (U16 id : {23, 24, 25}) b2.add(manager->getPd(id));
        PdListList spans(4);
        spans.add(&a);
        spans.add(&b2);
        _VD_ADD add;
        std::memset(&add, 0, sizeof add);
        add.vdSize = c.vdSize;
        // The largest size for two RAID 5 spans of three drives: two data drives in each span,
        // hence 4C. A requested size of 0 takes all of it, which puts C blocks on every drive.
        add.AvailableVdSize = 4 * C;
        // The capture covers this one call, so the text compared below is what CreateSvd() itself
        // printed: nothing on success, one message on refusal.
        testing::internal::CaptureStdout();
        EXPECT_EQ(manager->CreateSvd(tmpl, &spans, add), c.result) << c.what;
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.result == 0) {
            // The id of the new logical drive is handed back through the template.
            VdIdTdx* id = dynamic_cast<VdIdTdx*>(tmpl->getId());
            ASSERT_NE(id, nullptr);
            EXPECT_EQ(id->getTargetId(), 0);
            Bytes room;
            const _CV_LD_CONFIG* ld = ldRecord(CfgwFixtures::readConfig(sim.controller(0)), 0, room);
            ASSERT_NE(ld, nullptr);
            EXPECT_EQ(ld->params.PRL, 5);
            EXPECT_EQ(ld->params.spanDepth, 2);
            EXPECT_EQ(ld->span[0].numBlocks, c.numBlocks);
            EXPECT_EQ(ld->span[1].numBlocks, c.numBlocks);
            EXPECT_EQ(ld->span[1].arrayRef, 1);
            EXPECT_EQ(out, "");
        } else {
            EXPECT_EQ(out, "\nRaid level not of span type\n") << c.what;
        }
        delete tmpl;
    }
    // Only the first case reached the firmware.
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCfgAdd), 1);
}

// Buffers the simulated firmware refuses, each leaving the configuration
// as it was.
TEST(ConfigWrite, RefusedWriteBuffersChangeNothing) {
    using Change = std::function<void(_CV_CONFIG_DATA*, TdxSimAttach&)>;
    struct Case {
        const char* what;
        // Spoils one field of an otherwise valid buffer. The buffer holds just the new array and
        // logical drive, so index 0 here means those records and not the controller's array 0 or
        // target id 0.
        Change change;
        // The firmware's status, which send() is expected to return unchanged.
        std::uint32_t status;
    } cases[] = {
        {"an array record size other than 288", [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->arraySize = 280; }, 3},
        {"an array reference that is taken by other drives",
         [](_CV_CONFIG_DATA* c, TdxSimAttach&) {
             // The span is moved along with the array, so the buffer stays consistent in itself
             // and the clash with the controller's array 1, on drives 22 to 24, is the only error.
             c->arrayAt(0)->arrayRef = 1;
             c->ldAt(0)->span[0].arrayRef = 1;
         },
         11},
        {"a stale drive sequence number", [](_CV_CONFIG_DATA* c, TdxSimAttach&) { ++c->arrayAt(0)->pd[0].ref.seqNum; },
         4},
        {"a target id that is taken",
         [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->ldAt(0)->properties.ldRef.targetId = 0; }, 11},
        {"a span past its array",
         [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->ldAt(0)->span[0].startBlock = c->arrayAt(0)->size; }, 3},
        {"a span on an array that is not there",
         [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->ldAt(0)->span[0].arrayRef = 9; }, 3},
        {"a drive that is in an array",
         [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->arrayAt(0)->pd[0].ref.deviceId = 20; }, 11},
        {"a size field shorter than the records", [](_CV_CONFIG_DATA* c, TdxSimAttach&) { c->size = 100; }, 3},
    };
    for (const Case& k : cases) {
        clitest::CliRun run;
        run.writeState(CfgwFixtures::configured().json());
        TdxSimAttach sim(run);
        RaidManager* manager = CfgwFixtures::manager(sim);
        ASSERT_NE(manager, nullptr);
        FreshRequest r(manager, sim.controller(0), 1, {{26, 27}});
        U64 available = 0;
        ASSERT_EQ(r->getAvailableVdSize(&available), 0);
        r->setSize(available);
        RmDataTdx data(sim.controller(0));
        _CV_CONFIG_DATA* cfg = nullptr;
        // Fills the buffer for a fresh-drive write without sending it, so that it can be changed
        // first.
        ASSERT_EQ(data.fillWrCfgStructForFreshPds(*r, &cfg), 0) << k.what;
        // Taken before the change: in the case that sets the size field to 100 the full buffer is
        // still sent, and only the field is wrong.
        const std::uint32_t length = cfg->size;
        k.change(cfg, sim);
        // The saved state is compared as text from just before the command, so a partly applied
        // write would show as well.
        const std::string before = run.readFile("state.json");
        EXPECT_EQ(TdxDcmd::send(sim.controller(0), FwCmd::kCfgAdd, 0, 0, 0, cfg, length), static_cast<int>(k.status))
            << k.what;
        EXPECT_EQ(run.readFile("state.json"), before) << k.what;
        // The buffer is owned here and freed as the array of bytes it was allocated as.
        delete[] reinterpret_cast<std::uint8_t*>(cfg);
    }
}

}  // namespace
