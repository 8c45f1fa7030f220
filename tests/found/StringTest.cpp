/*
 * Pins the behaviour of the string class from OstString.h, which is used here unqualified and is
 * not std::string. Tables drive the cutting and searching cases, and single tests cover buffer
 * growth, assignment, concatenation, comparison and indexing. Capacities are compared exactly, so
 * a change of the growth policy fails here even when the text stays right. The death tests at the
 * end cover the preconditions that stop the process.
 */
#include "OstString.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

namespace {

struct SubstrCase {
    char const* text;
    int pos;
    int len;
    char const* expected;
};

void PrintTo(SubstrCase const& c, std::ostream* os) {
    *os << '"' << c.text << "\".substr(" << c.pos << ", " << c.len << ")";
}

class SubstrTest : public ::testing::TestWithParam<SubstrCase> {};

TEST_P(SubstrTest, CutsAndClips) {
    SubstrCase const& c = GetParam();
    string s(c.text);
    string part = s.substr(c.pos, c.len);
    EXPECT_STREQ(part.c_str(), c.expected);
    EXPECT_EQ(part.length(), static_cast<int>(std::strlen(c.expected)));
}

// A negative position counts as 0 without shortening the length, so (-2, 2) gives "ab". A start at
// or past the end and a length of 0 or less give an empty string. With position 2 and length
// 2147483647, the sum of both would overflow an int, so the clipping must not depend on it.
INSTANTIATE_TEST_SUITE_P(Cases, SubstrTest,
                         ::testing::Values(SubstrCase{"abcd", 5, 3, ""}, SubstrCase{"abcd", 4, 1, ""},
                                           SubstrCase{"abcd", -2, 2, "ab"}, SubstrCase{"abcd", 1, 100, "bcd"},
                                           SubstrCase{"abcd", 1, 2, "bc"}, SubstrCase{"abcd", 0, 0, ""},
                                           SubstrCase{"abcd", 0, -1, ""}, SubstrCase{"abcd", 2, 2147483647, "cd"},
                                           SubstrCase{"", 0, 1, ""}));

struct FindCase {
    char const* text;
    char const* needle;
    int expected;
};

void PrintTo(FindCase const& c, std::ostream* os) { *os << '"' << c.text << "\".find(\"" << c.needle << "\")"; }

class FindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FirstIndexOrMinusOne) {
    FindCase const& c = GetParam();
    EXPECT_EQ(string(c.text).find(string(c.needle)), c.expected);
}

// An empty needle is found at 0, even in an empty text; a needle longer than the text gives -1.
INSTANTIATE_TEST_SUITE_P(Cases, FindTest,
                         ::testing::Values(FindCase{"abcd", "", 0}, FindCase{"", "", 0}, FindCase{"ab", "abc", -1},
                                           FindCase{"abcabc", "ca", 2}, FindCase{"abcd", "cd", 2},
                                           FindCase{"abcd", "x", -1}));

TEST(StringTest, FindsCharacters) {
    string s("hello");
    EXPECT_EQ(s.find('l'), 2);
    EXPECT_EQ(s.find('z'), -1);
}

TEST(StringTest, EmptyStringHasCapacityOne) {
    string s;
    EXPECT_EQ(s.length(), 0);
    // Capacity includes the terminator, so an empty string still has one byte.
    EXPECT_EQ(s.capacity(), 1);
    EXPECT_STREQ(s.c_str(), "");
}

TEST(StringTest, AppendToItselfDoubles) {
    string s("ab");
    // Source and target share one buffer here, so the old text must stay readable until both
    // halves are in place. The new capacity is 2 + 2 + 1 = 5.
    s += s;
    EXPECT_STREQ(s.c_str(), "abab");
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ(s.capacity(), 5);
}

TEST(StringTest, AssignmentGrowsExactlyAndNeverShrinks) {
    string s("abcdefgh");
    EXPECT_EQ(s.capacity(), 9);
    s = "xy";
    EXPECT_STREQ(s.c_str(), "xy");
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(s.capacity(), 9);  // the larger buffer is reused
    s = "0123456789abc";
    EXPECT_EQ(s.capacity(), 14);  // replaced by exactly length + 1
    string copy(s);
    // The copy started with 13 characters and 14 bytes; the shorter text reuses that buffer, so
    // the capacity stays at 14.
    copy = "z";
    EXPECT_EQ(copy.capacity(), 14);
    string fresh(copy);
    EXPECT_EQ(fresh.capacity(), 2);  // a copy is sized to its text
}

TEST(StringTest, AssignCharacter) {
    string s;
    s = 'q';
    EXPECT_STREQ(s.c_str(), "q");
    EXPECT_EQ(s.capacity(), 2);
    s = '\0';  // a NUL ends the text
    EXPECT_EQ(s.length(), 0);
}

TEST(StringTest, ConcatenationForms) {
    string a("ab");
    string b("cd");
    EXPECT_STREQ(string(a + b).c_str(), "abcd");
    EXPECT_STREQ(string('x' + a).c_str(), "xab");
    EXPECT_STREQ(string(a + 'y').c_str(), "aby");
    a += 'z';
    EXPECT_STREQ(a.c_str(), "abz");
    EXPECT_EQ(a.capacity(), 4);
}

TEST(StringTest, ComparesBytes) {
    EXPECT_TRUE(string("abc") < string("abd"));
    EXPECT_TRUE(string("ab") < string("abc"));
    // Order follows byte values and not the alphabet: 'B' is 0x42 and 'a' is 0x61. A prefix sorts
    // before the longer text.
    EXPECT_TRUE(string("B") < string("a"));
    EXPECT_TRUE(string("a") > string("B"));
    EXPECT_TRUE(string("ab") <= string("ab"));
    EXPECT_TRUE(string("ab") >= string("ab"));
    EXPECT_FALSE(string("ab") == string("AB"));
    EXPECT_TRUE(string("ab") != string("AB"));
    EXPECT_TRUE(string("ab") == "ab");
}

TEST(StringTest, IndexReadsAndWrites) {
    string s("abc");
    s[1] = 'X';
    EXPECT_STREQ(s.c_str(), "aXc");
    string const& cs = s;
    EXPECT_EQ(cs[2], 'c');
}

TEST(StringTest, CopyFillsThenCopiesOnlyWhenLongEnough) {
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    // The count is a minimum length and not a limit: with 3 asked, all four characters and the
    // terminator arrive. The target must therefore have room for the whole text.
    string("abcd").copy(buf, 3, '*');
    EXPECT_STREQ(buf, "abcd");
    std::memset(buf, '#', sizeof buf);
    string("ab").copy(buf, 3, '*');
    EXPECT_EQ(buf[0], '#');  // shorter than the count: nothing written
}

using StringDeathTest = ::testing::Test;

TEST_F(StringDeathTest, NullTextAndBadIndexStop) {
    // The threadsafe style runs the test binary again for each death statement instead of
    // continuing in a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    char const* none = nullptr;
    EXPECT_DEATH({ string s(none); }, "s != 0");
    EXPECT_DEATH(
        {
            string s;
            s = none;
        },
        "s != 0");
    // Index 2 of "ab" is the terminator's place, which fails k < myLength, so the terminator
    // cannot be overwritten through the index operator.
    EXPECT_DEATH(
        {
            string s("ab");
            s[2] = 'x';
        },
        "0 <= k && k < myLength");
}

}  // namespace
