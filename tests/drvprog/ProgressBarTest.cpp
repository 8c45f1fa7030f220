// The per-cent rule and the bar line of the live progress displays.
#include <gtest/gtest.h>

#include <string>

#include "PdProgressBar.h"

namespace {

// Checks PdProgressBar's arithmetic and text on fixed inputs, with no terminal or drive involved.
// Literal values go to percent() and minutes(), and the rows of kBars go through the parameterized
// suite, which compares line() with a complete literal. A change in spacing, fill or the closing
// newline and carriage return therefore fails a row.
TEST(ProgressPercent, TruncatesTowardsZero) {
    struct Row {
        unsigned short progress;
        int percent;
    };
    // Full scale is 65535, not 65536, or the first row would truncate to 99. 49151 * 100 / 65535
    // is about 74.99 and must stay 74.
    const Row rows[] = {{65535, 100}, {32768, 50}, {655, 0}, {49151, 74}, {21845, 33}, {3277, 5}, {0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(PdProgressBar::percent(r.progress), r.percent) << r.progress;
    }
    EXPECT_EQ(PdProgressBar::minutes(3599), 59);
    EXPECT_EQ(PdProgressBar::minutes(60), 1);
}

struct BarCase {
    const char* name;
    PdProgressBar::Variant variant;
    unsigned short enclId;
    unsigned char slot;
    unsigned short progress;
    unsigned short elapsed;
    bool firstCycle;
    bool failed;
    const char* line;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

// 3725 seconds is 1 h 2 min 5 s, and enclosure 0xFFFF prints as --. The last three rows all have
// progress 0: only the copyback past its first cycle is expected at 100.
const BarCase kBars[] = {
    {"ended", PdProgressBar::kRebuild, 252, 3, 0xFFFF, 0, true, false,
     "       252 :03     ######################100 %####################### 00:00:00\n\r"},
    {"five per cent", PdProgressBar::kRebuild, 8, 1, 3277, 3725, true, false,
     "       008 :01     ##*********************05 %*********************** 01:02:05\n\r"},
    {"no enclosure", PdProgressBar::kClear, 0xFFFF, 7, 32768, 59, true, false,
     "       -- :07     #######################50 %*********************** 00:00:59\n\r"},
    {"read failed", PdProgressBar::kCopyBack, 252, 10, 32768, 1, false, true,
     "       252 :10     ######################ERROR*********************** 00:00:01\n\r"},
    {"zero rebuild after the first refresh", PdProgressBar::kRebuild, 252, 0, 0, 0, false, false,
     "       252 :00     ***********************00 %*********************** 00:00:00\n\r"},
    {"zero copyback after the first refresh", PdProgressBar::kCopyBack, 252, 0, 0, 0, false, false,
     "       252 :00     ######################100 %####################### 00:00:00\n\r"},
    {"zero clear on the first cycle", PdProgressBar::kClear, 252, 0, 0, 0, true, false,
     "       252 :00     ***********************00 %*********************** 00:00:00\n\r"},
};

class ProgressBar : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgressBar, Line) {
    const BarCase& c = GetParam();
    _CV_PROGRESS p{c.progress, c.elapsed};
    EXPECT_EQ(PdProgressBar::line(c.variant, c.enclId, c.slot, p, c.firstCycle, c.failed), c.line);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressBar, ::testing::ValuesIn(kBars),
                         [](const ::testing::TestParamInfo<BarCase>& info) {
                             // gtest takes only letters, digits and underscores in a parameter
                             // name and needs each to be unique, so "five per cent" becomes
                             // five_per_cent.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                             return n;
                         });

}  // namespace
