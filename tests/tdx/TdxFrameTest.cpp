// What each firmware read and request of the store and the RAID-management
// data puts on the wire: opcode, the 12 mailbox bytes and the data length,
// in order, as the simulated controller's journal records them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "AdapterDataTdx.h"
#include "ArrayDataTdx.h"
#include "ArrayIdTdx.h"
#include "CliHarness.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "PdDataTdx.h"
#include "PdIdTdx.h"
#include "RmDataTdx.h"
#include "TdxData.h"
#include "TdxJournal.h"
#include "TdxSentFrame.h"
#include "TdxSimAttach.h"
#include "TdxStates.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_LD_VIEW_INFO.h"

namespace {

using Frame = TdxSentFrame;

std::string mbox(std::vector<unsigned> bytes) { return TdxSentFrame::mboxText(std::move(bytes)); }

const std::string kZero = mbox({});

// What a case works with: the store and the RAID-management data of the same controller, so that
// it can call either layer, and the run whose journal it is judged by.
struct Context {
    clitest::CliRun& run;
    Controller* controller;
    TdxData* store;
    RmDataTdx& data;
    // Index into the journal of the first entry that counts; a case moves it forward after its own
    // preparations.
    std::size_t mark = 0;
    // Frames sent from here on are the ones the case is judged by.
    void markNow() { mark = run.journal().size(); }
};

// The function both performs the operation and returns the expectation, because some frames depend
// on values known only while it runs, such as a device count or a sequence number.
struct Case {
    const char* name;
    // Runs the operation and returns the frames it must have sent.
    std::function<std::vector<Frame>(Context&)> run;
};

// The buffer is released as an array of bytes, not as one list object; null does nothing.
void freeList(_CV_LD_TARGETID_LIST* list) { delete[] reinterpret_cast<std::uint8_t*>(list); }

// The devices of the machine's state file: its drives and enclosures, or
// only its JBOD drives (what the system-drive list holds).
std::uint32_t devicesInState(Context& c, bool jbodsOnly) {
    const nlohmann::json ctrl = c.run.state()["controllers"][0];
    std::uint32_t n = 0;
    for (const nlohmann::json& d : ctrl["drives"])
        if (!jbodsOnly || d.value("state", std::string()) == "jbod") ++n;
    if (!jbodsOnly) n += static_cast<std::uint32_t>(ctrl["enclosures"].size());
    return n;
}

// The name up to its first colon becomes part of the test's name, so those parts must differ from
// case to case.
const Case kCases[] = {
    {"drive list: header, then count entries",
     [](Context& c) {
         // The first read has room for one entry, 8 + 24 = 32 bytes, and supplies the count; the
         // second has the exact length, which for 5 devices would be 5 * 24 + 8 = 128.
         _CV_PD_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvPdList(&list), 0);
         // Every drive and enclosure of the machine, as its state file holds them.
         const std::uint32_t devices = devicesInState(c, false);
         if (list != nullptr) {
             EXPECT_EQ(list->count, devices);
         }
         return std::vector<Frame>{{FwCmd::kPdGetList, kZero, 32}, {FwCmd::kPdGetList, kZero, devices * 24u + 8u}};
     }},
    {"system-drive list asks with byte 0 = 5",
     [](Context& c) {
         _CV_PD_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvSystemPdList(&list), 0);
         const std::uint32_t jbods = devicesInState(c, true);
         if (list != nullptr) {
             EXPECT_EQ(list->count, jbods);
         }
         return std::vector<Frame>{{FwCmd::kPdGetSystemList, mbox({5}), 32},
                                   {FwCmd::kPdGetSystemList, mbox({5}), jbods * 24u + 8u}};
     }},
    {"logical-drive list in one read",
     [](Context& c) {
         _CV_LD_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvLdList(&list), 0);
         return std::vector<Frame>{{FwCmd::kLdGetList, kZero, 1032}};
     }},
    {"enclosure list in one read",
     [](Context& c) {
         _CV_ENCL_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvEnclList(&list), 0);
         delete[] reinterpret_cast<std::uint8_t*>(list);
         return std::vector<Frame>{{FwCmd::kEnclGetList, kZero, 4616}};
     }},
    {"configuration: 616-byte header, then every record",
     [](Context& c) {
         // The first length is 288 + 256 + 40 + 32 = 616, one part of each size. The second read
         // takes the two larger sizes twice: 576 + 512 + 72 = 1160. 288 is also what the resizing
         // case sends for one array.
         _CV_CONFIG_DATA* cfg = nullptr;
         EXPECT_EQ(c.store->getCvCfgData(&cfg, false), 0);
         return std::vector<Frame>{{FwCmd::kCfgGet, kZero, 616}, {FwCmd::kCfgGet, kZero, 2 * 288 + 2 * 256 + 40 + 32}};
     }},
    {"pinned ids of the store ask with word 0 = 1",
     [](Context& c) {
         _CV_LD_TARGETID_LIST* list = nullptr;
         EXPECT_EQ(c.store->getPinnedTargetIdsList(&list), 0);
         freeList(list);
         return std::vector<Frame>{{FwCmd::kLdGetTargetIdList, mbox({1}), 12}};
     }},
    {"pinned ids of the RAID-management data ask with byte 0 = 2",
     [](Context& c) {
         // Same opcode as the case before, but through the other layer, which asks with 2 instead
         // of 1.
         _CV_LD_TARGETID_LIST* list = nullptr;
         EXPECT_EQ(c.data.getPinnedTargetIdsList(&list), 0);
         freeList(list);
         return std::vector<Frame>{{FwCmd::kLdGetTargetIdList, mbox({2}), 12}};
     }},
    {"SSD-cache associations of one target id",
     [](Context& c) {
         // The machine's logical drives are 0 and 1, so 7 names none of them; the query still
         // succeeds.
         _CV_LD_TARGETID_LIST* list = nullptr;
         EXPECT_EQ(c.data.getSscdTargetIdsList(&list, 7), 0);
         freeList(list);
         return std::vector<Frame>{{FwCmd::kLdGetSscdList, mbox({7}), 12}};
     }},
    {"adding an SSD-cache association writes the list for all drives",
     [](Context& c) {
         // Adding is a read of the present list, then a write of the whole new one with 0xFF in
         // byte 0.
         c.data.setSscdTargetIdsList(5, true);
         // No association yet: the new list is the 11-byte header and the one id.
         return std::vector<Frame>{{FwCmd::kLdGetSscdList, kZero, 12}, {FwCmd::kLdSetSscdList, mbox({0xFF}), 12}};
     }},
    {"drive record by device id",
     [](Context& c) {
         PdDataTdx pd(c.controller, new PdIdTdx(0xFF, 0xFF, 21, 0xFFFF));
         U16 state = 0;
         EXPECT_EQ(pd.getFwState(&state), 0);
         return std::vector<Frame>{{FwCmd::kPdGetInfo, mbox({21}), 512}};
     }},
    {"logical-drive record by target id",
     [](Context& c) {
         // The list is loaded before the mark, so its read is not judged and only the record's
         // read remains.
         _CV_LD_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvLdList(&list), 0);
         c.markNow();
         VdIdTdx id(0, 1, 0xFFFF);
         VirtualDisk* vd = nullptr;
         EXPECT_EQ(c.data.getVd(&id, &vd), 0);
         U8 prl = 0;
         if (vd != nullptr) {
             EXPECT_EQ(vd->getPrl(&prl), 0);
         }
         // The object from getVd belongs to the caller, who deletes it; deleting null does
         // nothing.
         delete vd;
         return std::vector<Frame>{{FwCmd::kLdGetInfo, mbox({1}), 384}};
     }},
    {"SSD-cache count reads every logical drive's record",
     [](Context& c) {
         // Starting from 0xFF shows that the 0 was written. One list read is followed by a record
         // read for each logical drive, so the cost grows with their number.
         U8 count = 0xFF;
         EXPECT_EQ(c.data.getQuicktierVdCount(&count), 0);
         EXPECT_EQ(count, 0);
         return std::vector<Frame>{{FwCmd::kLdGetList, kZero, 1032},
                                   {FwCmd::kLdGetInfo, mbox({0}), 384},
                                   {FwCmd::kLdGetInfo, mbox({1}), 384}};
     }},
    {"view information of one target id",
     [](Context& c) {
         _CV_LD_VIEW_INFO info;
         c.data.getViewInfo(5, &info);
         return std::vector<Frame>{{FwCmd::kLdGetViewInfo, mbox({5}), 144}};
     }},
    {"deleting a logical drive names its reference and the clear flag",
     [](Context& c) {
         _CV_LD_LIST* list = nullptr;
         EXPECT_EQ(c.store->getCvLdList(&list), 0);
         // The delete request must carry the current sequence number, taken here from the list's
         // second entry, which the case takes to be target id 1.
         unsigned seq = list != nullptr ? list->ldList[1].ref.seqNum : 0u;
         c.markNow();
         VdIdTdx id(0, 1, 0xFFFF);
         EXPECT_EQ(c.data.deleteVd(&id, 1, 1), 0);
         // The sequence number goes low byte first: 0x0102 would give 2, 1 in bytes 2 and 3. The
         // last 1 is the clear flag.
         return std::vector<Frame>{{FwCmd::kLdDelete, mbox({1, 0, seq & 0xFFu, seq >> 8, 1}), 0}};
     }},
    {"spin-up of no drives sends nothing",
     [](Context& c) {
         unsigned int spun = 77;
         EXPECT_EQ(c.store->SpinUpPds(0, nullptr, &spun), 0);
         EXPECT_EQ(spun, 77u);
         return std::vector<Frame>{};
     }},
    {"spin-up on a controller that does not ask for it reads only its information",
     [](Context& c) {
         // Two different markers, so that a write to either output, or a swap of them, would show.
         U32 spun = 77, total = 78;
         EXPECT_EQ(c.data.SpinUpPds(nullptr, &spun, &total), 0);
         EXPECT_EQ(spun, 77u);
         EXPECT_EQ(total, 78u);
         return std::vector<Frame>{{FwCmd::kCtrlGetInfo, kZero, 2048}};
     }},
    // The BIOS block, which goes back whole, is read twice (over zeros and
    // over 0xFF) to know that the reply carried all of it.
    {"controller blocks of the adapter, each read whole once",
     [](Context& c) {
         AdapterDataTdx adapter(c.controller, nullptr);
         U8 rate = 0, bios = 0, strip = 0, maxLds = 0;
         EXPECT_EQ(adapter.getRebuildRate(&rate), 0);
         EXPECT_EQ(adapter.getbiosStatus(&bios), 0);
         EXPECT_EQ(adapter.getDefaultStrpSz(&strip), 0);
         EXPECT_EQ(adapter.getMaxAllowedVd(&maxLds), 0);
         // Asked a second time, yet the expected frames hold one properties read, as the block is
         // kept.
         EXPECT_EQ(adapter.getRebuildRate(&rate), 0);
         int oem = -1;
         EXPECT_EQ(adapter.getOem(&oem), 0);
         return std::vector<Frame>{{FwCmd::kCtrlGetProp, kZero, 64},   {FwCmd::kCtrlGetBios, kZero, 64},
                                   {FwCmd::kCtrlGetBios, kZero, 64},   {FwCmd::kCtrlGetMfcDefaults, kZero, 72},
                                   {FwCmd::kCtrlGetInfo, kZero, 2048}, {FwCmd::kCtrlGetOemInfo, kZero, 24}};
     }},
    {"resizing an array writes its record",
     [](Context& c) {
         _CV_CONFIG_DATA* cfg = nullptr;
         EXPECT_EQ(c.store->getCvCfgData(&cfg, false), 0);
         // The configuration is fetched only for the array's record; the mark leaves its reads
         // out.
         c.markNow();
         ArrayDataTdx array(c.controller, new ArrayIdTdx(0));
         array.setCvArray(cfg != nullptr ? cfg->arrayAt(0) : nullptr);
         U64 size = 1000;
         // Sends the whole 288-byte record, not just the new size.
         array.reSizeArray(&size);
         return std::vector<Frame>{{FwCmd::kCfgResizeArray, kZero, 288}};
     }},
    {"typed calls: the row's length and table, the caller's mailbox and length",
     [](Context& c) {
         _CV_CTRL_INFO info{};
         EXPECT_EQ(fw::read<FwCmd::kCtrlGetInfo>(c.controller, info), 0);
         _CV_PD_INFO drive{};
         EXPECT_EQ(fw::read<FwCmd::kPdGetInfo>(c.controller, drive, {21}), 0);
         _CV_PD_LIST header{};
         // A length of 0 goes out as the row's own 32 bytes, while the 40 given for the log below
         // is sent as it stands.
         EXPECT_EQ(fw::readSized<FwCmd::kPdGetList>(c.controller, &header, 0), 0);
         std::uint8_t page[40] = {};
         fw::readSized<FwCmd::kCtrlGetTtyLog>(c.controller, page, sizeof page, {8});
         _CV_MFC_FEATURES features{};
         EXPECT_EQ(fw::read<FwCmd::kCtrlGetOemInfo>(c.controller, features), 0);
         fw::run<FwCmd::kPdStartLocate>(c.controller, {21});
         return std::vector<Frame>{{FwCmd::kCtrlGetInfo, kZero, 2048},  {FwCmd::kPdGetInfo, mbox({21}), 512},
                                   {FwCmd::kPdGetList, kZero, 32},      {FwCmd::kCtrlGetTtyLog, mbox({8}), 40},
                                   {FwCmd::kCtrlGetOemInfo, kZero, 24}, {FwCmd::kPdStartLocate, mbox({21}), 0}};
     }},
};

