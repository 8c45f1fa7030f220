// The RAID model filled from the simulated controller's records through the
// real transport: drives, arrays, disk groups, logical drives, spans and
// spares match the simulated machine, the lists are read in two phases, and
// damaged list replies are refused without anything being kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Adapter.h"
#include "Array.h"
#include "ArrayIdTdx.h"
#include "CliHarness.h"
#include "DiskGroup.h"
#include "FwCommands.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "RmCfg.h"
#include "RmDataTdx.h"
#include "Span.h"
#include "Spare.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"

namespace {

using clitest::StateBuilder;

// Device id of the enclosure. The drives use ids from 20 up, so the two cannot be mixed up in a
// list.
const std::uint16_t kEncl = 10;

// One controller, one enclosure: a RAID 5 on array 0 (drives 20-22), a
// RAID 1 on array 1 (23, 24), a global spare (25), a spare dedicated to
// array 1 (26) and an unconfigured good drive (27).
StateBuilder typicalMachine() {
    // Each drive sits in slot id - 20 (drive 23 in slot 3), and the manager test checks slots with
    // that formula. The numbers of drives, arrays, logical drives and spares also set the byte
    // lengths expected in ListsAreReadHeaderFirstThenWhole, so a change here must be carried over
    // there.
    StateBuilder b;
    b.controller(0).enclosure(kEncl, 8);
    for (std::uint16_t d = 20; d <= 22; ++d) {
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, "online");
    }
    b.drive(23, kEncl, 3, "SATA", "SSD", 390721968, "online");
    b.drive(24, kEncl, 4, "SATA", "SSD", 390721968, "online");
    b.drive(25, kEncl, 5, "SAS", "HDD", 585937500, "hotspare");
    b.drive(26, kEncl, 6, "SATA", "SSD", 390721968, "hotspare");
    b.drive(27, kEncl, 7, "SAS", "HDD", 585937500, "unconfigured-good");
    b.array(0, {20, 21, 22}).array(1, {23, 24});
    b.logicalDrive(0, 5, 0, "Data").logicalDrive(1, 1, 1, "Logs");
    b.spare(25).spare(26, {1});
    return b;
}

// A failed call is recorded and 0xFFFF returned, which matches no drive of these machines. EXPECT
// is used because the ASSERT macros only work in functions that return void.
U16 deviceIdOf(PhysicalDevice* pd) {
    U16 id = 0xFFFF;
    EXPECT_EQ(pd->getDeviceId(&id), 0);
    return id;
}

// Keeps the order of the list, so comparisons with the result check order as well as content. A
// null list gives an empty vector, which makes a comparison fail instead of crashing the test.
std::vector<U16> deviceIds(PdList* list) {
    std::vector<U16> ids;
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i) {
        ids.push_back(deviceIdOf(list->get(static_cast<unsigned char>(i))));
    }
    return ids;
}

// The reference is reached through the concrete id type behind getId(). An id of another type, or
// none, is recorded as a failure and gives 0xFFFF. The array itself must not be null.
U16 arrayRefOf(Array* array) {
    ArrayIdTdx* id = dynamic_cast<ArrayIdTdx*>(array->getId());
    EXPECT_NE(id, nullptr);
    return id != nullptr ? id->getArrayRef() : 0xFFFF;
}

U16 targetIdOf(VirtualDisk* vd) {
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId());
    EXPECT_NE(id, nullptr);
    return id != nullptr ? id->getTargetId() : 0xFFFF;
}

// Failures are only recorded here, so callers must check the result for null before using it. The
// damaged-list tests come through here too: initialize() has to return 0 even when the drive list
// was refused, and the refusal shows up later, in the manager's getters.
RaidManager* refreshedManager(TdxSimAttach& sim) {
    EXPECT_EQ(sim.count(), 1u);
    RaidManager* manager = RaidManager::getInstance(sim.controller(0));
    EXPECT_NE(manager, nullptr);
    if (manager != nullptr) {
        EXPECT_EQ(manager->initialize(), 0);
    }
    return manager;
}

