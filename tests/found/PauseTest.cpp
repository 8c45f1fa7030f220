// The program's pause and the simulated controller's limit on it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Pause.h"

namespace {

long long gLimit = -1;
long long limit() { return gLimit; }

class PauseTest : public ::testing::Test {
protected:
    void TearDown() override {
        setPauseLimitSource(nullptr);
        ::unsetenv("BREVANT_PAUSE_MS");
    }
};

// The program alone: the tests' setting is not its to take.
TEST_F(PauseTest, LastsTheWholeTimeWithoutASource) {
    ::setenv("BREVANT_PAUSE_MS", "0", 1);
    setPauseLimitSource(nullptr);
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
    EXPECT_EQ(pauseMilliseconds(0), 0u);
}

TEST_F(PauseTest, TheSourceShortensEveryPause) {
    setPauseLimitSource(&limit);
    gLimit = 0;
    EXPECT_EQ(pauseMilliseconds(5), 0u);
    EXPECT_EQ(pauseMilliseconds(10), 0u);
    // Returns at once: an hour's pause would end the test by its timeout.
    waitSeconds(3600);
    gLimit = 250;
    EXPECT_EQ(pauseMilliseconds(5), 250u);
    // Never longer than asked.
    gLimit = 9000;
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
    // A source without a limit leaves the whole time.
    gLimit = -1;
    EXPECT_EQ(pauseMilliseconds(5), 5000u);
}

}  // namespace
