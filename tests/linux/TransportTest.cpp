// The library transport: packets, blocks below 4 GiB, copies bounded by the
// caller's buffer, the error-word rules and the SCSI status lines. A fake
// entry point stands in for the library and checks what it is handed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "DriverTdxDPParams.h"
#include "OstError.h"
#include "StpTdxDpParams.h"
#include "TarnlibDp.h"
#include "TlCtrlId.h"

namespace {

// Holds what the last call of fakeEntry was handed, copied before the reply runs, so the checks
// see what was sent and not what the reply wrote over it.
struct Seen {
    std::uint8_t packet[36];
    std::vector<std::uint8_t> block;
    std::vector<std::uint8_t> data;  // DCMD: the data the descriptor names
    // Counts entries into the library. Tests that expect a command to be refused check that this
    // stays 0.
    int calls = 0;
};

Seen gSeen;
// Plays the firmware's part: it may write into the block or data and returns the library status.
// While it is empty, fakeEntry returns 0 and leaves the block alone; data is null for anything but
// a DCMD.
std::function<std::uint32_t(std::uint8_t* block, std::uint8_t* data)> gReply;

// Copies the bytes out instead of casting, because the offsets read here need not be aligned for a
// 32-bit load.
std::uint32_t rd32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Takes the 36-byte packet apart by offset: block size at 28, 32-bit block address at 32. The
// copies must come before gReply, which may overwrite the same memory.
std::uint32_t fakeEntry(void* p) {
    std::uint8_t* packet = static_cast<std::uint8_t*>(p);
    ++gSeen.calls;
    std::memcpy(gSeen.packet, packet, 36);
    std::uint32_t size = rd32(packet + 28);
    // The address field has only 32 bits. A block placed above 4 GiB would lose its upper half and
    // this pointer would lead elsewhere, so a correct copy also proves the placement.
    std::uint8_t* block = reinterpret_cast<std::uint8_t*>(std::uintptr_t(rd32(packet + 32)));
    gSeen.block.assign(block, block + size);
    std::uint8_t* data = nullptr;
    // Only a packet that starts with 6 and 3 carries a descriptor with a length at 0 and a data
    // address at 28. In other blocks those offsets hold something else and must not be followed.
    if (packet[0] == 6 && packet[1] == 3) {
        std::uint32_t len = rd32(block);
        data = reinterpret_cast<std::uint8_t*>(std::uintptr_t(rd32(block + 28)));
        // Reads the full length in the descriptor, so the transport has to provide that many bytes
        // even when its caller gave fewer.
        gSeen.data.assign(data, data + len);
    }
    return gReply ? gReply(block, data) : 0;
}

class FakeDp : public TarnlibDp {
public:
    // The base constructor runs first with a library name that is not meant to be found; the entry
    // point is set afterwards, so it replaces whatever loading left there.
    FakeDp() : TarnlibDp(string("brevant-no-such-library"), string("ProcessLibCommand")) { libEntry_ = &fakeEntry; }
    void unbind() { libEntry_ = nullptr; }
};

class Transport : public ::testing::Test {
protected:
    void SetUp() override {
        ::testing::internal::CaptureStdout();
        dp.reset(new FakeDp());  // its loader line is not looked at here
        ::testing::internal::GetCapturedStdout();
        // The record, the reply and the error word are all global, so each test has to start by
        // clearing what the one before it left.
        gSeen = Seen();
        gReply = nullptr;
        SET_OSTERROR(0);
    }
    void TearDown() override { gReply = nullptr; }

    // Gives the command its controller id and sends it. The id is a fixture member, so the pointer
    // stays valid for as long as the command is used.
    int run(DpParams& p) {
        p.setControllerId(&id);
        return dp->execute(&p);
    }

