// Configuration changes: adding a logical drive, deleting it, hot spares and
// clearing, each kept for the next run.
#include <gtest/gtest.h>

#include <cstring>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_CONFIG_DATA.h"

using namespace simtest;

namespace {

// Drives the simulated firmware through configuration commands and reads the results back from its
// raw reply records. The helpers ask a drive for its current sequence number and state, and build
// a request for a one-array mirror whose drive references carry those live numbers. The tests send
// such requests, drop the cached state so that the next read comes from the state file, and
// compare counts, drive states and status codes. A test makes its SimDir before it sends a
// command, and a request that changes a drive or logical drive needs the sequence number current
// at that moment.
std::uint16_t seqOf(std::uint16_t dev) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &dev, 2);
    return u16(read(0, FwCmd::kPdGetInfo, 0, m).data, 2);
}

// Reads the same drive record as seqOf, at byte 184. The values met below are 0x00 for a free
// drive, 0x02 for a hot spare, 0x14 for one rebuilding and 0x18 for a member in service.
std::uint16_t stateOf(std::uint16_t dev) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &dev, 2);
    return u16(read(0, FwCmd::kPdGetInfo, 0, m).data, 184);
}

// One RAID 1 logical drive with target id 5 on a new array 7 over drives 14
// and 15 of the built-in machine.
std::vector<std::uint8_t> mirrorOnFreeDrives(std::uint64_t blocks) {
    const std::uint32_t len = _CV_CONFIG_DATA::packedLength(1, 1, 0);
    // The buffer holds at least 616 bytes while it is filled through the struct: 32 of header, 288
    // for the array, 256 for the logical drive and 40 for a spare. The resize at the end cuts it
    // back to len, so that the size field and the bytes sent agree.
    std::vector<std::uint8_t> b(std::max<std::uint32_t>(len, 616), 0);
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(b.data());
    cfg->size = len;
    cfg->arrayCount = 1;
    cfg->arraySize = 288;
    cfg->logDrvCount = 1;
    cfg->logDrvSize = 256;
    cfg->sparesSize = 40;
    _CV_ARRAY* a = cfg->arrayAt(0);
    a->arrayRef = 7;
    a->numDrives = 2;
    a->size = blocks;
    a->pd[0].ref.deviceId = 14;
    a->pd[0].ref.seqNum = seqOf(14);
    a->pd[1].ref.deviceId = 15;
    a->pd[1].ref.seqNum = seqOf(15);
    _CV_LD_CONFIG* l = cfg->ldAt(0);
    l->properties.ldRef.targetId = 5;
    std::strcpy(l->properties.name, "scratch");
    l->params.PRL = 1;
    l->params.numDrives = 2;
    l->params.spanDepth = 1;
    l->params.stripeSize = 7;
    // Must equal the arrayRef set above: the span finds its array by reference, not by position.
    l->span[0].arrayRef = 7;
    l->span[0].numBlocks = blocks;
    b.resize(len);
    return b;
}

}  // namespace

TEST(SimConfig, AddedLogicalDriveLastsAndDeletingItFreesItsDrives) {
    SimDir dir;
    const std::uint64_t blocks = 1000000;
    std::vector<std::uint8_t> cfg = mirrorOnFreeDrives(blocks);
    ASSERT_EQ(dcmd(0, FwCmd::kCfgAdd, 1, static_cast<std::uint32_t>(cfg.size()), {}, cfg).status, 0u);
    EXPECT_EQ(dcmd(0, FwCmd::kCfgAdd, 1, static_cast<std::uint32_t>(cfg.size()), {}, cfg).status, 11u)
        << "array 7 and target id 5 are taken now";

    // Dropping the cache makes the next command read the state file, so the checks below prove
    // that the new drive was saved.
    tarnsim::SimStateStore::forgetCache();
    Reply lds = read(0, FwCmd::kLdGetList);
    ASSERT_EQ(u32(lds.data, 0), 3u);
    // List entries start at byte 8 and take 16 bytes, so 8 + 32 is the third one, after the two
    // built-in logical drives. Its size lies 8 bytes into the entry.
    EXPECT_EQ(lds.data[8 + 32], 5u);
    EXPECT_EQ(u64(lds.data, 8 + 32 + 8), blocks) << "a mirror holds one drive's share";
    EXPECT_EQ(stateOf(14), 0x18u);
    Reply conf = read(0, FwCmd::kCfgGet, 2000);
    EXPECT_EQ(u16(conf.data, 4), 3u) << "arrays";

    // Delete it: the new array goes, its drives are unconfigured good again.
    Reply info = read(0, FwCmd::kLdGetInfo, 0, refWord(5));
    const std::uint16_t ldSeq = u16(info.data, 2);
    // The target id sits in the low 16 bits and the sequence number in the high 16, so target 5
    // with sequence 2 would be 0x00020005. A number one too high is refused, and the logical drive
    // must survive that for the next delete to succeed.
    EXPECT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, refWord(5u | (static_cast<std::uint32_t>(ldSeq + 1) << 16))).status, 4u);
    ASSERT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, refWord(5u | (static_cast<std::uint32_t>(ldSeq) << 16))).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(u32(read(0, FwCmd::kLdGetList).data, 0), 2u);
    EXPECT_EQ(stateOf(14), 0x00u);
    EXPECT_EQ(u16(read(0, FwCmd::kCfgGet, 2000).data, 4), 2u);
}