TEST(TdxModel, ManagerMatchesTheSimulatedConfiguration) {
    clitest::CliRun run;
    run.writeState(typicalMachine().json());
    TdxSimAttach sim(run);
    RaidManager* manager = refreshedManager(sim);
    ASSERT_NE(manager, nullptr);

    Adapter* adapter = nullptr;
    ASSERT_EQ(manager->getAdapter(&adapter), 0);
    ASSERT_NE(adapter, nullptr);
    // Here and below, checked out-values start at something other than the expected answer, so a
    // call that returns 0 without writing its result is still caught.
    bool need = true;
    U16 fwLevel = 0xFFFF, appLevel = 0xFFFF;
    EXPECT_EQ(adapter->doesAppNeedToBeUpdated(&need, &fwLevel, &appLevel), 0);
    EXPECT_FALSE(need);
    EXPECT_EQ(appLevel, 0);
    int oem = -1;
    EXPECT_EQ(adapter->getOem(&oem), 0);
    EXPECT_EQ(oem, 1);  // the simulator's default OEM code

    // Drives: the unconfigured ones and hot spares, then the array members.
    PdList* pds = nullptr;
    ASSERT_EQ(manager->getPdList(&pds), 0);
    // The enclosure is not part of this list, hence 8 entries; the list that RmDataTdx returns for
    // the same machine has 9.
    EXPECT_EQ(deviceIds(pds), (std::vector<U16>{25, 26, 27, 20, 21, 22, 23, 24}));
    U16 disks = 0;
    EXPECT_EQ(manager->getPdCount(&disks), 0);
    EXPECT_EQ(disks, 8);
    for (unsigned i = 0; i < pds->getCount(); ++i) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(i));
        U16 encl = 0;
        U8 slot = 0xFF;
        EXPECT_EQ(pd->getEnclDeviceId(&encl), 0);
        EXPECT_EQ(pd->getSlotNumber(&slot), 0);
        EXPECT_EQ(encl, kEncl);
        EXPECT_EQ(slot, deviceIdOf(pd) - 20);
        // One object per device id.
        EXPECT_EQ(manager->getPd(deviceIdOf(pd)), pd);
    }

    // Logical drives, each with one span on its array.
    VdList* vds = nullptr;
    ASSERT_EQ(manager->getVdList(&vds), 0);
    ASSERT_NE(vds, nullptr);
    ASSERT_EQ(vds->getCount(), 2);
    U8 vdCount = 0;
    EXPECT_EQ(manager->getVdCount(&vdCount), 0);
    EXPECT_EQ(vdCount, 2);
    // Logical drive v lies on array v in this machine, so the one loop index gives the expected
    // target id, array reference and RAID level: v = 0 is RAID 5 on array 0, v = 1 is RAID 1 on
    // array 1.
    const U8 levels[] = {5, 1};
    for (unsigned v = 0; v < 2; ++v) {
        VirtualDisk* vd = vds->get(static_cast<unsigned char>(v));
        EXPECT_EQ(targetIdOf(vd), v);
        U8 prl = 0xFF;
        EXPECT_EQ(vd->getPrl(&prl), 0);
        EXPECT_EQ(prl, levels[v]);
        SpanList* spans = nullptr;
        ASSERT_EQ(vd->getSpanList(&spans), 0);
        ASSERT_EQ(spans->getCount(), 1);
        Array* spanArray = nullptr;
        ASSERT_EQ(spans->get(0)->getArray(&spanArray), 0);
        EXPECT_EQ(arrayRefOf(spanArray), v);
        U64 blocks = 0;
        U64 arraySize = 0;
        EXPECT_EQ(vd->getNumOfBlocks(&blocks, 0), 0);
        EXPECT_EQ(spanArray->getSize(&arraySize), 0);
        // Without this check the equality below would also hold if both sizes had stayed 0.
        EXPECT_GT(blocks, 0u);
        EXPECT_EQ(blocks, arraySize);  // the span covers the whole array
    }

    // Arrays with their drives, each in a disk group of its own.
    ReArrayList* arrays = nullptr;
    ASSERT_EQ(manager->getArrayList(&arrays), 0);
    ASSERT_NE(arrays, nullptr);
    ASSERT_EQ(arrays->getCount(), 2);
    const std::vector<U16> members[] = {{20, 21, 22}, {23, 24}};
    // Collects the group objects by address: two arrays in one shared group would leave a single
    // element, so a size of 2 proves the groups are distinct.
    std::set<DiskGroup*> groups;
    for (unsigned a = 0; a < 2; ++a) {
        Array* array = arrays->get(static_cast<unsigned char>(a));
        EXPECT_EQ(arrayRefOf(array), a);
        U16 ref = 0xFFFF;
        EXPECT_EQ(array->getArrRef(&ref), 0);
        EXPECT_EQ(ref, a);
        bool missing = true;
        EXPECT_EQ(array->isArrMissing(&missing), 0);
        EXPECT_FALSE(missing);
        PdList* arrayPds = nullptr;
        ASSERT_EQ(array->getPdList(&arrayPds), 0);
        EXPECT_EQ(deviceIds(arrayPds), members[a]);
        VdList* arrayVds = nullptr;
        ASSERT_EQ(array->getVdList(&arrayVds), 0);
        ASSERT_EQ(arrayVds->getCount(), 1);
        EXPECT_EQ(targetIdOf(arrayVds->get(0)), a);
        DiskGroup* dg = nullptr;
        ASSERT_EQ(array->getDiskGroup(&dg), 0);
        groups.insert(dg);
    }
    EXPECT_EQ(groups.size(), 2u);
    DgList* dgs = nullptr;
    ASSERT_EQ(manager->getDgList(&dgs), 0);
    ASSERT_NE(dgs, nullptr);
    EXPECT_EQ(dgs->getCount(), 2);

    // Spares: one global, one dedicated to array 1.
    SpareList* globals = nullptr;
    ASSERT_EQ(manager->getGhsList(&globals), 0);
    ASSERT_NE(globals, nullptr);
    ASSERT_EQ(globals->getCount(), 1);
    PhysicalDevice* globalPd = nullptr;
    ASSERT_EQ(globals->get(0)->getPd(&globalPd), 0);
    EXPECT_EQ(deviceIdOf(globalPd), 25);
    // Compares addresses, not ids: the spare has to point to the manager's own object for drive
    // 25, not to a second one with the same id.
    EXPECT_EQ(manager->getPd(static_cast<U16>(25)), globalPd);
    SpareList* dedicated = nullptr;
    ASSERT_EQ(arrays->get(1)->getSpareList(&dedicated), 0);
    ASSERT_NE(dedicated, nullptr);
    ASSERT_EQ(dedicated->getCount(), 1);
    PhysicalDevice* dedicatedPd = nullptr;
    ASSERT_EQ(dedicated->get(0)->getPd(&dedicatedPd), 0);
    EXPECT_EQ(deviceIdOf(dedicatedPd), 26);
    ReArrayList* served = nullptr;
    ASSERT_EQ(dedicated->get(0)->getArrayList(&served), 0);
    ASSERT_EQ(served->getCount(), 1);
    // The way from the array to its spare and back must end at the same Array object, not at a
    // copy.
    EXPECT_EQ(served->get(0), arrays->get(1));

    int enclosures = 0;
    EXPECT_EQ(manager->getEnclCount(&enclosures), 0);
    EXPECT_EQ(enclosures, 1);
    U16 enclId = 0;
    EXPECT_EQ(manager->getEnclDevId(0, &enclId), 0);
    EXPECT_EQ(enclId, kEncl);
}

