// Hexadecimal reading, comment cutting, enclosure-id texts and OEM codes.
#include <gtest/gtest.h>

#include <cstring>

#include "CpUtil.h"
#include "OemManager.h"

namespace {

struct AtohCase {
    const char* text;
    std::uint64_t value;
};

TEST(CpUtil, AtohReadsHexWithPrefixAndBlanks) {
    const AtohCase cases[] = {
        {"  0x1F", 31},
        {"ff", 255},
        {"0xZ", 0},
        {"12G4", 0x12},
        {"FFFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull},  // 17 digits: the last 16 remain
        {"0XaBc", 0xABC},
        {"", 0},
        {"\t1", 0},  // only the space character is skipped
        {"0x", 0},
    };
    for (const AtohCase& c : cases) {
        EXPECT_EQ(atoh(c.text), c.value) << "text '" << c.text << "'";
    }
}

TEST(CpUtil, StripCommentCutsAtFirstHash) {
    char line[] = "KEY = 1 # note # more";
    stripComment(line);
    EXPECT_STREQ(line, "KEY = 1 ");
    char plain[] = "KEY = 2";
    stripComment(plain);
    EXPECT_STREQ(plain, "KEY = 2");
}

TEST(CpUtil, EnclosureIdText) {
    EXPECT_STREQ(getEnclIdStr(0xFFFF), "N/A");
    EXPECT_STREQ(getEnclIdStr(252), "252");
    EXPECT_STREQ(getEnclIdStr(65534), "65534");
    EXPECT_STREQ(getEnclIdStr(0), "0");
    // One buffer: the next call overwrites the previous text.
    char* first = getEnclIdStr(1);
    getEnclIdStr(2);
    EXPECT_STREQ(first, "2");
}

TEST(OemManager, NameSumWeighsPositionsAndSignedBytes) {
    OemManager oem;
    EXPECT_EQ(oem.getSecCode("abc"), 590u);
    // 0xFF counts as -1: 1 x 97 + 2 x (-1) = 95.
    EXPECT_EQ(oem.getSecCode("a\xFF"), 95u);
    EXPECT_EQ(oem.getSecCode(""), 0u);
}

TEST(OemManager, CodesFromNumbersAndNames) {
    OemManager oem;
    struct Case {
        const char* name;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"3", 3},          {"12", 10}, {"07", 7},
        {"10", 10},        {"0", 0},   {"99999999999999999999", 10},  // too long for 32 bits: still 10
        {"NoSuchOem", 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oem.getOemCode(c.name), c.code) << c.name;
    }
    // Every table name maps back to its own code: the sums are distinct.
    for (std::uint32_t code = 1; code <= 10; ++code) {
        const char* name = OemManager::getOemName(code);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(oem.getOemCode(name), code) << name;
    }
    EXPECT_EQ(oem.getOemCode(OemManager::getOemName(2)), 2u);
}

}  // namespace