    std::unique_ptr<FakeDp> dp;
    // The 7 is the value the packet must carry at offset 4.
    TlCtrlId id{7, 255};
};

TEST_F(Transport, DcmdPacketAndDescriptor) {
    std::vector<std::uint8_t> buf(2048);
    // The caller's length is 0, yet the opcode is in the table with 2048 bytes, so all 2048 are
    // copied back. The buffer must therefore really be that large.
    DcmdTdxDpParams p(0x01010000, 0xA1, 0xB2, 0xC3, buf.data(), 0);
    gReply = [](std::uint8_t*, std::uint8_t* data) {
        std::memset(data, 0x5A, 2048);
        return 0u;
    };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(gSeen.packet[0], 6);
    EXPECT_EQ(gSeen.packet[1], 3);
    EXPECT_EQ(rd32(gSeen.packet + 4), 7u);
    EXPECT_EQ(rd32(gSeen.packet + 28), 32u);
    ASSERT_EQ(gSeen.block.size(), 32u);
    const std::uint8_t* d = gSeen.block.data();
    EXPECT_EQ(rd32(d + 0), 2048u);
    EXPECT_EQ(rd32(d + 4), 0x01010000u);
    EXPECT_EQ(rd32(d + 8), 0u);
    // A read carries 2 here; the write test below expects 1 in the same byte.
    EXPECT_EQ(d[12], 2);
    EXPECT_EQ(rd32(d + 16), 0xA1u);
    EXPECT_EQ(rd32(d + 20), 0xB2u);
    EXPECT_EQ(rd32(d + 24), 0xC3u);
    EXPECT_NE(rd32(d + 28), 0u);
    EXPECT_EQ(buf, std::vector<std::uint8_t>(2048, 0x5A));
    EXPECT_EQ(GET_OSTERROR(), 0u);
}

// The library fills a 2048-byte buffer of the transport's own, and only the smaller of the two
// lengths, here 100, is copied on to the caller.
TEST_F(Transport, ReadIntoShortCallerBufferStopsAtItsEnd) {
    // The table moves 2048 bytes; the caller's buffer holds 100 (AddressSanitizer
    // catches a write past it).
    std::unique_ptr<std::uint8_t[]> buf(new std::uint8_t[100]);
    DcmdTdxDpParams p(0x01010000, 0, 0, 0, buf.get(), 100);
    gReply = [](std::uint8_t*, std::uint8_t* data) {
        std::memset(data, 0x77, 2048);
        return 0u;
    };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(gSeen.data.size(), 2048u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(buf[i], 0x77);
}

// An opcode outside the table is sent with room for 65535 bytes, since its real length is not
// known. What comes back is limited by the caller's length alone: 16 bytes for the first command,
// none for the second.
TEST_F(Transport, UnknownOpcodeNeverTouchesMoreThanTheCallerGave) {
    std::unique_ptr<std::uint8_t[]> buf(new std::uint8_t[16]);
    DcmdTdxDpParams p(0x7F000001, 0, 0, 0, buf.get(), 16);
    gReply = [](std::uint8_t*, std::uint8_t* data) {
        std::memset(data, 0x11, 65535);
        return 0u;
    };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(rd32(gSeen.block.data()), 65535u);
    DcmdTdxDpParams q(0x7F000001, 0, 0, 0, buf.get(), 0);  // size unknown: nothing copied
    // Clears what the first command copied, so that a 0x11 found afterwards could only come from
    // the second.
    std::memset(buf.get(), 0, 16);
    EXPECT_EQ(run(q), 0);
    EXPECT_EQ(buf[0], 0);
}

// The table's length still decides the size sent: 10 bytes from the caller followed by 54 zeroes
// make 64. Reading all 64 from the caller would run past its 10-byte array.
TEST_F(Transport, WriteSendsOnlyTheCallersBytes) {
    std::uint8_t buf[10];
    std::memset(buf, 0xC4, sizeof buf);
    DcmdTdxDpParams p(0x01020200, 0, 0, 0, buf, 10);  // the table writes 64
    EXPECT_EQ(run(p), 0);
    ASSERT_EQ(gSeen.data.size(), 64u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gSeen.data[i], 0xC4);
    for (int i = 10; i < 64; ++i) EXPECT_EQ(gSeen.data[i], 0);
    EXPECT_EQ(gSeen.block[12], 1);
}

// A failing firmware status up to 255 is put in the low part of the error word: 12 gives
// 0x02010000 + 0x0C = 0x0201000C. Statuses above that leave the word at 0, and those that do not
// fit in 16 bits are returned as 0xFFFF.
TEST_F(Transport, DcmdStatusAndErrorWord) {
    struct {
        std::uint32_t opcode;
        std::uint32_t status;
        int result;          // what execute returns
        unsigned errorWord;  // what the error word then holds
    } rows[] = {
        {0x01010000, 0, 0, 0},
        {0x01010000, 12, 12, 0x0201000C},
        {0x01010000, 0x55, 0x55, 0},           // read with status 0x55: success for the word
        {0x01030200, 0x55, 0x55, 0x02010055},  // no data direction
        {0x01010000, 255, 255, 0x020100FF},
        {0x01010000, 0x800A, 0x800A, 0},   // a library status, not the firmware's
        {0x01010000, 0x1000C, 0xFFFF, 0},  // never narrowed into 12 or into 0
        {0x01010000, 0x10000, 0xFFFF, 0},
    };
    std::uint8_t buf[2048];
    for (auto& r : rows) {
        // Several rows expect 0 in the error word, which would fail if the value set by an earlier
        // row were still there.
        SET_OSTERROR(0);
        std::uint32_t st = r.status;
        gReply = [st](std::uint8_t*, std::uint8_t*) { return st; };
        DcmdTdxDpParams p(r.opcode, 0, 0, 0, buf, 0);
        EXPECT_EQ(run(p), r.result) << std::hex << r.status;
        EXPECT_EQ(GET_OSTERROR(), r.errorWord) << std::hex << r.status;
        // The full status is kept even where the result was replaced: for 0x1000C execute returns
        // 0xFFFF, but this still gives 0x1000C.
        EXPECT_EQ(dp->getTdxErrorCode(), static_cast<int>(r.status));
    }
}

TEST_F(Transport, MissingIdNullParamsAndUnboundLibrary) {
    std::uint8_t buf[64];
    DcmdTdxDpParams p(0x01020100, 0, 0, 0, buf, 0);
    // Calls executeDcmd directly because run would set the id that this case needs to be absent.
    EXPECT_EQ(dp->executeDcmd(&p), 1);  // no controller id
    EXPECT_EQ(dp->getTdxErrorCode(), 1);
    EXPECT_EQ(dp->executeDcmd(nullptr), -1);
    EXPECT_EQ(dp->getTdxErrorCode(), 1);  // a null command records nothing
    EXPECT_EQ(gSeen.calls, 0);
    // Without an entry point the command fails with 1 and the error word stays untouched, since no
    // firmware status was received.
    dp->unbind();
    EXPECT_EQ(run(p), 1);
    EXPECT_EQ(GET_OSTERROR(), 0u);
    TlLibPacket pkt = {};
    EXPECT_EQ(dp->processLibCommand(&pkt), 1);
}

TEST_F(Transport, DriverCommandUsesTheDriverTable) {
    std::uint8_t buf[112];
    // The caller claims 4000 bytes for a 112-byte buffer. The descriptor must carry the 112 from
    // the driver table, not the claimed length.
    DriverTdxDPParams p(0xF0010200, 1, 2, 3, buf, 4000);
    gReply = [](std::uint8_t*, std::uint8_t*) { return 3u; };
    EXPECT_EQ(run(p), 3);
    const std::uint8_t* d = gSeen.block.data();
    EXPECT_EQ(rd32(d + 0), 112u);
    EXPECT_EQ(rd32(d + 4), 0xF0010200u);
    // For a driver command this word holds 0xF0010000; the firmware command in the first test has
    // 0 here.
    EXPECT_EQ(rd32(d + 8), 0xF0010000u);
    EXPECT_EQ(d[12], 2);
    EXPECT_EQ(GET_OSTERROR(), 0u);  // driver failures are only returned
}

// The id 0x0105 does not fit in one byte, so packet and block both have to carry it in two, low
// byte first: 0x05, then 0x01.
TEST_F(Transport, ScsiBlockCarriesTheFullDeviceId) {
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    std::uint8_t buf[36] = {};
    DcdbTdxDpParams p(TDX_CMD_OP_PD_SCSI, 0x0105, 2, 6, cdb, 36, buf, 2, 0, nullptr, 45);
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(gSeen.packet[0], 6);
    EXPECT_EQ(gSeen.packet[1], 0);
    EXPECT_EQ(gSeen.packet[8] | (gSeen.packet[9] << 8), 0x0105);
    // A SCSI block is 64 bytes of header, with the CDB at 12 and the transfer length at 60,
    // followed directly by the data: 64 + 36 = 100.
    ASSERT_EQ(gSeen.block.size(), 64u + 36u);
    const std::uint8_t* b = gSeen.block.data();
    EXPECT_EQ(b[0] | (b[1] << 8), 0x0105);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 2);
    EXPECT_EQ(b[4], 2);
    EXPECT_EQ(b[8] | (b[9] << 8), 45);
    EXPECT_EQ(b[11], 6);
    EXPECT_EQ(std::memcmp(b + 12, cdb, 6), 0);
    EXPECT_EQ(rd32(b + 60), 36u);
}

TEST_F(Transport, ScsiStatusLinesAndReturnedLength) {
    struct {
        std::uint8_t status;
        const char* line;
    } rows[] = {
        {0x00, ""},
        {0x02, "Returned SCSI status for the command : Check condition\n"},
        {0x04, "Returned SCSI status for the command : Condition met\n"},
        {0x08, "Returned SCSI status for the command : Busy\n"},
        {0x10, "Returned SCSI status for the command : Intermediate\n"},
        {0x14, "Returned SCSI status for the command : Intermediate condition met\n"},
        {0x18, "Returned SCSI status for the command : Reservation conflict\n"},
        {0x22, "Returned SCSI status for the command : Command terminated\n"},
        {0x28, "Returned SCSI status for the command : Task set full\n"},
        {0x30, "Returned SCSI status for the command : ACA active\n"},
        {0x40, "Returned SCSI status for the command : 0x40 (Not Defined)\n"},
    };
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    for (auto& r : rows) {
        std::uint8_t buf[36];
        std::memset(buf, 0, sizeof buf);
        std::uint8_t status = r.status;
        // The drive's status comes back in byte 10 of the block, apart from the value the library
        // returns. That is why run gives 0 for every row, even where a status line is printed.
        gReply = [status](std::uint8_t* block, std::uint8_t*) {
            block[10] = status;
            std::uint32_t n = 20;  // fewer bytes than asked for
            std::memcpy(block + 60, &n, 4);
            // Fills all 36 bytes although only 20 are reported, so that copying too much would
            // show in buf[20].
            std::memset(block + 64, 0xEE, 36);
            return 0u;
        };
        DcdbTdxDpParams p(TDX_CMD_OP_PD_SCSI, 8, 0, 6, cdb, 36, buf, 2, 0, nullptr);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(run(p), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), r.line);
        EXPECT_EQ(buf[19], 0xEE);  // returned data copied whatever the status
        EXPECT_EQ(buf[20], 0);
    }
}

