// The simulated controller's bad-block and mirror commands in-process:
// their replies, their refusals (which change nothing) and their effects.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CliHarness.h"
#include "FwCommands.h"
#include "SimTestSupport.h"
#include "TdxStat.h"
#include "_CV_CONFIG_DATA.h"

namespace {

using simtest::dcmd;
using simtest::read;
using simtest::u16;
using simtest::u32;
using simtest::u64;

// Mailbox word 0 (a logical-drive reference) and byte 4.
std::vector<std::uint8_t> mbox(std::uint8_t target, std::uint16_t seq, std::uint8_t byte4 = 0) {
    // The sequence number goes low byte first into bytes 2 and 3: mbox(3, 7) starts 03 00 07 00,
    // and a sequence number of 300 would give 2C 01. The reply to a command depends on both halves
    // of this reference, so a test can make it stale by changing the sequence number alone.
    return {target, 0, static_cast<std::uint8_t>(seq & 0xFF), static_cast<std::uint8_t>(seq >> 8), byte4, 0, 0, 0, 0, 0,
            0,      0};
}

// Logical drive 3: RAID 1 over drives 20 and 21, sequence number 7, with a
// bad-block log; logical drive 4: RAID 0 over drive 22.
void writeMachine(const simtest::SimDir& dir, bool bbm, bool mirrors, bool broken) {
    // The three flags vary only the controller's abilities and whether the pair's mirror is broken
    // off. The bad-block counters are written in either case, so a refusal with bbm off comes from
    // the missing ability and not from an empty log.
    clitest::StateBuilder b;
    b.controller(0)
        .set("ldFeatures", {{"bbm", bbm}, {"mirrors", mirrors}})
        .enclosure(32, 4)
        .drive(20, 32, 0, "SAS", "HDD", 1172123568, "online")
        .drive(21, 32, 1, "SAS", "HDD", 1172123568, "online")
        .drive(22, 32, 2, "SAS", "HDD", 1172123568, "online")
        .array(0, {20, 21})
        .array(1, {22})
        .logicalDrive(
            3, 1, 0, "pair",
            {{"seqNum", 7}, {"badBlocks", 1}, {"bbmCorrected", 2}, {"bbmUncorrected", 9}, {"mirrorBroken", broken}})
        .logicalDrive(4, 0, 1, "single");
    dir.write(dir.state(), b.text());
}

TEST(LdMiscSim, BadBlockLogsAnswerAndClear) {
    simtest::SimDir dir;
    writeMachine(dir, true, false, false);
    simtest::Reply one = read(0, FwCmd::kLdGetBbtEntries, 32, mbox(3, 7));
    ASSERT_EQ(one.status, 0u);
    EXPECT_EQ(u64(one.data, 0), 2u);
    EXPECT_EQ(u64(one.data, 8), 9u);
    // The table is an 8-byte header followed by 32-byte records, and 2056 bytes hold 64 of them.
    // The record's place follows the target id, not the position in the list: drive 3 is the first
    // logical drive, yet its record starts at 8 + 3 * 32 = 104.
    simtest::Reply all = read(0, FwCmd::kLdGetAllBbtEntries, 2056);
    ASSERT_EQ(all.status, 0u);
    EXPECT_EQ(u32(all.data, 0), 2u);
    EXPECT_EQ(u64(all.data, 8 + 3 * 32), 2u);
    EXPECT_EQ(u64(all.data, 8 + 3 * 32 + 8), 9u);
    // A stale sequence number and an unknown target id are refused.
    EXPECT_EQ(read(0, FwCmd::kLdGetBbtEntries, 32, mbox(3, 6)).status,
              static_cast<std::uint32_t>(TDX_STAT_INVALID_SEQUENCE_NUMBER));
    EXPECT_EQ(read(0, FwCmd::kLdGetBbtEntries, 32, mbox(9, 7)).status,
              static_cast<std::uint32_t>(TDX_STAT_DEVICE_NOT_FOUND));
    EXPECT_EQ(dcmd(0, FwCmd::kLdClearBbt, 0, 0, mbox(3, 6)).status,
              static_cast<std::uint32_t>(TDX_STAT_INVALID_SEQUENCE_NUMBER));
    // The corrected count is still 2, so the clear refused just above left the log alone.
    EXPECT_EQ(u64(read(0, FwCmd::kLdGetBbtEntries, 32, mbox(3, 7)).data, 0), 2u);
    ASSERT_EQ(dcmd(0, FwCmd::kLdClearBbt, 0, 0, mbox(3, 7)).status, 0u);
    // Sequence number 7 is still accepted here, so a clear does not advance it.
    one = read(0, FwCmd::kLdGetBbtEntries, 32, mbox(3, 7));
    EXPECT_EQ(u64(one.data, 0), 0u);
    EXPECT_EQ(u64(one.data, 8), 0u);
}

TEST(LdMiscSim, BadBlockLogsNeedTheAbility) {
    simtest::SimDir dir;
    writeMachine(dir, false, false, false);
    EXPECT_EQ(read(0, FwCmd::kLdGetBbtEntries, 32, mbox(3, 7)).status,
              static_cast<std::uint32_t>(TDX_STAT_INVALID_CMD));
    EXPECT_EQ(read(0, FwCmd::kLdGetAllBbtEntries, 2056).status, static_cast<std::uint32_t>(TDX_STAT_INVALID_CMD));
}

TEST(LdMiscSim, MirrorViewIsReadInTwoPhases) {
    simtest::SimDir dir;
    writeMachine(dir, false, true, true);
    simtest::Reply head = read(0, FwCmd::kLdGetMirrorView, 616, mbox(3, 7));
    ASSERT_EQ(head.status, 0u);
    // The first read serves to learn the full length from the reply's first word; the second read
    // then asks for exactly that many bytes.
    const std::uint32_t size = u32(head.data, 0);
    EXPECT_EQ(u16(head.data, 4), 1u);  // arrayCount
    EXPECT_EQ(u16(head.data, 8), 1u);  // logDrvCount
    EXPECT_EQ(size, _CV_CONFIG_DATA::packedLength(1, 1, 0));
    simtest::Reply whole = read(0, FwCmd::kLdGetMirrorView, size, mbox(3, 7));
    ASSERT_EQ(whole.status, 0u);
    // cfg points into the reply's buffer, so whole must outlive every use of it.
    const _CV_CONFIG_DATA* cfg = reinterpret_cast<const _CV_CONFIG_DATA*>(whole.data.data());
    // The broken-off half: drive 21 alone, one RAID-0 drive under target 3.
    EXPECT_EQ(cfg->arrayAt(0)->numDrives, 1u);
    // Drive 21 is the second member of array 0, which was built from drives 20 and 21.
    EXPECT_EQ(cfg->arrayAt(0)->pd[0].ref.deviceId, 21u);
    EXPECT_EQ(cfg->ldAt(0)->properties.ldRef.targetId, 3u);
    EXPECT_EQ(cfg->ldAt(0)->params.PRL, 0u);
}

TEST(LdMiscSim, MirrorCommandsRefuseAndJoin) {
    struct Refusal {
        bool mirrors;
        bool broken;
        std::uint32_t opcode;
        std::vector<std::uint8_t> mbox;
        std::uint32_t status;
    };
    // Each row spoils one condition: the ability is off (the first two), the data source is
    // neither 0 nor 1, the sequence number is stale, there is no broken-off mirror to join, the
    // mirror is already broken off, or the drive is RAID 0 and has no mirror.
    const std::vector<Refusal> refusals = {
        {false, true, FwCmd::kLdJoinMirror, mbox(3, 7, 0), TDX_STAT_INVALID_CMD},
        {false, false, FwCmd::kLdBreakMirror, mbox(3, 7), TDX_STAT_INVALID_CMD},
        {true, true, FwCmd::kLdJoinMirror, mbox(3, 7, 2), TDX_STAT_INVALID_PARAMETER},
        {true, true, FwCmd::kLdJoinMirror, mbox(3, 6, 0), TDX_STAT_INVALID_SEQUENCE_NUMBER},
        {true, false, FwCmd::kLdJoinMirror, mbox(3, 7, 0), TDX_STAT_INVALID_PARAMETER},
        {true, true, FwCmd::kLdBreakMirror, mbox(3, 7), TDX_STAT_INVALID_PARAMETER},
        {true, false, FwCmd::kLdBreakMirror, mbox(4, 1), TDX_STAT_INVALID_PARAMETER},
    };
    for (const Refusal& r : refusals) {
        simtest::SimDir dir;
        // Each row gets a fresh directory and machine, so no row depends on what an earlier one
        // left behind.
        writeMachine(dir, false, r.mirrors, r.broken);
        const std::string before = dir.read(dir.state());
        EXPECT_EQ(dcmd(0, r.opcode, 0, 0, r.mbox).status, r.status) << std::hex << r.opcode;
        // The state is compared as text, so even a rewrite with different formatting would fail.
        EXPECT_EQ(dir.read(dir.state()), before) << std::hex << r.opcode;
    }
    for (std::uint8_t source : {0, 1}) {
        simtest::SimDir dir;
        writeMachine(dir, false, true, true);
        ASSERT_EQ(dcmd(0, FwCmd::kLdJoinMirror, 0, 0, mbox(3, 7, source)).status, 0u);
        // The same join is refused the second time because the first one ended the broken state.
        // The status names the parameter and not the sequence number, so 7 is still current after
        // a join.
        EXPECT_EQ(dcmd(0, FwCmd::kLdJoinMirror, 0, 0, mbox(3, 7, source)).status,
                  static_cast<std::uint32_t>(TDX_STAT_INVALID_PARAMETER));
        // A break is accepted only on a joined pair, so its success after the join confirms that
        // the mirror was whole again.
        ASSERT_EQ(dcmd(0, FwCmd::kLdBreakMirror, 0, 0, mbox(3, 7)).status, 0u);
    }
}

}  // namespace