// What the typed calls take, checked when this file compiles: exactly the
// row's record, or for a row without one a byte buffer of its length; a
// read only of a row that reads.
static_assert(fw::takes<FwCmd::kCtrlGetInfo, _CV_CTRL_INFO>());
// The record of another command is refused even though it is a record, so a mix-up fails to
// compile.
static_assert(!fw::takes<FwCmd::kCtrlGetInfo, _CV_PD_INFO>());
static_assert(!fw::takes<FwCmd::kCtrlGetInfo, std::uint8_t>());
static_assert(fw::takes<FwCmd::kCtrlGetTimeSecs, std::uint32_t>());
static_assert(!fw::takes<FwCmd::kCtrlGetTimeSecs, std::uint16_t>());
static_assert(fw::takes<FwCmd::kCtrlGetTtyLog, void>());
// An untyped buffer is taken for the log, which has no record, but not for the list, which has
// one.
static_assert(!fw::takes<FwCmd::kPdGetList, void>());
// The patrol-read properties are not the SAS PHY list, though the list is
// longer than they are.
static_assert(fw::takes<FwCmd::kCtrlGetPrProp, _CV_PR_PROPERTIES>());
static_assert(!fw::takes<FwCmd::kCtrlGetPrProp, _CV_SAS_PHY_CONNECTIONS>());
// A row without a record takes its bytes, not any object as long.
static_assert(fw::takes<FwCmd::kCfgGetForeignCount, fw::Bytes<FwCmd::kCfgGetForeignCount>>());
static_assert(!fw::takes<FwCmd::kCfgGetForeignCount, _CV_LD_INFO>());
static_assert(!fw::takes<FwCmd::kCfgGetForeignCount, std::uint8_t[200]>());
static_assert(!fw::takes<FwCmd::kCtrlGetTtyLog, _CV_PD_INFO>());
static_assert(fw::reads<FwCmd::kCtrlGetInfo>() && !fw::writes<FwCmd::kCtrlGetInfo>());
static_assert(fw::writes<FwCmd::kCtrlSetProp>() && !fw::reads<FwCmd::kCtrlSetProp>());
static_assert(fw::reads<FwCmd::kPdSpinUp>() && fw::writes<FwCmd::kPdSpinUp>());

