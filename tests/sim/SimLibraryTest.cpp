// The library packets: discovery, the DCMD frame checks, faults, the journal
// and the pass-through blocks.
#include <gtest/gtest.h>

#include <cstring>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimDefaultMachine.h"
#include "SimModelJson.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

using namespace simtest;

namespace {

// A 12-byte mailbox with `v` in its first two bytes, in the host's byte order, and the other ten
// zero. On a little-endian host 9 gives 09 00 and then zeros, the text the journal test expects.
std::vector<std::uint8_t> mboxHalf0(std::uint16_t v) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(m.data(), &v, 2);
    return m;
}

// The ids are out of numeric order, so a reply that sorted them, or numbered the controllers from
// 0, fails the discovery test. Only controller 5 has a product name; the other fields are left
// out.
std::string threeControllers() {
    return R"({"controllers": [{"libId": 7}, {"libId": 3}, {"libId": 5, "productName": "Third"}]})";
}

}  // namespace

TEST(SimLibrary, DiscoveryReportsTheControllersOfTheState) {
    SimDir dir;
    Reply r = library(0, 0, 0, 68);
    EXPECT_EQ(r.status, 0u);
    r = library(0, 3, 0, 68);
    ASSERT_EQ(r.status, 0u);
    EXPECT_EQ(u16(r.data, 0), 1u) << "the built-in machine has one controller";
    EXPECT_EQ(u32(r.data, 4), 0u);

    // The state file is replaced between two calls of one process, so the next call must answer
    // from the new text and not from the model read before.
    dir.write(dir.state(), threeControllers());
    r = library(0, 3, 0, 68);
    ASSERT_EQ(r.status, 0u);
    EXPECT_EQ(u16(r.data, 0), 3u);
    // After the count at offset 0 the ids stand four bytes apart from offset 4, in the order of
    // the state file: 7, 3, 5.
    EXPECT_EQ(u32(r.data, 4), 7u);
    EXPECT_EQ(u32(r.data, 8), 3u);
    EXPECT_EQ(u32(r.data, 12), 5u);

    // The third argument is the controller's libId, not its place in the list: 5 names the third
    // controller here.
    r = library(1, 0, 5, 2048);
    ASSERT_EQ(r.status, 0u);
    EXPECT_EQ(text(r.data, 1344, 80), "Third");
    EXPECT_EQ(u16(r.data, 0), tarnsim::defaultController(5).vendorId) << "left-out fields keep built-in values";
    EXPECT_EQ(library(1, 0, 4, 2048).status, 0x800Au) << "no controller 4";
    EXPECT_EQ(library(9, 9, 0, 0).status, 0x8001u);
}

