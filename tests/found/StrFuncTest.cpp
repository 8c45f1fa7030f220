/*
 * Pins the text and number helpers of StrFunc.h to exact results through tables of cases. Each
 * table row goes through one parameterized test body, which calls a helper, expects the return
 * code 0 and compares the output argument. Output buffers and variables start with a known value,
 * so the tests also show when a helper leaves its output alone.
 */
#include "StrFunc.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SizeCase {
    unsigned long long kb;
    char const* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SizeCase; a failing case then prints as its size.
void PrintTo(SizeCase const& c, std::ostream* os) { *os << c.kb << " KB"; }

class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, RendersWithUnit) {
    char out[32] = "garbage";
    EXPECT_EQ(ConvertSizetoUnits(GetParam().kb, out), 0);
    EXPECT_STREQ(out, GetParam().text);
}

// The value is divided by 1024 per unit and each earlier remainder is dropped: 3000000 gives 2929,
// then 2 with remainder 881, and 881/1024 is cut to .860, although 3000000/1048576 is 2.861. An
// exact multiple shows one zero, as in "1.0 MB", while 1025 shows "1.000 MB".
INSTANTIATE_TEST_SUITE_P(Cases, SizeTextTest,
                         ::testing::Values(SizeCase{0, "0 KB"}, SizeCase{1000, "1000 KB"}, SizeCase{1023, "1023 KB"},
                                           SizeCase{1024, "1.0 MB"}, SizeCase{1025, "1.000 MB"},
                                           SizeCase{1536, "1.5 MB"}, SizeCase{975104, "952.25 MB"},
                                           SizeCase{1048575, "1023.999 MB"}, SizeCase{1048576, "1.0 GB"},
                                           SizeCase{3000000, "2.860 GB"}, SizeCase{1073741824ULL, "1.0 TB"},
                                           SizeCase{18446744073709551615ULL, "15.999 ZB"}));

TEST(StrFuncTest, ValueTextTruncatesFraction) {
    char out[32];
    GetValToString(1024, out);
    EXPECT_STREQ(out, "1.0 ");
    GetValToString(1025, out);
    EXPECT_STREQ(out, "1.000 ");
    GetValToString(1048575, out);
    EXPECT_STREQ(out, "1023.999 ");
}

TEST(StrFuncTest, DecimalDigits) {
    char out[16];
    Convertitoa(0, out);
    EXPECT_STREQ(out, "0");
    // The largest 32-bit value has ten digits and needs eleven bytes with its terminator.
    Convertitoa(4294967295u, out);
    EXPECT_STREQ(out, "4294967295");
    EXPECT_EQ(Calcstrlen("abc"), 3);
}

struct DecimalCase {
    char const* text;
    unsigned long long whole;
    unsigned int thousandths;
};

void PrintTo(DecimalCase const& c, std::ostream* os) { *os << c.text; }

class DecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTest, SplitsIntoThousandths) {
    unsigned long long whole = 99;
    unsigned int dec = 777;  // what the caller set before
    EXPECT_EQ(ConvertDecimaltoInt(GetParam().text, &whole, &dec), 0);
    EXPECT_EQ(whole, GetParam().whole);
    EXPECT_EQ(dec, GetParam().thousandths);
}

// Digits weigh by position, so "1.5" gives 500 and "1.05" gives 50. Without a point the
// thousandths are not written: "2" leaves 777.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalTest,
                         ::testing::Values(DecimalCase{"2", 2, 777}, DecimalCase{"2.0", 2, 0},
                                           DecimalCase{"2.10", 2, 100}, DecimalCase{"1.5", 1, 500},
                                           DecimalCase{"1.25", 1, 250}, DecimalCase{"1.05", 1, 50},
                                           DecimalCase{"1.125", 1, 125}, DecimalCase{"1.050", 1, 50}));

struct BlocksCase {
    unsigned short tid;
    unsigned long long whole;
    unsigned int dec;
    bool useDec;
    unsigned long long blocks;
};

void PrintTo(BlocksCase const& c, std::ostream* os) {
    *os << "unit " << c.tid << " " << c.whole << "." << c.dec << (c.useDec ? " dec" : "");
}

class BlocksTest : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(BlocksTest, ConvertsToBlocks) {
    unsigned long long value = 12345;
    BlocksCase const& c = GetParam();
    EXPECT_EQ(ConvertSztoBlocks(c.tid, c.whole, c.dec, c.useDec, &value), 0);
    EXPECT_EQ(value, c.blocks);
}

// The fraction is in thousandths and counts only with useDec: 2048 + 2048 * 500 / 1000 = 3072.
// Each next unit is 1024 times larger. Unit 3 still returns 0 but leaves the caller's 12345.
INSTANTIATE_TEST_SUITE_P(Cases, BlocksTest,
                         ::testing::Values(BlocksCase{0, 1, 500, true, 3072}, BlocksCase{0, 1, 500, false, 2048},
                                           BlocksCase{1, 2, 0, true, 4194304},
                                           BlocksCase{2, 1, 500, true, 3221225472ULL},
                                           BlocksCase{3, 1, 500, true, 12345}));

}  // namespace
