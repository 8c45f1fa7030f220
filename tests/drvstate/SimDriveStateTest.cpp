// The simulated firmware's drive state machine in-process, on the built-in
// machine (drives 8-10 the RAID 5 array 0, 11-12 the mirror, 13 the hot
// spare, 14-15 unconfigured good): what each drive command answers from
// each state, and that a refused command changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

namespace {

using namespace simtest;

std::vector<std::uint8_t> mailbox(std::uint32_t w0, std::uint32_t w1 = 0) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &w1, 4);
    return m;
}

std::vector<std::uint8_t> info(std::uint16_t dev) { return read(0, FwCmd::kPdGetInfo, 0, mailbox(dev)).data; }

// The drive's reference as the firmware has it now (the sequence number
// moved on by `stale` when asked for an old one).
std::uint32_t refOf(std::uint16_t dev, int stale = 0) {
    const std::vector<std::uint8_t> r = info(dev);
    const std::uint16_t seq = r.empty() ? 0 : static_cast<std::uint16_t>(u16(r, 2) + stale);
    return dev | (static_cast<std::uint32_t>(seq) << 16);
}

struct Case {
    const char* what;
    std::uint32_t opcode;
    std::uint16_t drive;
    std::uint32_t w1;
    int stale;  // sequence number offset
    std::uint32_t status;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const std::uint32_t kArray0Row0 = 0;         // array reference 0, row 0
const std::uint32_t kArray0Row5 = 5u << 16;  // a row the array does not have
const std::uint32_t kArray9Row0 = 9;         // no array 9
const Case kCases[] = {
    {"offline from online", FwCmd::kPdSetState, 8, 0x10, 0, 0},
    {"offline from unconfigured good", FwCmd::kPdSetState, 14, 0x10, 0, 50},
    {"online from online", FwCmd::kPdSetState, 8, 0x18, 0, 50},
    {"a stale sequence number", FwCmd::kPdSetState, 8, 0x10, 1, 4},
    {"an unknown drive", FwCmd::kPdSetState, 99, 0x10, 0, 12},
    {"an unknown state code", FwCmd::kPdSetState, 14, 0x33, 0, 3},
    {"JBOD from unconfigured good", FwCmd::kPdSetState, 14, 0x40, 0, 0},
    {"JBOD from hot spare", FwCmd::kPdSetState, 13, 0x40, 0, 50},
    {"good from online member", FwCmd::kPdSetState, 8, 0x00, 0, 50},
    {"bad from unconfigured good", FwCmd::kPdSetState, 15, 0x01, 0, 0},
    {"mark missing of a member", FwCmd::kPdMarkMissing, 9, 0, 0, 0},
    {"mark missing of an unconfigured drive", FwCmd::kPdMarkMissing, 14, 0, 0, 50},
    {"mark missing, stale", FwCmd::kPdMarkMissing, 9, 0, 1, 4},
    {"replace into a row that holds a drive", FwCmd::kPdReplaceMissing, 14, kArray0Row0, 0, 10},
    {"replace into a row the array lacks", FwCmd::kPdReplaceMissing, 14, kArray0Row5, 0, 40},
    {"replace into no array", FwCmd::kPdReplaceMissing, 14, kArray9Row0, 0, 9},
    {"prepare a member for removal", FwCmd::kPdPrepareRemoval, 8, 0, 0, 50},
    {"prepare an unconfigured drive", FwCmd::kPdPrepareRemoval, 14, 0, 0, 0},
    {"undo an unprepared drive", FwCmd::kPdUndoPrepareRemoval, 14, 0, 0, 50},
    {"prepare, stale", FwCmd::kPdPrepareRemoval, 14, 0, 1, 4},
};

class SimDriveState : public ::testing::TestWithParam<Case> {};

TEST_P(SimDriveState, AnswersByState) {
    const Case& c = GetParam();
    SimDir dir;
    (void)read(0, FwCmd::kPdGetList, 32);  // writes the built-in machine
    const std::string before = dir.read(dir.state());
    const std::uint32_t ref = c.drive == 99 ? 99u | (1u << 16) : refOf(c.drive, c.stale);
    EXPECT_EQ(dcmd(0, c.opcode, 0, 0, mailbox(ref, c.w1)).status, c.status) << c.what;
    tarnsim::SimStateStore::forgetCache();
    const std::string after = dir.read(dir.state());
    if (c.status != 0) {
        EXPECT_EQ(after, before) << c.what << ": a refusal changed the state";
    } else {
        EXPECT_NE(after, before) << c.what;
        EXPECT_NE(refOf(c.drive), ref) << c.what << ": the sequence number moves on";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SimDriveState, ::testing::ValuesIn(kCases));

// A member made missing leaves its row empty; a drive put in that row
// rebuilds; a sequence number kept by the firmware stays.
TEST(SimDriveStateLife, MissingRowIsFilledAndRebuilt) {
    SimDir dir;
    (void)read(0, FwCmd::kPdGetList, 32);
    ASSERT_EQ(dcmd(0, FwCmd::kPdMarkMissing, 0, 0, mailbox(refOf(9))).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    const std::string marked = dir.read(dir.state());
    EXPECT_NE(marked.find("\"missing\": true"), std::string::npos);
    EXPECT_EQ(u16(info(9), 184), 0x00u) << "unconfigured good";
    Reply cfg = read(0, FwCmd::kCfgGet, 2000);
    EXPECT_EQ(u16(cfg.data, 32 + 32 + 8), 0xFFFFu) << "array 0, row 1 is missing";

    // A spare cannot fill it; a SATA disk cannot join the SAS disks of the
    // array until the controller mixes them; then an unconfigured drive
    // can, once.
    EXPECT_EQ(dcmd(0, FwCmd::kPdReplaceMissing, 0, 0, mailbox(refOf(13), 1u << 16)).status, 50u);
    EXPECT_EQ(dcmd(0, FwCmd::kPdReplaceMissing, 0, 0, mailbox(refOf(14), 1u << 16)).status, 38u);
    std::string state = dir.read(dir.state());
    const std::string key = "\"libId\": 0,";
    ASSERT_NE(state.find(key), std::string::npos);
    state.replace(state.find(key), key.size(), key + " \"ctrlInfo\": {\"pdMixSupport\": 15},");
    dir.write(dir.state(), state);
    ASSERT_EQ(dcmd(0, FwCmd::kPdReplaceMissing, 0, 0, mailbox(refOf(14), 1u << 16)).status, 0u);
    EXPECT_EQ(dcmd(0, FwCmd::kPdReplaceMissing, 0, 0, mailbox(refOf(15), 1u << 16)).status, 10u);
    EXPECT_EQ(u16(info(14), 184), 0x14u) << "rebuilding";
    cfg = read(0, FwCmd::kCfgGet, 2000);
    EXPECT_EQ(u16(cfg.data, 32 + 32 + 8), 14u);
    Reply progress = read(0, FwCmd::kPdGetProgress, 0, mailbox(14));
    EXPECT_EQ(u32(progress.data, 0) & 1u, 1u) << "a rebuild runs";
    EXPECT_EQ(u16(progress.data, 4), 0u) << "from 0";
}

TEST(SimDriveStateLife, KeptSequenceNumbersStay) {
    SimDir dir;
    (void)read(0, FwCmd::kPdGetList, 32);
    tarnsim::SimStateStore::forgetCache();
    std::string state = dir.read(dir.state());
    const std::string key = "\"libId\": 0,";
    ASSERT_NE(state.find(key), std::string::npos);
    state.replace(state.find(key), key.size(), key + " \"keepSeqNums\": true,");
    dir.write(dir.state(), state);
    tarnsim::SimStateStore::forgetCache();
    const std::uint32_t ref = refOf(14);
    ASSERT_EQ(dcmd(0, FwCmd::kPdPrepareRemoval, 0, 0, mailbox(ref)).status, 0u);
    EXPECT_EQ(refOf(14), ref);
    EXPECT_EQ(dcmd(0, FwCmd::kPdUndoPrepareRemoval, 0, 0, mailbox(ref)).status, 0u);
}

}  // namespace