// Each row sends one frame to controller 0 of the built-in machine. A frame that disagrees with
// the opcode's row in the table gets status 3 and a message on standard error; every other outcome
// is told by the status alone.
TEST(SimLibrary, DcmdFramesAreCheckedAgainstTheOpcodeTable) {
    SimDir dir;
    struct Case {
        const char* what;
        std::uint32_t opcode;
        // 0 is no data, 1 to the firmware, 2 from it and 3 both ways.
        std::uint8_t direction;
        std::uint32_t length;
        std::uint32_t status;
        const char* message;  // expected on standard error, "" for none
    } cases[] = {
        {"right frame", FwCmd::kCtrlGetInfo, 2, 2048, 0, ""},
        {"write instead of read", FwCmd::kCtrlGetInfo, 1, 2048, 3,
         "direction 1 (to the firmware); the opcode moves data from the firmware"},
        {"no direction", FwCmd::kCtrlGetInfo, 0, 2048, 3, "direction 0"},
        {"short fixed length", FwCmd::kCtrlGetInfo, 2, 100, 3, "data length 100; the opcode moves 2048 bytes"},
        {"caller length used", FwCmd::kPdGetList, 2, 4096, 0, ""},
        {"caller length missing", FwCmd::kPdGetList, 2, 0, 3, "data length 0; the header alone is 32 bytes"},
        {"private opcode", FwCmd::kCtrlGetOemInfo, 2, 24, 0, ""},
        {"both ways for a read", FwCmd::kCfgGet, 3, 616, 3, "direction 3"},
        {"unknown opcode", 0x01FF0000, 2, 16, 2, ""},
        {"known, not carried out", FwCmd::kCtrlAlarmOp05, 0, 0, 1, ""},
        {"alarm read", FwCmd::kCtrlGetAlarm, 2, 1, 0, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The capture is ended before the checks that follow, so that what a failed check prints
        // is not swallowed or taken for the library's output.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        Reply r = dcmd(0, k.opcode, k.direction, k.length);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the library never writes standard output";
        EXPECT_EQ(r.status, k.status);
        // The message is looked for as a part of the output, so the words around it may change,
        // but the opcode must stand there too in eight hex digits, such as 0x01010000.
        if (*k.message) {
            EXPECT_NE(err.find(k.message), std::string::npos) << err;
            char op[16];
            std::snprintf(op, sizeof op, "0x%08X", static_cast<unsigned>(k.opcode));
            EXPECT_NE(err.find(op), std::string::npos) << err;
        } else {
            // This holds for the refused rows without a message as well: statuses 1 and 2 come
            // without a word on standard error.
            EXPECT_EQ(err, "");
        }
    }
}

// One fault is bound to the second call of its opcode; the other names no call and strikes the
// first packet it matches, the one sent as library(1, 0, ...).
TEST(SimLibrary, InjectedStatusReachesTheCaller) {
    SimDir dir;
    dir.write(dir.state(), R"({"controllers": [{"libId": 0}],
        "faults": [{"opcode": "0x01010000", "call": 2, "status": 12},
                   {"library": "0x0100", "status": 34}]})");
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).status, 0u);
    Reply second = read(0, FwCmd::kCtrlGetInfo);
    EXPECT_EQ(second.status, 12u) << "the second call fails";
    EXPECT_EQ(u16(second.data, 0), 0u) << "and moves no data";
    EXPECT_EQ(read(0, FwCmd::kCtrlGetInfo).status, 0u);
    EXPECT_EQ(library(1, 0, 0, 2048).status, 34u);
    // The calls are counted in the state, across runs.
    const nlohmann::json s = nlohmann::json::parse(dir.read(dir.state()));
    // All three calls of the opcode are counted, the failed one and the two that passed.
    EXPECT_EQ(s["faults"][0]["seen"], 3);
}

TEST(SimLibrary, InjectedCountsAndShortRepliesReachTheCaller) {
    SimDir dir;
    dir.write(dir.state(), R"({"controllers": [{"libId": 0, "drives": [{"deviceId": 4}, {"deviceId": 5}]}],
        "faults": [{"opcode": "0x02010000", "count": 40},
                   {"opcode": "0x03010000", "shortBy": 1000}]})");
    Reply pd = read(0, FwCmd::kPdGetList);
    EXPECT_EQ(pd.status, 0u);
    EXPECT_EQ(u32(pd.data, 0), 56u) << "size is true";
    // Forty entries cannot fit in the 56 bytes that size states, so a caller that goes by the
    // count alone would read past the list.
    EXPECT_EQ(u32(pd.data, 4), 40u) << "count is the injected one";
    Reply ld = read(0, FwCmd::kLdGetList);
    EXPECT_EQ(ld.status, 0u);
    EXPECT_EQ(ld.data.size(), 1032u);
}

