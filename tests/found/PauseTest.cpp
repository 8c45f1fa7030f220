// The program's pause and the harnesses' setting that shortens it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Pause.h"

namespace {

class PauseTest : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv("BREVANT_PAUSE_MS"); }
};

TEST_F(PauseTest, LastsTheWholeTimeWithoutTheSetting) {
    ::unsetenv("BREVANT_PAUSE_MS");
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
    EXPECT_EQ(pauseMilliseconds(0), 0u);
    ::setenv("BREVANT_PAUSE_MS", "", 1);
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
}

TEST_F(PauseTest, TheSettingShortensEveryPause) {
    ::setenv("BREVANT_PAUSE_MS", "0", 1);
    EXPECT_EQ(pauseMilliseconds(5), 0u);
    EXPECT_EQ(pauseMilliseconds(10), 0u);
    // Returns at once: an hour's pause would end the test by its timeout.
    waitSeconds(3600);
    ::setenv("BREVANT_PAUSE_MS", "250", 1);
    EXPECT_EQ(pauseMilliseconds(5), 250u);
    // Never longer than asked.
    ::setenv("BREVANT_PAUSE_MS", "9000", 1);
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
}

TEST_F(PauseTest, ASettingThatIsNoNumberIsIgnored) {
    for (const char* text : {"x", "10s", "-1", "99999999999999999999999"}) {
        ::setenv("BREVANT_PAUSE_MS", text, 1);
        EXPECT_EQ(pauseMilliseconds(5), 5000u) << text;
    }
}

}  // namespace