TEST(SimConfig, RefusedBuffersChangeNothing) {
    // Every case spoils one thing in an otherwise valid request, so the expected status can be
    // traced to that one fault.
    struct Case {
        const char* what;
        std::uint64_t blocks;
        std::uint16_t firstDrive;
        // In the last case 0xE4 opens a three-byte UTF-8 sequence, but the 's' after it is no
        // continuation byte.
        const char* name;
        std::uint32_t status;
    } cases[] = {
        {"larger than the drives", 4000000000ull, 14, "scratch", 3},
        {"drive already online", 1000, 8, "scratch", 11},
        {"no such drive", 1000, 77, "scratch", 12},
        {"name that is no UTF-8 text", 1000, 14, "k\xE4se", 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        // The comma operator runs the library call first and discards its result, so the text
        // compared later is the file as it stands after that call.
        const std::string before = (library(0, 0, 0, 68), dir.read(dir.state()));
        std::vector<std::uint8_t> cfg = mirrorOnFreeDrives(k.blocks);
        _CV_CONFIG_DATA* c = reinterpret_cast<_CV_CONFIG_DATA*>(cfg.data());
        c->arrayAt(0)->pd[0].ref.deviceId = k.firstDrive;
        // The number has to belong to the drive now named, not to drive 14. Drive 77 has no record
        // to read one from, so it gets 0.
        c->arrayAt(0)->pd[0].ref.seqNum = k.firstDrive == 77 ? 0 : seqOf(k.firstDrive);
        std::strcpy(c->ldAt(0)->properties.name, k.name);
        EXPECT_EQ(dcmd(0, FwCmd::kCfgAdd, 1, static_cast<std::uint32_t>(cfg.size()), {}, cfg).status, k.status);
        EXPECT_EQ(dir.read(dir.state()), before);
    }
}

TEST(SimConfig, HotSparesAndClearing) {
    SimDir dir;
    // The layout is the one read back further down: device id at byte 0, sequence number at 2,
    // type at 4 and array reference at 8.
    std::vector<std::uint8_t> spare(40, 0);
    const std::uint16_t dev = 14, seq = seqOf(14);
    std::memcpy(&spare[0], &dev, 2);
    std::memcpy(&spare[2], &seq, 2);
    spare[4] = 0x01;  // dedicated
    spare[7] = 1;
    spare[8] = 1;  // to array 1
    // A hard disk does not serve the SSD mirror of array 1.
    ASSERT_EQ(dcmd(0, FwCmd::kCfgMakeHotSpare, 1, 40, {}, spare).status, 38u);
    // Once the controller mixes media and interfaces, it does.
    tarnsim::SimStateStore::forgetCache();
    nlohmann::json state = nlohmann::json::parse(dir.read(dir.state()));
    state["controllers"][0]["ctrlInfo"]["pdMixSupport"] = 0x4F;
    dir.write(dir.state(), state.dump());
    // Without this the next command could still answer from the state in memory, which has the old
    // pdMixSupport.
    tarnsim::SimStateStore::forgetCache();
    ASSERT_EQ(dcmd(0, FwCmd::kCfgMakeHotSpare, 1, 40, {}, spare).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    EXPECT_EQ(stateOf(14), 0x02u);
    Reply conf = read(0, FwCmd::kCfgGet, 2000);
    ASSERT_EQ(u16(conf.data, 12), 2u);
    // The configuration holds two arrays, two logical drives and the built-in spare before the new
    // one: 32 + 576 + 512 + 40 = byte 1160.
    const std::size_t second = 32 + 2 * 288 + 2 * 256 + 40;
    EXPECT_EQ(u16(conf.data, second), 14u);
    EXPECT_EQ(conf.data[second + 4], 0x01u);
    EXPECT_EQ(u16(conf.data, second + 8), 1u);

    // The sequence number is read again, since becoming a spare may have changed it.
    const std::uint32_t ref = 14u | (static_cast<std::uint32_t>(seqOf(14)) << 16);
    ASSERT_EQ(dcmd(0, FwCmd::kCfgRemoveHotSpare, 0, 0, refWord(ref)).status, 0u);
    EXPECT_EQ(stateOf(14), 0x00u);
    // Reading the number afresh here keeps an outdated one from being the cause of the refusal.
    EXPECT_EQ(
        dcmd(0, FwCmd::kCfgRemoveHotSpare, 0, 0, refWord(14u | (static_cast<std::uint32_t>(seqOf(14)) << 16))).status,
        3u)
        << "no longer a spare";

    ASSERT_EQ(dcmd(0, FwCmd::kCfgClear, 0, 0).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    Reply cleared = read(0, FwCmd::kCfgGet);
    EXPECT_EQ(u32(cleared.data, 0), 32u) << "only the header is left";
    // Drive 8 was an online member and drive 13 the hot spare, so clearing has to release both
    // kinds.
    for (std::uint16_t d : {8, 11, 13}) EXPECT_EQ(stateOf(d), 0x00u) << d;
}

TEST(SimConfig, LongOperationsShowInTheProgressRecords) {
    SimDir dir;
    const auto ldRef = [](std::uint8_t target, std::uint16_t seq) {
        return refWord(target | (static_cast<std::uint32_t>(seq) << 16));
    };
    // Consistency check of the RAID 1 logical drive (target 1, sequence 2).
    EXPECT_EQ(dcmd(0, FwCmd::kLdAbortCc, 0, 0, ldRef(1, 2)).status, 5u) << "nothing to abort";
    ASSERT_EQ(dcmd(0, FwCmd::kLdStartCc, 0, 0, ldRef(1, 2)).status, 0u);
    EXPECT_EQ(dcmd(0, FwCmd::kLdStartCc, 0, 0, ldRef(1, 2)).status, 3u) << "already running";
    tarnsim::SimStateStore::forgetCache();
    // Reads name the logical drive by target id alone, while the start and abort commands also
    // carry its sequence number.
    Reply p = read(0, FwCmd::kLdGetProgress, 0, refWord(1));
    ASSERT_EQ(p.status, 0u);
    EXPECT_EQ(u32(p.data, 0), 1u) << "cc active";
    EXPECT_EQ(u32(read(0, FwCmd::kLdGetInfo, 0, refWord(1)).data, 264), 1u) << "and in the information record";
    ASSERT_EQ(dcmd(0, FwCmd::kLdAbortCc, 0, 0, ldRef(1, 2)).status, 0u);
    EXPECT_EQ(u32(read(0, FwCmd::kLdGetProgress, 0, refWord(1)).data, 0), 0u);

    // Take a member of the RAID 5 offline: the built-in hot spare (drive
    // 13) takes its row and rebuilds it.
    std::uint16_t seq = seqOf(9);
    std::vector<std::uint8_t> m(12, 0);
    // The first word holds the device id below the sequence number, and the second the state asked
    // for, 0x10.
    const std::uint32_t w0 = 9u | (static_cast<std::uint32_t>(seq) << 16), off = 0x10;
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &off, 4);
    ASSERT_EQ(dcmd(0, FwCmd::kPdSetState, 0, 0, m).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    // Not the 0x10 asked for: the spare has taken the row, so drive 9 is no longer a member.
    EXPECT_EQ(stateOf(9), 0x01u);
    EXPECT_EQ(stateOf(13), 0x14u);
    std::vector<std::uint8_t> dev(12, 0);
    dev[0] = 13;
    EXPECT_EQ(u32(read(0, FwCmd::kPdGetProgress, 0, dev).data, 0), 1u) << "rebuild active";
    // Byte 12 is the state of the first list entry, 4 bytes into the entry that starts at 8.
    EXPECT_EQ(read(0, FwCmd::kLdGetList).data[12], 2u) << "degraded while it rebuilds";

    // Locating shows in the drive's record.
    ASSERT_EQ(dcmd(0, FwCmd::kPdStartLocate, 0, 0, dev).status, 0u);
    // Testing bit 5 alone keeps other flags in this word from affecting the result.
    EXPECT_NE(u32(read(0, FwCmd::kPdGetInfo, 0, dev).data, 260) & (1u << 5), 0u);
    ASSERT_EQ(dcmd(0, FwCmd::kPdStopLocate, 0, 0, dev).status, 0u);
    EXPECT_EQ(u32(read(0, FwCmd::kPdGetInfo, 0, dev).data, 260) & (1u << 5), 0u);
}