TEST(TdxModel, LogicalDrivesOnOneArrayShareItsDiskGroup) {
    StateBuilder b;
    b.controller(0).enclosure(kEncl, 4);
    for (std::uint16_t d = 20; d <= 22; ++d) {
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, "online");
    }
    b.array(0, {20, 21, 22});
    // The two logical drives divide array 0 without overlap: the first takes blocks 0 to 99999,
    // the second starts at 100000 and takes 200000. The second one's start and size are checked at
    // the end, since a start of 0 would not show whether the offset was read.
    b.logicalDrive(0, 5, 0, "First", {{"spans", {{{"array", 0}, {"startBlock", 0}, {"numBlocks", 100000}}}}});
    b.logicalDrive(1, 5, 0, "Second", {{"spans", {{{"array", 0}, {"startBlock", 100000}, {"numBlocks", 200000}}}}});
    clitest::CliRun run;
    run.writeState(b.json());
    TdxSimAttach sim(run);
    RaidManager* manager = refreshedManager(sim);
    ASSERT_NE(manager, nullptr);

    ReArrayList* arrays = nullptr;
    ASSERT_EQ(manager->getArrayList(&arrays), 0);
    ASSERT_EQ(arrays->getCount(), 1);
    VdList* onArray = nullptr;
    ASSERT_EQ(arrays->get(0)->getVdList(&onArray), 0);
    ASSERT_EQ(onArray->getCount(), 2);
    DgList* dgs = nullptr;
    ASSERT_EQ(manager->getDgList(&dgs), 0);
    EXPECT_EQ(dgs->getCount(), 1);
    VdList* vds = nullptr;
    ASSERT_EQ(manager->getVdList(&vds), 0);
    U64 start = 1, blocks = 0;
    EXPECT_EQ(vds->get(1)->getStartBlock(&start), 0);
    EXPECT_EQ(vds->get(1)->getNumOfBlocks(&blocks, 0), 0);
    EXPECT_EQ(start, 100000u);
    EXPECT_EQ(blocks, 200000u);
}