// GoogleTest finds this by argument-dependent lookup and names the case in its messages; without
// it, the parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TdxFrame : public ::testing::TestWithParam<Case> {};

// Prepares the machine, the store and the data object first and marks the journal after that, so
// that frames sent by the setup are not judged.
TEST_P(TdxFrame, OpcodeMailboxAndLength) {
    clitest::CliRun run;
    run.writeState(TdxStates::twoMirrors(true).json());
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    RmDataTdx data(sim.controller(0));
    Context context{run, sim.controller(0), TdxData::getInstance(sim.controller(0)), data};
    ASSERT_NE(context.store, nullptr);
    context.markNow();
    std::vector<Frame> expected = GetParam().run(context);

    // The mark is read back from the context, since the case may have moved it. Equality covers
    // order and number, so an extra frame fails as much as a missing one.
    std::vector<Frame> sent = TdxSentFrame::sentSince(run, context.mark);
    EXPECT_EQ(sent, expected);
}

INSTANTIATE_TEST_SUITE_P(Reads, TdxFrame, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores: the drive list case becomes
    // drive_list. Stopping at the colon leaves out the details after it.
    for (const char* p = info.param.name; *p != '\0' && *p != ':'; ++p) {
        char ch = *p;
        name += (std::isalnum(static_cast<unsigned char>(ch)) != 0) ? ch : '_';
    }
    return name;
});

}  // namespace
