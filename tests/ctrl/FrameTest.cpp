// Every parameter kind builds its 64-byte frame byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "DcmdTdxDpPrvParams.h"
#include "DriverTdxDPParams.h"
#include "FwCommands.h"
#include "StpTdxDpParams.h"

namespace {

// One little-endian value in the frame: put() writes its lowest size bytes, starting at offset.
struct Field {
    unsigned offset;
    unsigned size;
    unsigned long long value;
};

// What a command builds, and the addresses its frame records.
struct Built {
    // Held by pointer, so the parameters and their frame stay at the same address while Built is
    // returned and moved. The addresses noted below would otherwise go stale.
    std::unique_ptr<TdxDpParams> params;
    // Kept apart from FrameCase::expected because these values are known only once the command is
    // built.
    std::vector<Field> addresses;  // offset and the pointer each must hold
};

// One row of the parameterised test: how to build a command, the frame it must give and the
// answers of its accessors. A frame byte named neither in expected nor in the addresses must be
// zero.
struct FrameCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Called inside the test body, so no command is built while the table itself is set up.
    std::function<Built()> build;
    std::vector<Field> expected;  // every non-zero field besides the addresses
    std::uint8_t prmType;
    // What getflag() answers, which can differ from the flags at offset 16. For kPrvLdOpE1 the
    // frame holds 0x0011 and the accessor gives 0x0001.
    std::uint16_t flag;
    std::uint32_t dataLen;
    // Signed, which is why the driver rows cast values such as 0xF0010000.
    std::int32_t controlCode;
    // What getDpTimeOut() answers. It is separate from the frame: the SCSI and SATA rows expect 30
    // at offset 18 whatever this value is.
    std::uint16_t dpTimeout;
};