TEST_F(Transport, SataAlwaysAsksForIdentifyData) {
    const std::uint8_t fis[20] = {0x27, 0x80, 0x25, 1, 2, 3};  // a READ DMA EXT the transport replaces
    std::uint8_t resp[20];
    std::unique_ptr<std::uint8_t[]> buf(new std::uint8_t[512]);
    StpTdxDpParams p(TDX_CMD_OP_STP, 11, 0, fis, 20, resp, 512, buf.get(), 2, 0x44, 0, nullptr);
    gReply = [](std::uint8_t* block, std::uint8_t*) {
        // The data follows 40 bytes of header and the 20-byte FIS, so it starts at offset 60, and
        // the whole block is 40 + 20 + 512 = 572 bytes.
        std::memset(block + 40 + 20, 0x3C, 512);
        return 0u;
    };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(gSeen.packet[1], 2);
    ASSERT_EQ(gSeen.block.size(), 572u);
    const std::uint8_t* b = gSeen.block.data();
    EXPECT_EQ(b[0], 11);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[2] | (b[3] << 8), 10);
    EXPECT_EQ(rd32(b + 4), 0x44u);
    // The bytes not listed are zero, so the comparison also proves that the 1, 2, 3 from the
    // caller's FIS are gone.
    const std::uint8_t identify[20] = {0x27, 0x80, 0xEC};
    EXPECT_EQ(std::memcmp(b + 8, identify, 20), 0);
    EXPECT_EQ(rd32(b + 32), 20u);
    EXPECT_EQ(rd32(b + 36), 512u);
    for (int i = 0; i < 512; ++i) ASSERT_EQ(buf[i], 0x3C);
}

