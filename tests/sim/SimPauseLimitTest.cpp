// The simulated controller's limit on the program's pauses: what it takes
// from $BREVANT_PAUSE_MS.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SimPauseLimit.h"

namespace {

TEST(SimPauseLimit, ReadsTheTestsSetting) {
    ::unsetenv("BREVANT_PAUSE_MS");
    EXPECT_EQ(tarnsim::pauseLimitMs(), -1);
    for (const char* text : {"", "x", "10s", "-1", "99999999999999999999999"}) {
        ::setenv("BREVANT_PAUSE_MS", text, 1);
        EXPECT_EQ(tarnsim::pauseLimitMs(), -1) << text;
    }
    ::setenv("BREVANT_PAUSE_MS", "0", 1);
    EXPECT_EQ(tarnsim::pauseLimitMs(), 0);
    ::setenv("BREVANT_PAUSE_MS", "250", 1);
    EXPECT_EQ(tarnsim::pauseLimitMs(), 250);
    ::unsetenv("BREVANT_PAUSE_MS");
}

}  // namespace