std::uint8_t gBuf[8192];
std::uint8_t gSense[32];
std::uint8_t gFisResp[32];
// Four bytes more than the 16 a frame keeps. The bytes differ from each other, so a shifted or
// swapped copy shows up.
const std::uint8_t kCdb20[20] = {0x28, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Twelve bytes more than the 20 a frame keeps.
const std::uint8_t kFis32[32] = {0x27, 0x80, 0xEC, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                 16,   17,   18,   19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Uses the frame's own conversion, so a buffer too high for 32 bits is expected as 0 and the tests
// do not depend on where the program is loaded.
unsigned long long addr(const void* p) { return TdxFrame::address32(p); }

// The three different words must appear at offsets 28, 32 and 36. Offset 8 holds the address of
// the frame itself and offset 40 that of the buffer, which is expected even when the transfer
// length is 0.
Built dcmd(std::uint32_t op, std::uint32_t len) {
    Built b;
    b.params.reset(new DcmdTdxDpParams(op, 0x11111111, 0x22222222, 0x33333333, gBuf, len));
    b.addresses = {{8, 4, addr(b.params->getTdxFrame()->bytes())}, {40, 4, addr(gBuf)}};
    return b;
}

// Fills the mailbox through two of its views: b[0] lands at offset 28 and s[3] at 28 + 3 * 2 = 34.
// The rest is zeroed first, because the test compares those bytes too.
Built prv(std::uint32_t op, std::uint32_t len) {
    Built b;
    DCMD_MBOX m = {};
    m.b[0] = 0xAB;
    m.s[3] = 0x1234;
    b.params.reset(new DcmdTdxDpPrvParams(op, m, gBuf, len));
    b.addresses = {{8, 4, addr(b.params->getTdxFrame()->bytes())}, {40, 4, addr(gBuf)}};
    return b;
}

// The trailing 7 and 9 show up in no expected field: the driver rows want a timeout of 180 and a
// control code that goes with the opcode.
Built drv(std::uint32_t op, std::uint32_t len) {
    Built b;
    b.params.reset(new DriverTdxDPParams(op, 1, 2, 3, gBuf, len, 7, 9));
    b.addresses = {{8, 4, addr(b.params->getTdxFrame()->bytes())}, {40, 4, addr(gBuf)}};
    return b;
}

// The length rules show best in the plain commands. kCtrlGetInfo is given 100 and still gets 2048,
// while kPdGetList takes 4096 from the caller and falls back to 32 when given 0. The length then
// stands twice in the frame, at offsets 20 and 44. An opcode in no table gets 65535; as a DCMD it
// is flagged 0x0011 like a read, as a driver command 0x0001. Fields that must be zero are left out
// of a row, so a row without offset 20 expects length 0 there.
std::vector<FrameCase> cases() {
    return {
        {"DcmdFixedLengthIgnoresCaller",
         [] { return dcmd(FwCmd::kCtrlGetInfo, 100); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 2048},
          {24, 4, FwCmd::kCtrlGetInfo},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333},
          {44, 4, 2048}},
         0,
         0x0011,
         2048,
         0,
         0},
        {"DcmdCallerLengthZeroTakesHeader",
         [] { return dcmd(FwCmd::kPdGetList, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 32},
          {24, 4, FwCmd::kPdGetList},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333},
          {44, 4, 32}},
         0,
         0x0011,
         32,
         0,
         0},
        {"DcmdCallerLengthUsed",
         [] { return dcmd(FwCmd::kPdGetList, 4096); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 4096},
          {24, 4, FwCmd::kPdGetList},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333},
          {44, 4, 4096}},
         0,
         0x0011,
         4096,
         0,
         0},
        {"DcmdWriteNoData",
         [] { return dcmd(FwCmd::kCtrlEnableAlarm, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0001},
          {24, 4, FwCmd::kCtrlEnableAlarm},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333}},
         0,
         0x0001,
         0,
         0,
         0},
        {"DcmdBothDirections",
         [] { return dcmd(FwCmd::kSasConfigPage, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0019},
          {20, 4, 32},
          {24, 4, FwCmd::kSasConfigPage},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333},
          {44, 4, 32}},
         0,
         0x0019,
         32,
         0,
         0},
        {"DcmdUnknownOpcodeReads65535",
         [] { return dcmd(0x7F000001, 12); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 65535},
          {24, 4, 0x7F000001},
          {28, 4, 0x11111111},
          {32, 4, 0x22222222},
          {36, 4, 0x33333333},
          {44, 4, 65535}},
         0,
         0x0011,
         65535,
         0,
         0},
        {"PrivateKeepsDcmdFlagsWithPrivateLength",
         [] { return prv(FwCmd::kPrvLdOpE1, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {24, 4, FwCmd::kPrvLdOpE1},
          {28, 1, 0xAB},
          {34, 2, 0x1234}},
         0,
         0x0001,
         0,
         0,
         0},
        {"PrivateWriteLength",
         [] { return prv(FwCmd::kPrvMfcOp0182, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 8},
          {24, 4, FwCmd::kPrvMfcOp0182},
          {28, 1, 0xAB},
          {34, 2, 0x1234},
          {44, 4, 8}},
         0,
         0x0009,
         8,
         0,
         0},
        {"PrivateOpcodeAlsoInDcmdTable",
         [] { return prv(FwCmd::kCtrlGetOemInfo, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 24},
          {24, 4, FwCmd::kCtrlGetOemInfo},
          {28, 1, 0xAB},
          {34, 2, 0x1234},
          {44, 4, 24}},
         0,
         0x0011,
         24,
         0,
         0},
        {"DriverIgnoresCallerLength",
         [] { return drv(FwCmd::kDrvGetPciInfo, 500); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {20, 4, 112},
          {24, 4, FwCmd::kDrvGetPciInfo},
          {28, 4, 1},
          {32, 4, 2},
          {36, 4, 3},
          {44, 4, 112}},
         2,
         0x0011,
         112,
         static_cast<std::int32_t>(0xF0010000u),
         180},
        {"DriverNoDirectionWithLength",
         [] { return drv(FwCmd::kDrvOp0202, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0001},
          {20, 4, 4},
          {24, 4, FwCmd::kDrvOp0202},
          {28, 4, 1},
          {32, 4, 2},
          {36, 4, 3},
          {44, 4, 4}},
         2,
         0x0001,
         4,
         static_cast<std::int32_t>(0xF0020000u),
         180},
        {"DriverReadOfLengthZero",
         [] { return drv(FwCmd::kDrvOp0201, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0011},
          {24, 4, FwCmd::kDrvOp0201},
          {28, 4, 1},
          {32, 4, 2},
          {36, 4, 3}},
         2,
         0x0011,
         0,
         static_cast<std::int32_t>(0xF0020000u),
         180},
        {"DriverUnknownOpcodeHasNoDirection",
         [] { return drv(0xF0FF0000, 0); },
         {{0, 1, 5},
          {2, 1, 0xFF},
          {7, 1, 1},
          {16, 2, 0x0001},
          {20, 4, 65535},
          {24, 4, 0xF0FF0000},
          {28, 4, 1},
          {32, 4, 2},
          {36, 4, 3},
          {44, 4, 65535}},
         2,
         0x0001,
         65535,
         static_cast<std::int32_t>(0xF0FF0000u),
         180},
        {"ScsiPhysicalDriveCdbCutTo16",
         [] {
             Built b;
             // Of the 20 command bytes, 16 are kept at offsets 32 to 47 and the count at offset 6
             // becomes 16; a longer copy would run into the buffer address at 48. Direction 2
             // gives the flags 0x0011. The final 60 and 4 reach only getDpTimeOut() and
             // getControlcode().
             b.params.reset(new DcdbTdxDpParams(TDX_CMD_OP_PD_SCSI, 5, 1, 20, kCdb20, 512, gBuf, 2, 18, gSense, 60, 4));
             b.addresses = {{8, 4, addr(b.params->getTdxFrame()->bytes())}, {24, 4, addr(gSense)}, {48, 4, addr(gBuf)}};
             return b;
         },
         {{0, 1, 4},
          {1, 1, 18},
          {2, 1, 0xFF},
          {4, 1, 5},
          {5, 1, 1},
          {6, 1, 16},
          {7, 1, 1},
          {16, 2, 0x0011},
          {18, 2, 30},
          {20, 4, 512},
          {32, 8, 0x0706050403020128ULL},
          {40, 8, 0x0F0E0D0C0B0A0908ULL},
          {52, 4, 512}},
         1,
         0x0011,
         512,
         4,
         60},
        {"ScsiLogicalDriveWrite",
         [] {
             Built b;
             // The logical drive form: byte 0 becomes 3 instead of 4 and direction 1 gives the
             // flags 0x0009. The six command bytes fill offsets 32 to 37 and the rest up to 47
             // stays zero. With no sense buffer, offsets 1 and 24 are zero as well. The timeout
             // and control code are left to their defaults, both 0.
             b.params.reset(new DcdbTdxDpParams(TDX_CMD_OP_LD_SCSI, 2, 0, 6, kCdb20, 16, gBuf, 1, 0, nullptr));
             b.addresses = {{8, 4, addr(b.params->getTdxFrame()->bytes())}, {48, 4, addr(gBuf)}};
             return b;
         },
         {{0, 1, 3},
          {2, 1, 0xFF},
          {4, 1, 2},
          {6, 1, 6},
          {7, 1, 1},
          {16, 2, 0x0009},
          {18, 2, 30},
          {20, 4, 16},
          {32, 6, 0x050403020128ULL},
          {52, 4, 16}},
         1,
         0x0009,
         16,
         0,
         0},
        {"SataFisCutTo20",
         [] {
             Built b;
             // Of the 32 FIS bytes, 20 are kept at offsets 24 to 43, and offset 52 records 20. One
             // more byte would overwrite 0xCAFE at offset 44. The 512 is the length of gBuf, not
             // of the response buffer before it, and appears at offsets 20 and 60.
             b.params.reset(new StpTdxDpParams(TDX_CMD_OP_STP, 9, 0, kFis32, 32, gFisResp, 512, gBuf, 2, 0xCAFE, 0,
                                               nullptr, 15, 6));
             // The response buffer goes to offset 48 and the data buffer to 56, since the FIS
             // takes up the places where the SCSI frame keeps its sense address and command bytes.
             b.addresses = {
                 {8, 4, addr(b.params->getTdxFrame()->bytes())}, {48, 4, addr(gFisResp)}, {56, 4, addr(gBuf)}};
             return b;
         },
         {{0, 1, 8},
          {2, 1, 0xFF},
          {4, 1, 9},
          {7, 1, 2},
          {16, 2, 0x0011},
          {18, 2, 30},
          {20, 4, 512},
          {24, 8, 0x0706050403EC8027ULL},
          {32, 8, 0x0F0E0D0C0B0A0908ULL},
          {40, 4, 0x13121110},
          {44, 4, 0xCAFE},
          {52, 4, 20},
          {60, 4, 512}},
         3,
         0x0011,
         512,
         6,
         15},
    };
}