// The block is sized from the request, 40 + 20 + 1024 = 1084 bytes here. An id wider than one byte
// is refused before anything is sent: cut down, 0x010B would become 0x0B and name drive 11
// instead.
TEST_F(Transport, SataBlockGrowsWithTheDataAndRefusesWideIds) {
    const std::uint8_t fis[20] = {0x27, 0x80, 0xEC};
    std::uint8_t resp[20];
    std::vector<std::uint8_t> buf(1024);
    StpTdxDpParams big(TDX_CMD_OP_STP, 11, 0, fis, 20, resp, 1024, buf.data(), 2, 0, 0, nullptr);
    EXPECT_EQ(run(big), 0);
    EXPECT_EQ(gSeen.block.size(), 40u + 20u + 1024u);
    // Forgets the call made for the large transfer, so that the count below speaks for the refused
    // command alone.
    gSeen.calls = 0;
    StpTdxDpParams wide(TDX_CMD_OP_STP, 0x010B, 0, fis, 20, resp, 512, buf.data(), 2, 0, 0, nullptr);
    EXPECT_EQ(run(wide), 0xFFFF);  // -1: the block's one-byte id cannot name the drive
    EXPECT_EQ(gSeen.calls, 0);
}

// The refusal shows in both places: the result is 0xFFFF and the library is never entered.
TEST_F(Transport, LogicalDriveScsiIsNotSent) {
    const std::uint8_t cdb[6] = {0};
    DcdbTdxDpParams p(TDX_CMD_OP_LD_SCSI, 0, 0, 6, cdb, 0, nullptr, 0, 0, nullptr);
    EXPECT_EQ(run(p), 0xFFFF);
    EXPECT_EQ(gSeen.calls, 0);
}

