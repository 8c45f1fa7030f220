// The simulated firmware's drive operations in-process, over
// fixtures/operations.json: what each command with a wrong reference, state
// or mailbox answers (and that it changes nothing), and what the accepted
// ones change.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FwCommands.h"
#include "SimTestSupport.h"
#include "TdxStat.h"

namespace {

using simtest::Reply;

// Sends drive commands to the simulated firmware through simtest::read and checks the reply and
// the state file. A command's arguments are packed by ref() and mbox() into a 12-byte mailbox, two
// words at offsets 0 and 4 with the last four bytes zero. The refusal suite runs each row of
// kRefusals on a fresh copy of the fixture and compares the state file before and after. The other
// test reads progress records and checks their fields at fixed byte offsets.
std::vector<std::uint8_t> mbox(std::uint32_t w0, std::uint32_t w1 = 0) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &w1, 4);
    return m;
}

// Every drive of the fixture has sequence number 1.
std::uint32_t ref(std::uint16_t deviceId, std::uint16_t seq = 1) {
    // The device id fills the low half and the sequence number the high half: ref(9, 2) is
    // 0x00020009, which the fixture's drive 9, at sequence 1, must refuse as stale.
    return deviceId | (static_cast<std::uint32_t>(seq) << 16);
}

std::string fixture() {
    std::ifstream in(std::string(BREVANT_DRVPROG_DIR) + "/fixtures/operations.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// w0 is the drive acted on. w1 depends on the opcode: the source drive of a copyback, the suspend
// or resume choice, or 0 where the command takes no second argument.
struct Refusal {
    const char* name;
    std::uint32_t opcode;
    std::uint32_t w0;
    std::uint32_t w1;
    std::uint32_t status;
};

// gtest calls this to describe a parameter, so a failure shows the row's name instead of the raw
// bytes of the struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const std::uint32_t kSuspend = 0;
const std::uint32_t kResume = 1;

// In the copyback rows the destination comes first and the source second: ref(16), ref(8, 2) has
// the stale source, ref(16, 3), ref(8) the stale destination. The rows rely on the states the
// fixture gives its drives, such as 11 rebuilding, 18 with its rebuild suspended, 13 already the
// source of a copyback and 15 clearing, so changing a drive there can change the status expected
// here.
const Refusal kRefusals[] = {
    {"rebuild of an online member", FwCmd::kPdStartRebuild, ref(8), 0, TDX_STAT_WRONG_STATE},
    {"rebuild of a drive in no array", FwCmd::kPdStartRebuild, ref(16), 0, TDX_STAT_WRONG_STATE},
    {"rebuild with a stale sequence number", FwCmd::kPdStartRebuild, ref(9, 2), 0, TDX_STAT_INVALID_SEQUENCE_NUMBER},
    {"rebuild of an unknown device", FwCmd::kPdStartRebuild, ref(99), 0, TDX_STAT_DEVICE_NOT_FOUND},
    {"rebuild abort of a drive not rebuilding", FwCmd::kPdAbortRebuild, ref(9), 0, TDX_STAT_WRONG_STATE},
    {"rebuild suspend of a suspended rebuild", FwCmd::kPdSuspendResumeRebuild, ref(18), kSuspend,
     TDX_STAT_ABORT_NOT_POSSIBLE},
    {"rebuild resume of a running rebuild", FwCmd::kPdSuspendResumeRebuild, ref(11), kResume,
     TDX_STAT_ABORT_NOT_POSSIBLE},
    {"rebuild suspend of a drive not rebuilding", FwCmd::kPdSuspendResumeRebuild, ref(8), kSuspend,
     TDX_STAT_ABORT_NOT_POSSIBLE},
    {"rebuild suspend with another byte", FwCmd::kPdSuspendResumeRebuild, ref(11), 2, TDX_STAT_INVALID_PARAMETER},
    {"copyback with a stale source", FwCmd::kPdStartCopyback, ref(16), ref(8, 2), TDX_STAT_INVALID_SEQUENCE_NUMBER},
    {"copyback with a stale destination", FwCmd::kPdStartCopyback, ref(16, 3), ref(8),
     TDX_STAT_INVALID_SEQUENCE_NUMBER},
    {"copyback onto itself", FwCmd::kPdStartCopyback, ref(8), ref(8), TDX_STAT_INVALID_PARAMETER},
    {"copyback between block sizes", FwCmd::kPdStartCopyback, ref(17), ref(8), TDX_STAT_INVALID_PARAMETER},
    {"copyback from a drive in no array", FwCmd::kPdStartCopyback, ref(16), ref(15), TDX_STAT_WRONG_STATE},
    {"copyback from an offline member", FwCmd::kPdStartCopyback, ref(16), ref(9), TDX_STAT_WRONG_STATE},
    {"copyback onto a member", FwCmd::kPdStartCopyback, ref(10), ref(8), TDX_STAT_WRONG_STATE},
    {"copyback onto a clearing drive", FwCmd::kPdStartCopyback, ref(15), ref(8), TDX_STAT_WRONG_STATE},
    {"second copyback from one source", FwCmd::kPdStartCopyback, ref(16), ref(13), TDX_STAT_WRONG_STATE},
    {"copyback abort without one", FwCmd::kPdAbortCopyback, ref(8), 0, TDX_STAT_WRONG_STATE},
    {"copyback resume of a running copyback", FwCmd::kPdSuspendResumeCopyback, ref(13), kResume,
     TDX_STAT_ABORT_NOT_POSSIBLE},
    {"clear of a clearing drive", FwCmd::kPdStartClear, ref(15), 0, TDX_STAT_WRONG_STATE},
    {"clear of a member", FwCmd::kPdStartClear, ref(8), 0, TDX_STAT_WRONG_STATE},
    {"clear abort without one", FwCmd::kPdAbortClear, ref(16), 0, TDX_STAT_ABORT_NOT_POSSIBLE},
};

class SimDriveOperationRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SimDriveOperationRefusal, AnswersItsStatusAndChangesNothing) {
    const Refusal& r = GetParam();
    simtest::SimDir dir;
    dir.write(dir.state(), fixture());
    ASSERT_EQ(simtest::read(0, FwCmd::kPdGetList).status, 0u);  // writes the whole state
    // The snapshot has to follow the list read above. Taken earlier, it would hold the fixture's
    // own text, and the simulator's first write could differ from it without any drive having
    // changed.
    const std::string before = dir.read(dir.state());
    EXPECT_EQ(simtest::read(0, r.opcode, 0, mbox(r.w0, r.w1)).status, r.status);
    // The whole file is compared as text, so a refused command may not alter a field, even one
    // unrelated to the drive it names.
    EXPECT_EQ(dir.read(dir.state()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, SimDriveOperationRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

// The progress record: active and pause bits, the word and the elapsed
// time; a copyback reported by its source too.
TEST(SimDriveOperations, ProgressRecords) {
    simtest::SimDir dir;
    dir.write(dir.state(), fixture());
    struct Row {
        std::uint16_t deviceId;
        std::uint32_t active;
        // Byte offset of the progress word in the record: 4 for a rebuild or copyback, 12 for a
        // clear. The elapsed seconds follow two bytes later.
        std::size_t word;
        std::uint16_t progress;
        std::uint16_t elapsed;
        std::uint32_t pause;
    };
    // Active bit 0 is a rebuild, bit 2 a clear and bit 3 a copyback. Drive 18 is suspended, so its
    // rebuild bit is set in both active and pause. Drives 13 and 14 are the two ends of one
    // copyback and must report the same figures. Drive 8 has nothing running and reads zero
    // throughout.
    const Row rows[] = {
        {11, 1u << 0, 4, 32768, 3599, 0}, {18, 1u << 0, 4, 655, 61, 1u << 0}, {14, 1u << 3, 4, 49151, 600, 0},
        {13, 1u << 3, 4, 49151, 600, 0},  {15, 1u << 2, 12, 21845, 125, 0},   {8, 0, 4, 0, 0, 0},
    };
    for (const Row& row : rows) {
        std::vector<std::uint8_t> m(12, 0);
        // One byte is enough because the ids in the table are all below 256. The sequence half
        // stays 0, although the fixture's drives are at 1, and the read must still succeed.
        m[0] = static_cast<std::uint8_t>(row.deviceId);
        Reply p = simtest::read(0, FwCmd::kPdGetProgress, 0, m);
        // A failed read ends the test here, since the offsets below mean something only in a
        // record that was returned.
        ASSERT_EQ(p.status, 0u) << row.deviceId;
        EXPECT_EQ(simtest::u32(p.data, 0), row.active) << row.deviceId;
        EXPECT_EQ(simtest::u16(p.data, row.word), row.progress) << row.deviceId;
        EXPECT_EQ(simtest::u16(p.data, row.word + 2), row.elapsed) << row.deviceId;
        EXPECT_EQ(simtest::u32(p.data, 16), row.pause) << row.deviceId;
    }
}

}  // namespace