// Writes the lowest byte first by shifting, so the result does not depend on the host's byte
// order: 0x1234 of size 2 at offset 34 gives 0x34 at 34 and 0x12 at 35. There is no range check; a
// field must end within the 64 bytes.
void put(std::uint8_t* f, const Field& x) {
    for (unsigned i = 0; i < x.size; ++i) f[x.offset + i] = static_cast<std::uint8_t>(x.value >> (8 * i));
}

class Frames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frames, BuiltByteForByte) {
    const FrameCase& c = GetParam();
    // Must live until the end of the test, since got points into the frame it owns.
    Built b = c.build();
    // Starts as all zeros, so a stray byte in a place no field names fails the comparison.
    std::uint8_t want[64] = {};
    for (const Field& f : c.expected) put(want, f);
    for (const Field& f : b.addresses) put(want, f);
    const std::uint8_t* got = b.params->getTdxFrame()->bytes();
    // EXPECT rather than ASSERT, so one run lists all the bytes that differ.
    for (unsigned i = 0; i < 64; ++i) EXPECT_EQ(got[i], want[i]) << "frame byte " << i;
    // The accessors are checked on their own because they are not simply read back from the frame.
    EXPECT_EQ(b.params->getPrmType(), c.prmType);
    EXPECT_EQ(b.params->getflag(), c.flag);
    EXPECT_EQ(b.params->getDataLen(), c.dataLen);
    EXPECT_EQ(b.params->getControlcode(), c.controlCode);
    EXPECT_EQ(b.params->getDpTimeOut(), c.dpTimeout);
}