TEST(TdxModel, SpannedLogicalDriveBringsBothArraysIntoOneDiskGroup) {
    StateBuilder b;
    b.controller(0).enclosure(kEncl, 4);
    for (std::uint16_t d = 20; d <= 23; ++d) {
        b.drive(d, kEncl, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, "online");
    }
    b.array(0, {20, 21}).array(1, {22, 23});
    // One RAID 1 logical drive with a span on each array. In the typical machine two arrays give
    // two groups; here the shared logical drive is what joins them, so both arrays must return the
    // same DiskGroup object and that group must list both.
    b.logicalDrive(0, 1, 0, "Mirror", {{"spans", {{{"array", 0}}, {{"array", 1}}}}});
    clitest::CliRun run;
    run.writeState(b.json());
    TdxSimAttach sim(run);
    RaidManager* manager = refreshedManager(sim);
    ASSERT_NE(manager, nullptr);

    ReArrayList* arrays = nullptr;
    ASSERT_EQ(manager->getArrayList(&arrays), 0);
    ASSERT_EQ(arrays->getCount(), 2);
    DiskGroup* first = nullptr;
    DiskGroup* second = nullptr;
    ASSERT_EQ(arrays->get(0)->getDiskGroup(&first), 0);
    ASSERT_EQ(arrays->get(1)->getDiskGroup(&second), 0);
    EXPECT_EQ(first, second);
    ReArrayList* inGroup = nullptr;
    ASSERT_EQ(first->getArrayList(&inGroup), 0);
    EXPECT_EQ(inGroup->getCount(), 2);
    VdList* vds = nullptr;
    ASSERT_EQ(manager->getVdList(&vds), 0);
    SpanList* spans = nullptr;
    ASSERT_EQ(vds->get(0)->getSpanList(&spans), 0);
    EXPECT_EQ(spans->getCount(), 2);
}

TEST(TdxModel, ListsAreReadHeaderFirstThenWhole) {
    clitest::CliRun run;
    run.writeState(typicalMachine().json());
    // Switched on before the controller is attached, so the expected lengths cover every list read
    // from attaching to the end of the refresh.
    run.enableJournal();
    {
        // The attachment ends with this block, so the journal is examined only after the
        // controller has been released.
        TdxSimAttach sim(run);
        RaidManager* manager = refreshedManager(sim);
        ASSERT_NE(manager, nullptr);
    }
    // 9 devices (8 drives and the enclosure); 2 arrays, 2 logical drives, 2 spares.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kPdGetList), (std::vector<std::uint32_t>{32, 9 * 24 + 8}));
    // Each vector fixes the number of reads as well as their lengths, so a third read fails too.
    // The drive list asks for 9 * 24 + 8 = 224 bytes after its 32-byte header read, the
    // configuration for 576 + 512 + 80 + 32 = 1200 after its 616.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kCfgGet),
              (std::vector<std::uint32_t>{616, 2 * 288 + 2 * 256 + 2 * 40 + 32}));
    // No drive is exposed to the host directly: the system-drive list is its header.
    EXPECT_EQ(TdxJournal::lengths(run, FwCmd::kPdGetSystemList), (std::vector<std::uint32_t>{32, 8}));
}

