// The drive lists of the RAID-management data against a simulated machine
// with a drive in every role: which drives each list holds, and how drives
// are found by enclosure and slot and by logical drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "EnclSlotId.h"
#include "PhysicalDevice.h"
#include "RmDataTdx.h"
#include "TdxSimAttach.h"

namespace {

// Both the enclosure's own device id, as the list of every device shows, and the enclosure half of
// a drive's address.
const std::uint16_t kEncl = 10;

// Array 0 (20, 21) holds logical drive 0 and array 1 (22, 23) logical drive
// 1; 24 is a global spare, 25 unconfigured good, 26 unconfigured bad, 27 and
// 28 are exposed to the host directly.
clitest::StateBuilder machine() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(kEncl, 10);
    // Entry i is the state of device 20 + i, so 24 takes entry 4, the spare. The order must keep
    // to the arrays and the spare set up below.
    const char* states[] = {"online",           "online", "online", "online", "hotspare", "unconfigured-good",
                            "unconfigured-bad", "jbod",   "jbod"};
    for (std::uint16_t d = 20; d <= 28; ++d) {
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, states[d - 20]);
    }
    b.array(0, {20, 21}).array(1, {22, 23});
    b.logicalDrive(0, 1, 0, "A").logicalDrive(1, 1, 1, "B");
    b.spare(24);
    return b;
}

// Device ids in list order, empty for a null list. An id that cannot be read stays in as 0xFFFF,
// so position i keeps matching the list's drive i.
std::vector<U16> ids(PdList* list) {
    std::vector<U16> out;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        U16 id = 0xFFFF;
        EXPECT_EQ(list->get(static_cast<unsigned char>(i))->getDeviceId(&id), 0);
        out.push_back(id);
    }
    return out;
}

// Only for lists whose drives belong to the caller. The drives go first, as the list is the way to
// them; used on shared drives, it would delete objects that RmDataTdx still hands out.
void deleteAll(PdList* list) {
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        delete list->get(static_cast<unsigned char>(i));
    }
    delete list;
}

struct ListCase {
    const char* name;
    std::function<int(RmDataTdx&, PdList**)> get;
    bool ownsDrives;  // the list's drives are new objects of the caller
    std::vector<U16> expected;
};

const ListCase kLists[] = {
    {"every listed device, the enclosure too",
     [](RmDataTdx& d, PdList** l) { return d.getPdList(l); },
     true,
     {20, 21, 22, 23, 24, 25, 26, 27, 28, kEncl}},
    {"disks only",
     [](RmDataTdx& d, PdList** l) { return d.getPdOnlyList(l); },
     true,
     {20, 21, 22, 23, 24, 25, 26, 27, 28}},
    {"in no array and not exposed to the host; spares included",
     [](RmDataTdx& d, PdList** l) { return d.getUncfgPdList(l); },
     false,
     {24, 25, 26}},
    {"exposed to the host", [](RmDataTdx& d, PdList** l) { return d.getSystemPdList(l); }, false, {27, 28}},
};

// Compares each list without regard to order, by sorting both sides, then checks who owns the
// drives: shared ones must be the very objects that getPd gives for the same id.
TEST(TdxDriveLists, EachListHoldsItsDrives) {
    clitest::CliRun run;
    run.writeState(machine().json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    ASSERT_EQ(data.initialize(), 0);
    for (const ListCase& c : kLists) {
        PdList* list = nullptr;
        ASSERT_EQ(c.get(data, &list), 0) << c.name;
        // Kept unsorted beside the sorted copy, because the identity check pairs order[i] with
        // list entry i.
        const std::vector<U16> order = ids(list);
        std::vector<U16> got = order;
        std::sort(got.begin(), got.end());
        std::vector<U16> want = c.expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
        if (!c.ownsDrives) {
            // Shared drive objects: the same one the device id gives.
            for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
                PhysicalDevice* pd = list->get(static_cast<unsigned char>(i));
                EXPECT_EQ(data.getPd(order[i]), pd) << c.name;
            }
            // Deletes the list alone; its drives stay with the data object.
            delete list;
        } else {
            deleteAll(list);
        }
    }
    U16 disks = 0;
    EXPECT_EQ(data.getPdCount(&disks), 0);
    // Devices 20 to 28 make 9; the enclosure is not counted.
    EXPECT_EQ(disks, 9);
}

TEST(TdxDriveLists, DriveByEnclosureAndSlot) {
    clitest::CliRun run;
    run.writeState(machine().json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    ASSERT_EQ(data.initialize(), 0);
    // Slot 8 is the last one filled and 9 the first without a drive. An enclosure the machine
    // lacks and the no-enclosure value must also give null, not a near match.
    struct Case {
        U16 encl;
        U8 slot;
        U16 expected;  // 0xFFFF: no drive
    } cases[] = {
        {kEncl, 0, 20}, {kEncl, 8, 28}, {kEncl, 9, 0xFFFF}, {0x1234, 0, 0xFFFF}, {EnclSlotId::NO_ENCLOSURE, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        EnclSlotId address(c.encl, c.slot);
        PhysicalDevice* pd = data.getPd(&address);
        if (c.expected == 0xFFFF) {
            EXPECT_EQ(pd, nullptr) << c.encl << ":" << int(c.slot);
            continue;
        }
        ASSERT_NE(pd, nullptr) << c.encl << ":" << int(c.slot);
        U16 id = 0;
        EXPECT_EQ(pd->getDeviceId(&id), 0);
        EXPECT_EQ(id, c.expected);
        EXPECT_EQ(data.getPd(&address), pd);    // found again, not made again
        EXPECT_EQ(data.getPd(c.expected), pd);  // one object per drive
    }
}

// Target id 2 does not exist, yet the call succeeds and leaves the list empty; a null list is
// refused with -1.
TEST(TdxDriveLists, DrivesOfALogicalDrive) {
    clitest::CliRun run;
    run.writeState(machine().json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    ASSERT_EQ(data.initialize(), 0);
    struct Case {
        U8 targetId;
        std::vector<U16> expected;
    } cases[] = {{0, {20, 21}}, {1, {22, 23}}, {2, {}}};
    for (const Case& c : cases) {
        // The caller supplies the list and the call fills it with the shared drive objects, so
        // they are not deleted here.
        PdList list(4);
        EXPECT_EQ(data.getPdListInLd(&list, c.targetId), 0);
        // Compared in order, unlike the lists above: 20 must come before 21.
        EXPECT_EQ(ids(&list), c.expected) << int(c.targetId);
        for (unsigned i = 0; i < list.getCount(); ++i) {
            EXPECT_EQ(data.getPd(c.expected[i]), list.get(static_cast<unsigned char>(i)));
        }
    }
    EXPECT_EQ(data.getPdListInLd(nullptr, 0), -1);
}

}  // namespace