// The generator names each test after its case instead of its index, so adding a row does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(AllKinds, Frames, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FrameCase>& i) { return i.param.name; });

TEST(FrameSetters, MisalignedOrOutsideOffsetsAreIgnored) {
    TdxFrame f;
    // 5 is not a multiple of 2, 6 not of 4 and 12 not of 8. Offset 64 is aligned but is the first
    // one past the frame. None of the calls may write even a part of its value.
    f.SetTD_s(5, 0xBEEF);
    f.SetTD_w(6, 0xDEADBEEF);
    f.SetTD_d(12, 1);
    f.SetTD_b(64, 0xAA);
    f.SetTD_w(64, 1);
    for (unsigned i = 0; i < 64; ++i) EXPECT_EQ(f.bytes()[i], 0) << i;
    // 56 is the last offset that takes an eight-byte value; the lowest byte comes first, so 0x08
    // lands at 56 and 0x01 at 63.
    f.SetTD_d(56, 0x0102030405060708ULL);
    EXPECT_EQ(f.bytes()[56], 0x08);
    EXPECT_EQ(f.bytes()[63], 0x01);
}

TEST(FrameSetters, FrameDoesNotCrossA64KiBBoundary) {
    TdxFrame f;
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(f.bytes());
    // The first and last byte must lie in the same 64 KiB block. A frame at 65480 would fail: it
    // ends at 65543, which is in block 1 while its start is in block 0.
    EXPECT_EQ(a / 65536, (a + 63) / 65536);
}

TEST(FrameAddresses, WideAddressIsRecordedAsZeroNotTruncated) {
    EXPECT_EQ(TdxFrame::address32(reinterpret_cast<void*>(std::uintptr_t(0x12345678))), 0x12345678u);
    // Cut to 32 bits this would be 0x10, a plausible but wrong address. The pointers are made up
    // and are never read through.
    EXPECT_EQ(TdxFrame::address32(reinterpret_cast<void*>(std::uintptr_t(0x100000010ULL))), 0u);
}

TEST(PassThrough, FullDeviceIdKeptBeyondTheFrameByte) {
    // 0x0105 needs nine bits. Its low byte alone would name device 5, so fitsFrameTarget() has to
    // report that the frame cannot hold the whole id.
    DcdbTdxDpParams d(TDX_CMD_OP_PD_SCSI, 0x0105, 0, 6, kCdb20, 0, nullptr, 0, 0, nullptr);
    EXPECT_EQ(d.getDeviceId(), 0x0105);
    EXPECT_FALSE(d.fitsFrameTarget());
    // 0xFF is the largest id that fits in one byte.
    StpTdxDpParams s(TDX_CMD_OP_STP, 0x00FF, 0, kFis32, 20, gFisResp, 0, nullptr, 0, 0, 0, nullptr);
    EXPECT_TRUE(s.fitsFrameTarget());
}

TEST(CallerBuffer, LengthIsWhatTheCallerGaveOrTheTablesForZero) {
    // The transfer length of this command is fixed at 2048, but the buffer is still reported as
    // the 100 bytes the caller gave.
    DcmdTdxDpParams a(FwCmd::kCtrlGetInfo, 0, 0, 0, gBuf, 100);
    EXPECT_EQ(a.getCallerBufferLen(), 100u);
    DcmdTdxDpParams b(FwCmd::kCtrlGetInfo, 0, 0, 0, gBuf, 0);
    EXPECT_EQ(b.getCallerBufferLen(), 2048u);
    DcmdTdxDpParams c(0x7F000001, 0, 0, 0, gBuf, 0);  // unknown: nothing known
    EXPECT_EQ(c.getCallerBufferLen(), 0u);
    // Without a buffer the length is 0, whatever the caller passed.
    DcmdTdxDpParams d(FwCmd::kCtrlGetInfo, 0, 0, 0, nullptr, 2048);
    EXPECT_EQ(d.getCallerBufferLen(), 0u);
}

}  // namespace