// The journal is switched on in the state, then one harmless read and one key command are sent:
// the first must be recorded with its mailbox, the second without it.
TEST(SimLibrary, JournalRecordsCommandsWithoutKeyMaterial) {
    SimDir dir;
    nlohmann::json s = tarnsim::machineToJson(tarnsim::defaultMachine());
    s["journal"] = true;
    dir.write(dir.state(), s.dump());
    read(0, FwCmd::kPdGetInfo, 0, mboxHalf0(9));
    // 'K' is the byte 0x4B and the mailbox holds it twice, so the key would show in the journal as
    // "4B" if written in hex and as "KK" if written as text.
    std::vector<std::uint8_t> secretData(256, 'K');
    dcmd(0, FwCmd::kCtrlSetLockKeyId, 1, 256, mboxHalf0(0x4B4B), secretData);

    const std::string j = dir.read(dir.state() + ".journal");
    std::vector<nlohmann::json> lines;
    std::size_t start = 0;
    // Each record is one JSON object ended by a newline. A last record without its newline is not
    // collected here, and the count below then fails.
    for (std::size_t nl; (nl = j.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(nlohmann::json::parse(j.substr(start, nl - start)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["opcode"], "0x02020000");
    EXPECT_EQ(lines[0]["mbox"], "09 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(lines[0]["length"], 512);
    EXPECT_EQ(lines[0]["direction"], 2);
    EXPECT_EQ(lines[0]["status"], 0);
    // The parsed object does not keep the order in which fields were written, so the order is
    // checked on the raw text.
    EXPECT_EQ(j.substr(0, j.find('\n')),
              "{\"type\":6,\"command\":3,\"controller\":0,\"opcode\":\"0x02020000\",\"direction\":2,\"length\":512,"
              "\"mbox\":\"09 00 00 00 00 00 00 00 00 00 00 00\",\"status\":0}")
        << "the line's fields in their order";
    EXPECT_EQ(lines[1]["opcode"], "0x01150302");
    EXPECT_FALSE(lines[1].contains("mbox"));
    EXPECT_EQ(j.find("4B"), std::string::npos) << j;
    EXPECT_EQ(j.find("KK"), std::string::npos) << j;
}

TEST(SimLibrary, PassThroughAnswersFromInquiryAndIdentifyData) {
    SimDir dir;
    Buffers bufs;
    // SCSI INQUIRY of drive 8.
    std::vector<std::uint8_t> block(64 + 96, 0);
    // The block as used here: device id at 0, SCSI status at 10, CDB length at 11, the CDB from
    // 12, data length at 60 and the data from 64.
    const std::uint16_t dev = 8;
    std::memcpy(&block[0], &dev, 2);
    block[2] = 1;
    block[4] = 2;
    block[11] = 6;
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 96, 0};
    std::memcpy(&block[12], cdb, 6);
    std::uint32_t len = 96;
    std::memcpy(&block[60], &len, 4);
    std::uint8_t pkt[36] = {0};
    // The packet has its type and command in the first two bytes, the device id at 8, the block's
    // size at 28 and at 32 the 32-bit address that `bufs` gave out for the block.
    pkt[0] = 6;
    pkt[1] = 0;
    std::memcpy(pkt + 8, &dev, 2);
    std::uint32_t size = static_cast<std::uint32_t>(block.size());
    std::memcpy(pkt + 28, &size, 4);
    std::uint32_t addr = bufs.add(block);
    std::memcpy(pkt + 32, &addr, 4);
    // The answer is written into `block` itself, so the commands below change the block and send
    // the same packet again.
    ASSERT_EQ(tarnsim::SimLibrary::process(pkt, bufs), 0u);
    EXPECT_EQ(block[10], 0u) << "SCSI status good";
    EXPECT_EQ(u32(block, 60), 96u);
    // INQUIRY data has the vendor in bytes 8 to 15, padded with spaces, and the product from byte
    // 16 on.
    EXPECT_EQ(text(block, 64 + 8, 8), "TOLVARA ");
    EXPECT_EQ(text(block, 64 + 16, 10), "TV6K600S12");

    // LOG SENSE of the temperature page: byte 9 is the drive's temperature.
    const std::uint8_t logSense[10] = {0x4D, 0, 0x4D, 0, 0, 0, 0, 0, 32, 0};
    block[11] = 10;
    std::memcpy(&block[12], logSense, 10);
    len = 32;
    std::memcpy(&block[60], &len, 4);
    ASSERT_EQ(tarnsim::SimLibrary::process(pkt, bufs), 0u);
    EXPECT_EQ(block[10], 0u);
    // The CDB asked for 0x4D, which is page control 1 in the top two bits (0x40) and page 0x0D;
    // the reply's first byte is the page alone.
    EXPECT_EQ(block[64], 0x0Du);
    EXPECT_EQ(block[64 + 9], 33u) << "drive 8 in slot 0 of the built-in machine runs at 33 degrees";

    // An unsupported CDB answers check condition.
    block[12] = 0x5A;
    // The call itself still succeeds: the refusal is in the block's SCSI status, which was 0 after
    // the command before.
    ASSERT_EQ(tarnsim::SimLibrary::process(pkt, bufs), 0u);
    EXPECT_EQ(block[10], 2u);

    // SATA IDENTIFY of drive 14.
    Buffers sbufs;
    // 60 bytes of header and 512 of identify data make 572. The command FIS starts at byte 8, and
    // its third byte, 0xEC, is IDENTIFY DEVICE.
    std::vector<std::uint8_t> sata(572, 0);
    sata[0] = 14;
    sata[1] = 2;
    sata[8] = 0x27;
    sata[9] = 0x80;
    sata[10] = 0xEC;
    std::uint32_t fis = 20, data = 512;
    std::memcpy(&sata[32], &fis, 4);
    std::memcpy(&sata[36], &data, 4);
    std::uint8_t spkt[36] = {0};
    spkt[0] = 6;
    spkt[1] = 2;
    size = 572;
    std::memcpy(spkt + 28, &size, 4);
    addr = sbufs.add(sata);
    std::memcpy(spkt + 32, &addr, 4);
    ASSERT_EQ(tarnsim::SimLibrary::process(spkt, sbufs), 0u);
    // The serial number starts at byte 20 of the identify data. Each 16-bit word has its two
    // characters swapped, so this byte is the second character of the serial number.
    EXPECT_EQ(sata[60 + 20], 'K') << "serial number, byte-swapped ATA text";
    sata[0] = 8;  // a SAS drive has no identify data
    // Only the block's first byte changed, so the drive is taken from the block. Here the call
    // itself fails, unlike the unsupported CDB above.
    EXPECT_EQ(tarnsim::SimLibrary::process(spkt, sbufs), 3u);
}

TEST(SimLibrary, EventLogIsReadPagedAndCleared) {
    SimDir dir;
    Reply info = read(0, FwCmd::kCtrlGetEventLogInfo);
    ASSERT_EQ(info.status, 0u);
    EXPECT_EQ(u32(info.data, 0), 4u) << "newest";
    EXPECT_EQ(u32(info.data, 4), 1u) << "oldest";

    // The first word is the sequence number to start from, the second a filter that lets all of
    // this log's events through.
    std::vector<std::uint8_t> all(12, 0);
    const std::uint32_t from = 2, everything = 0x0000FFFFu;
    std::memcpy(&all[0], &from, 4);
    std::memcpy(&all[4], &everything, 4);
    Reply count = read(0, FwCmd::kCtrlGetEventCount, 0, all);
    ASSERT_EQ(count.status, 0u);
    EXPECT_EQ(u32(count.data, 0), 3u);

    // Room for an 8-byte head and two records of 256 bytes. Three events match, so the reply stops
    // after events 2 and 3.
    Reply page = read(0, FwCmd::kCtrlGetEvents, 8 + 2 * 256, all);
    ASSERT_EQ(page.status, 0u);
    EXPECT_EQ(u32(page.data, 0), 2u) << "as many records as the buffer holds";
    EXPECT_EQ(u32(page.data, 8), 2u);
    EXPECT_EQ(u32(page.data, 8 + 256), 3u);
    EXPECT_EQ(text(page.data, 8 + 128, 128), "Battery Present");

    // A clear logs itself as event 5 and marks it; the events before it are
    // deleted but kept for a host that reads from the oldest on.
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlClearEventLog, 0, 0).status, 0u);
    std::vector<std::uint8_t> afterClear(12, 0);
    // One past the clear's own event 5. With nothing to count the answer is status 35, not a count
    // of zero.
    const std::uint32_t next = 6;
    std::memcpy(&afterClear[0], &next, 4);
    std::memcpy(&afterClear[4], &everything, 4);
    EXPECT_EQ(read(0, FwCmd::kCtrlGetEventCount, 0, afterClear).status, 35u) << "no event since the clear";
    count = read(0, FwCmd::kCtrlGetEventCount, 0, all);
    ASSERT_EQ(count.status, 0u);
    EXPECT_EQ(u32(count.data, 0), 4u) << "events 2 to 4 and the clear";
    info = read(0, FwCmd::kCtrlGetEventLogInfo);
    EXPECT_EQ(u32(info.data, 8), 5u) << "cleared at the clear's own event";

    // The next run reads the sequence numbers back from the state file.
    tarnsim::SimStateStore::forgetCache();
    // With the cache dropped the whole reply must come out byte for byte as before, from what the
    // clear wrote to the file.
    EXPECT_EQ(read(0, FwCmd::kCtrlGetEventLogInfo).data, info.data);
    EXPECT_EQ(u32(info.data, 0), 5u) << "newest: the clear";
    EXPECT_EQ(u32(info.data, 4), 1u) << "oldest: the deleted events stay";
}
