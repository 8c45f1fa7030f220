// The ioctl packet built for each command kind, and which statuses copy the
// data back. A recording stand-in plays the driver.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "DriverTdxDPParams.h"
#include "SolDeviceAccess.h"
#include "SolTestDeviceAccess.h"
#include "SolarisCtrlId.h"
#include "SolarisTdxDataProvider.h"
#include "StpTdxDpParams.h"

namespace {

// Copies the bytes because a packet offset need not be aligned for a 32-bit read.
std::uint32_t rd32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Plays the driver: keeps a copy of the packet (its header and `extra`
// bytes of data), and answers through `reply`.
class RecordingDriver : public SolDeviceAccess {
public:
    std::FILE* openInstanceFile() override { return nullptr; }
    const char* deviceRoot() override { return ""; }
    int openNode(const char*) override { return -1; }
    int ioctl(int fd, unsigned long request, void* arg) override {
        ++calls;
        lastFd = fd;
        lastRequest = request;
        std::uint8_t* p = static_cast<std::uint8_t*>(arg);
        // Copied before the reply runs, so `packet` shows what was sent and not what came back.
        // The copy reads 192 + `extra` bytes, so `extra` must not exceed the data length of the
        // command under test.
        packet.assign(p, p + 192 + extra);
        p[30] = 0;  // success unless the reply says otherwise
        if (reply) reply(p);
        return 0;
    }
    std::size_t extra = 0;
    std::vector<std::uint8_t> packet;
    // Works on the live packet, so what it writes is what the provider sees as the answer.
    std::function<void(std::uint8_t*)> reply;
    int calls = 0;
    int lastFd = -1;
    unsigned long lastRequest = 0;
};

class SolarisTransport : public ::testing::Test {
protected:
    void SetUp() override { SolDeviceAccess::install(&driver); }
    void TearDown() override { SolDeviceAccess::install(SolTestDeviceAccess::getInstance()); }
    int run(DpParams& p) {
        p.setControllerId(&id);
        return SolarisTdxDataProvider::getInstance()->execute(&p);
    }
    RecordingDriver driver;
    SolarisCtrlId id{41, 0};
};

TEST_F(SolarisTransport, DcmdPacketLayout) {
    std::vector<std::uint8_t> buf(2048);
    // The final 0 gives no buffer length, so the 2048 expected in the frame comes from the opcode.
    DcmdTdxDpParams p(0x01010000, 1, 2, 3, buf.data(), 0);
    driver.extra = 2048;
    driver.reply = [](std::uint8_t* pk) {
        std::memset(pk + 188, 0x6B, 2048);
        pk[30] = 0;
    };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(driver.lastFd, 41);
    EXPECT_EQ(driver.lastRequest, 0x12345678ul);
    const std::uint8_t* pk = driver.packet.data();
    for (int i = 0; i < 28; ++i) EXPECT_EQ(pk[i], 0) << i;  // no control code for a DCMD
    const std::uint8_t* frame = p.getTdxFrame()->bytes();
    const std::uint8_t* copy = pk + 28;
    for (int i = 0; i < 64; ++i) {
        // Byte 16 is checked on its own below, and bytes 40 to 43 are the address half of the
        // transfer entry, whose length follows at 44.
        if (i == 16 || (i >= 40 && i < 44)) continue;
        EXPECT_EQ(copy[i], frame[i]) << "frame byte " << i;
    }
    EXPECT_EQ(copy[16], frame[16] & ~1);  // answered through the reply queue
    EXPECT_EQ(rd32(copy + 44), 2048u);
    EXPECT_EQ(copy[7], 1);
    // The frame ends at 28 + 64 = 92 and the data starts at 188; what lies between must be zero.
    for (int i = 92; i < 188; ++i) EXPECT_EQ(pk[i], 0) << i;
    EXPECT_EQ(buf, std::vector<std::uint8_t>(2048, 0x6B));
}

TEST_F(SolarisTransport, DriverCommandCarriesTheDriverControlCode) {
    std::uint8_t buf[112] = {};
    DriverTdxDPParams p(0xF0010200, 0, 0, 0, buf, 0);
    driver.extra = 112;
    EXPECT_EQ(run(p), 0);
    // The control code is the opcode with its low half cleared, while the frame carries the whole
    // opcode.
    EXPECT_EQ(rd32(driver.packet.data() + 16), 0xF0010000u);
    EXPECT_EQ(rd32(driver.packet.data() + 28 + 24), 0xF0010200u);
    EXPECT_EQ(rd32(driver.packet.data() + 28 + 44), 112u);
}

// For a read, data comes back on 0, 0x55 and 0x59 but not on 3. For a write, only 0x55 brings any
// back. The caller's buffer starts as 0x01 and the driver answers 0xD0, so the first byte tells
// whether a copy was made.
TEST_F(SolarisTransport, StatusDecidesWhatComesBack) {
    struct {
        std::uint32_t opcode;  // R, W or no data
        std::uint8_t status;
        bool copiedBack;
    } rows[] = {
        {0x01020100, 0, true},  {0x01020100, 0x55, true}, {0x01020100, 0x59, true},  {0x01020100, 3, false},
        {0x01020200, 0, false}, {0x01020200, 0x55, true}, {0x01020200, 0x59, false},
    };
    for (auto& r : rows) {
        std::uint8_t buf[64];
        std::memset(buf, 0x01, sizeof buf);
        DcmdTdxDpParams p(r.opcode, 0, 0, 0, buf, 0);
        driver.extra = 64;
        std::uint8_t st = r.status;
        driver.reply = [st](std::uint8_t* pk) {
            std::memset(pk + 188, 0xD0, 64);
            pk[30] = st;
        };
        EXPECT_EQ(run(p), r.status);
        EXPECT_EQ(buf[0], r.copiedBack ? 0xD0 : 0x01) << std::hex << r.opcode << " status " << int(r.status);
        if (r.opcode == 0x01020200) {
            EXPECT_EQ(driver.packet[188], 0x01);  // the write's data went out
        }
    }
}

TEST_F(SolarisTransport, ShortCallerBufferBoundsTheCopy) {
    // The driver fills all 2048 bytes of the opcode's data, so the packet must have full room for
    // them although the caller takes 100. The heap block is exactly that size, so a longer copy
    // would run past its end.
    std::unique_ptr<std::uint8_t[]> buf(new std::uint8_t[100]);
    DcmdTdxDpParams p(0x01010000, 0, 0, 0, buf.get(), 100);
    driver.reply = [](std::uint8_t* pk) { std::memset(pk + 188, 0x42, 2048); };
    EXPECT_EQ(run(p), 0);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(buf[i], 0x42);
}

TEST_F(SolarisTransport, SataPacketHasResponseThenData) {
    const std::uint8_t fis[20] = {0x27, 0x80, 0xEC};
    std::uint8_t resp[20];
    std::vector<std::uint8_t> buf(512);
    StpTdxDpParams p(TDX_CMD_OP_STP, 11, 0, fis, 20, resp, 512, buf.data(), 2, 0, 0, nullptr);
    driver.extra = 20 + 512;
    driver.reply = [](std::uint8_t* pk) {
        // Response and data get different fill bytes: a copy that began at 188 and not at 208
        // would put 0xAA into the caller's buffer.
        std::memset(pk + 188, 0xAA, 20);
        std::memset(pk + 188 + 20, 0xBB, 512);
    };
    EXPECT_EQ(run(p), 0);
    const std::uint8_t* copy = driver.packet.data() + 28;
    EXPECT_EQ(copy[0], 8);
    EXPECT_EQ(copy[7], 2);
    // The two transfer entries sit at 48 and 56 in the frame, each with its length 4 bytes in:
    // first the response, then the data.
    EXPECT_EQ(rd32(copy + 52), 20u);
    EXPECT_EQ(rd32(copy + 60), 512u);
    EXPECT_EQ(buf, std::vector<std::uint8_t>(512, 0xBB));
}

TEST_F(SolarisTransport, RefusedWithoutSending) {
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    std::uint8_t buf[36];
    // Target 0x0108 needs more than 8 bits; cut to a byte it would address device 8.
    DcdbTdxDpParams wide(TDX_CMD_OP_PD_SCSI, 0x0108, 0, 6, cdb, 36, buf, 2, 0, nullptr);
    EXPECT_EQ(run(wide), 0xFFFF);  // the frame's target byte cannot name it
    DcdbTdxDpParams odd(TDX_CMD_OP_LD_READ, 1, 0, 6, cdb, 36, buf, 2, 0, nullptr);
    EXPECT_EQ(run(odd), 0xFFFF);
    DcmdTdxDpParams noId(0x01010000, 0, 0, 0, buf, 36);
    // Calls the provider directly, because run() would set the controller id whose absence is
    // tested.
    EXPECT_EQ(SolarisTdxDataProvider::getInstance()->execute(&noId), 0xFFFF);
    // The refusals must come before the driver is reached, not from its answer.
    EXPECT_EQ(driver.calls, 0);
}

TEST_F(SolarisTransport, ScsiFrameKeepsTheCallersBuffer) {
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    std::uint8_t buf[36] = {};
    DcdbTdxDpParams p(TDX_CMD_OP_PD_SCSI, 9, 0, 6, cdb, 36, buf, 2, 0, nullptr);
    driver.extra = 36;
    driver.reply = [](std::uint8_t* pk) { std::memset(pk + 188, 0x99, 36); };
    EXPECT_EQ(run(p), 0);
    EXPECT_EQ(rd32(driver.packet.data() + 16), 0u);
    EXPECT_EQ(rd32(driver.packet.data() + 28 + 52), 36u);
    // The last byte is checked, so a copy that stopped short would fail.
    EXPECT_EQ(buf[35], 0x99);
}

}  // namespace