// A damaged reply of one list read: the count field replaced on every call
// or only on the second (full) read.
struct DamagedReply {
    const char* what;
    std::uint32_t opcode;
    std::uint32_t count;
    // 0 damages every reply to the opcode, n only the nth one. For lists read in two phases, 1
    // would be the header read and 2 the full read.
    std::uint32_t call;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of DamagedReply.
void PrintTo(const DamagedReply& p, std::ostream* os) { *os << p.what; }

class TdxDamagedReply : public ::testing::TestWithParam<DamagedReply> {};

TEST_P(TdxDamagedReply, IsRefusedAndReadAgainNextTime) {
    const DamagedReply& p = GetParam();
    clitest::CliRun run;
    run.writeState(typicalMachine().json());
    run.injectCount(TdxJournal::text(p.opcode), p.count, p.call);
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    // The data object is used directly, without a manager refresh. With call 2 the damaged reply
    // is the full read of the first list request, so nothing ahead of the first checked call may
    // send this opcode.
    RmDataTdx data(sim.controller(0));
    // A fault on every call refuses the retry too; a fault on one call
    // leaves nothing cached, so the retry reads the list again and succeeds.
    const int retry = p.call == 0 ? -1 : 0;
    if (p.opcode == FwCmd::kPdGetList) {
        // A marker address that is never dereferenced. It tells an untouched out-pointer from one
        // that was set to null by the refused read.
        PdList* untouched = reinterpret_cast<PdList*>(0x1);
        EXPECT_EQ(data.getPdList(&untouched), -1);
        EXPECT_EQ(untouched, reinterpret_cast<PdList*>(0x1));
        U16 disks = 0xEEEE;
        EXPECT_EQ(data.getPdCount(&disks), retry);
        // The count leaves out the enclosure: 8 here against the 9 entries of the list below.
        // After a refused retry the start value must still be there.
        EXPECT_EQ(disks, retry == 0 ? 8 : 0xEEEE);
        PdList* all = nullptr;
        EXPECT_EQ(data.getPdList(&all), retry);
        if (all != nullptr) {
            EXPECT_EQ(all->getCount(), 9);  // 8 drives and the enclosure
            // The test releases what getPdList handed out: first the devices, which are reached
            // through the list, then the list. After a refusal the pointer is still null and there
            // is nothing to release.
            for (unsigned i = 0; i < all->getCount(); ++i) {
                delete all->get(static_cast<unsigned char>(i));
            }
            delete all;
        }
    } else if (p.opcode == FwCmd::kCfgGet) {
        RmCfg* cfg = reinterpret_cast<RmCfg*>(0x1);
        EXPECT_EQ(data.getRmCfg(&cfg), -1);
        EXPECT_EQ(cfg, reinterpret_cast<RmCfg*>(0x1));
        // This call is the retry for the configuration. Target 1 exists in the typical machine, so
        // it is valid once the configuration can be read and invalid while every reply is refused.
        EXPECT_EQ(data.isTargetIdValid(1, false), retry == 0);
    } else {
        // Handles kLdGetList, the one opcode left in the parameter list; a case with a further
        // opcode needs its own branch.
        U8 count = 0xEE;
        EXPECT_EQ(data.getVdCount(&count), -1);
        EXPECT_EQ(count, 0xEE);
        EXPECT_EQ(data.getVdCount(&count), retry);
    }
}

// The grown counts need more data than was asked for. 40 drive entries take 40 * 24 + 8 = 968
// bytes where the full read asked for 224; 9 logical drives bring the configuration to 576 + 2304
// + 80 + 32 = 2992 bytes against 1200. A count of 65 is the first value past the 64 entries.
INSTANTIATE_TEST_SUITE_P(
    Lists, TdxDamagedReply,
    ::testing::Values(DamagedReply{"drive list count on every read", FwCmd::kPdGetList, 40, 0},
                      DamagedReply{"drive list count grown on the full read", FwCmd::kPdGetList, 40, 2},
                      DamagedReply{"drive list count near the 32-bit limit", FwCmd::kPdGetList, 0xFFFFFFF0u, 0},
                      DamagedReply{"logical-drive count on every read", FwCmd::kCfgGet, 9, 0},
                      DamagedReply{"logical-drive count grown on the full read", FwCmd::kCfgGet, 9, 2},
                      DamagedReply{"logical-drive list beyond its 64 entries", FwCmd::kLdGetList, 65, 0},
                      DamagedReply{"logical-drive list beyond its 64 entries once", FwCmd::kLdGetList, 65, 1}),
    [](const ::testing::TestParamInfo<DamagedReply>& info) {
        // Test names may not hold spaces or punctuation, so "drive list count on every read"
        // becomes drive_list_count_on_every_read. Descriptions must still differ after the
        // replacement, because names have to be unique within the suite.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// The description is used unchanged as the test name, so it may hold only letters, digits and
// underscores. The call number works as in DamagedReply, and the last field tells whether the
// manager must end up with the whole drive list.
struct RefreshCase {
    const char* what;
    std::uint32_t call;
    bool complete;
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.what; }

class TdxRefreshWithDamagedDriveList : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(TdxRefreshWithDamagedDriveList, KeepsNoDamagedData) {
    clitest::CliRun run;
    run.writeState(typicalMachine().json());
    // The machine reports 9 devices, so 40 never fits the reply. When only call 2 is damaged, a
    // later read gets the list intact and the manager must show the same drives as after an
    // undisturbed refresh.
    run.injectCount(TdxJournal::text(FwCmd::kPdGetList), 40, GetParam().call);
    TdxSimAttach sim(run);
    RaidManager* manager = refreshedManager(sim);
    ASSERT_NE(manager, nullptr);
    PdList* pds = nullptr;
    if (GetParam().complete) {
        ASSERT_EQ(manager->getPdList(&pds), 0);
        EXPECT_EQ(deviceIds(pds), (std::vector<U16>{25, 26, 27, 20, 21, 22, 23, 24}));
    } else {
        // No drive list, so no unconfigured drives and no snapshot: the drive
        // list is asked again and refused again.
        EXPECT_EQ(manager->getPdList(&pds), -1);
        ReArrayList* arrays = nullptr;
        EXPECT_EQ(manager->getArrayList(&arrays), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Refresh, TdxRefreshWithDamagedDriveList,
                         ::testing::Values(RefreshCase{"every_reply", 0, false},
                                           RefreshCase{"first_full_reply_only", 2, true}),
                         [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.what; });

TEST(TdxModel, MissingArrayMemberIsKeptAsAMissingDrive) {
    StateBuilder b;
    b.controller(0).enclosure(kEncl, 4);
    b.drive(20, kEncl, 0, "SAS", "HDD", 585937500, "online");
    b.drive(22, kEncl, 2, "SAS", "HDD", 585937500, "online");
    // 0xFFFF marks the member that is gone. It keeps its place in the row, so the array must still
    // report three members with the missing one at index 1, between drives 20 and 22.
    b.array(0, {20, 0xFFFF, 22});
    b.logicalDrive(0, 5, 0, "Degraded");
    clitest::CliRun run;
    run.writeState(b.json());
    TdxSimAttach sim(run);
    RaidManager* manager = refreshedManager(sim);
    ASSERT_NE(manager, nullptr);
    ReArrayList* arrays = nullptr;
    ASSERT_EQ(manager->getArrayList(&arrays), 0);
    ASSERT_EQ(arrays->getCount(), 1);
    PdList* members = nullptr;
    ASSERT_EQ(arrays->get(0)->getPdList(&members), 0);
    ASSERT_EQ(members->getCount(), 3);
    const bool expectMissing[] = {false, true, false};
    for (unsigned i = 0; i < 3; ++i) {
        // Starts as the opposite of the expected answer, so isPdMissing has to write the value for
        // the check to pass.
        bool missing = !expectMissing[i];
        EXPECT_EQ(members->get(static_cast<unsigned char>(i))->isPdMissing(&missing), 0);
        EXPECT_EQ(missing, expectMissing[i]) << i;
    }
    VdList* vds = nullptr;
    ASSERT_EQ(manager->getVdList(&vds), 0);
    U8 state = 0xFF;
    EXPECT_EQ(vds->get(0)->getState(&state), 0);
    EXPECT_NE(state, 3);  // not optimal
}

TEST(TdxModel, OneDriveObjectPerDeviceIdEvenBehindAMissingMember) {
    StateBuilder b;
    b.controller(0).enclosure(kEncl, 4);
    b.drive(20, kEncl, 0, "SAS", "HDD", 585937500, "online");
    b.array(0, {20, 0xFFFF});
    b.logicalDrive(0, 1, 0, "Degraded");
    clitest::CliRun run;
    run.writeState(b.json());
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    ASSERT_EQ(data.initialize(), 0);
    RmCfg* cfg = nullptr;
    ASSERT_EQ(data.getRmCfg(&cfg), 0);  // makes the object of the missing member
    // No drive 50 is configured, yet the lookup must return an object, and the same one when asked
    // again. The missing member's object exists by now and must not keep the second lookup from
    // finding the first result.
    PhysicalDevice* first = data.getPd(static_cast<U16>(50));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(data.getPd(static_cast<U16>(50)), first);
    // The id that marks a missing member must also give the same result on repeated lookups.
    EXPECT_EQ(data.getPd(static_cast<U16>(0xFFFF)), data.getPd(static_cast<U16>(0xFFFF)));
    delete cfg;
}

}  // namespace
