// The rows of the live progress displays: the bar, the per-cent figure over
// columns 22 to 26 and the elapsed time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressBarRow.h"

namespace {

std::string rep(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST(ProgressBarRow, BarFigureAndTime) {
    struct Case {
        unsigned char ld;
        std::uint16_t progress;
        std::uint16_t secs;
        std::string bar;  // the 50 columns
        std::string time;
    };
    // Figure and bar both round down: 6553 * 100 / 65535 is 9.99 and gives 09, and 6553 * 50 /
    // 65535 is 4.99 and gives 4 marks. The figure hides the marks beneath it, so 32768, with 25
    // marks, shows 23. "100 %" is one character wider and starts a column earlier. 65534 still
    // gives 99 and leaves the last column blank.
    const std::vector<Case> cases = {
        {0, 65535, 0, rep('#', 22) + "100 %" + rep('#', 23), "00:00:00"},
        {1, 0, 59, rep(' ', 23) + "00 %" + rep(' ', 23), "00:00:59"},
        {2, 32768, 60, rep('#', 23) + "50 %" + rep(' ', 23), "00:01:00"},
        {3, 6553, 3725, rep('#', 4) + rep(' ', 19) + "09 %" + rep(' ', 23), "01:02:05"},
        {12, 65534, 65535, rep('#', 23) + "99 %" + rep('#', 22) + " ", "18:12:15"},
        {63, 1311, 3600, "#" + rep(' ', 22) + "02 %" + rep(' ', 23), "01:00:00"},
        {9, 31457, 7199, rep('#', 23) + "48 %" + rep(' ', 23), "01:59:59"},
    };
    for (const Case& c : cases) {
        char head[24];
        // Nine spaces, the number in two columns and nine spaces make 20 characters, which fit in
        // the buffer with the final zero.
        std::snprintf(head, sizeof head, "         %2d         ", c.ld);
        const std::string expected = head + c.bar + " " + c.time + "\n\r";
        EXPECT_EQ(ProgressBarRow::format(c.ld, _CV_PROGRESS{c.progress, c.secs}), expected) << c.progress;
    }
}

}  // namespace