TEST_F(Transport, BlocksArePlacedBelow4GiB) {
    std::uint8_t init[68] = {};
    // fakeEntry has already read 68 bytes through the 32-bit address by the time this returns, so
    // a block out of reach would fail there first.
    EXPECT_EQ(dp->sendBlock(0, 0, 0, 0, init, sizeof init), 0);
    EXPECT_EQ(gSeen.block.size(), 68u);
    EXPECT_NE(rd32(gSeen.packet + 32), 0u);
}

}  // namespace

// One low block serves the run: later commands reuse it, each sees it zeroed
// beyond what it sent, and a command needing more grows it.
TEST_F(Transport, OneLowBlockForTheRun) {
    std::vector<std::uint8_t> big(200000, 0xAB);
    std::uint8_t small[68] = {};
    ASSERT_EQ(dp->sendBlock(0, 0, 0, 0, small, sizeof small), 0);
    // The address of the block is the only sign of whether it was reused, so it is compared from
    // one command to the next.
    std::uint32_t first = rd32(gSeen.packet + 32);
    gReply = [](std::uint8_t* block, std::uint8_t*) {
        // Runs after fakeEntry has copied the block, so these bytes do not show in this command's
        // record, only in the next one if they are not overwritten.
        std::memset(block, 0xCD, 68);  // left behind for the next command
        return 0u;
    };
    ASSERT_EQ(dp->sendBlock(0, 0, 0, 0, small, sizeof small), 0);
    EXPECT_EQ(rd32(gSeen.packet + 32), first);
    gReply = nullptr;
    std::uint8_t zero[68] = {};
    ASSERT_EQ(dp->sendBlock(0, 0, 0, 0, zero, sizeof zero), 0);
    EXPECT_EQ(gSeen.block, std::vector<std::uint8_t>(68, 0));  // the caller's zeroes, not the leftovers

    ASSERT_EQ(dp->sendBlock(0, 0, 0, 0, big.data(), static_cast<std::uint32_t>(big.size())), 0);
    EXPECT_EQ(gSeen.block, big);
    // After the large command the block may have moved. The small one that follows must stay at
    // this address, so the block is not given up or shrunk again.
    std::uint32_t grown = rd32(gSeen.packet + 32);
    ASSERT_EQ(dp->sendBlock(0, 0, 0, 0, small, sizeof small), 0);
    EXPECT_EQ(rd32(gSeen.packet + 32), grown);
}
