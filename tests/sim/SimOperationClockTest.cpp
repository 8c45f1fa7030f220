// Background operations move with the controller clock: by the time that
// passed, not while paused, never backwards, and their completions run.
#include <gtest/gtest.h>

#include "SimOperationClock.h"

using tarnsim::SimController;
using tarnsim::SimDrive;
using tarnsim::SimLogicalDrive;
using tarnsim::SimOperationClock;

namespace {

// The completions are plain functions that carry no state, so their calls are counted here. Other
// tests complete the same operations, so a test that compares the counts has to zero them first.
int gDrivesDone = 0;
int gLdsDone = 0;
void driveDone(SimController&, SimDrive& d) {
    ++gDrivesDone;
    d.fwState = kPdOnline;
}
void ldDone(SimController&, SimLogicalDrive& l) {
    ++gLdsDone;
    l.consistent = 1;
}
// Operation names no family uses, so that these completions meet only
// this test.
const SimOperationClock::Completions kDone{{"testdrive", &driveDone}, {"testld", &ldDone}};

// With a duration of 1000 seconds, 500 seconds are exactly half. The paused bgi sits beside the
// running testld, so one advance shows both cases.
SimController machineAt(std::uint32_t clock) {
    SimController c;
    c.fwTime = clock;
    c.operationDuration = 1000;
    SimDrive d;
    d.operations["testdrive"] = 0;
    c.drives.push_back(d);
    SimLogicalDrive l;
    l.consistent = 0;
    l.operations["testld"] = 0;
    l.operations["bgi"] = 0;
    l.paused.push_back("bgi");
    c.logicalDrives.push_back(l);
    return c;
}

}  // namespace

TEST(SimOperationClock, MovesByTheClockTimePassedAndCompletes) {
    gDrivesDone = gLdsDone = 0;
    SimController c = machineAt(5000);
    // A state without a mark is only marked.
    EXPECT_FALSE(SimOperationClock::advance(c));
    EXPECT_EQ(c.operationsMovedAt, 5000u);
    EXPECT_EQ(c.drives[0].operations.at("testdrive"), 0);
    EXPECT_FALSE(SimOperationClock::advance(c));  // the clock stands

    c.fwTime = 5500;
    EXPECT_TRUE(SimOperationClock::advance(c));
    // 500 of 1000 seconds give 0xFFFF * 500 / 1000, rounded down to 32767.
    EXPECT_EQ(c.drives[0].operations.at("testdrive"), 0xFFFF / 2);
    EXPECT_EQ(c.drives[0].operationSecs.at("testdrive"), 500);
    EXPECT_EQ(c.logicalDrives[0].operations.at("bgi"), 0);  // paused

    // A clock set back moves nothing until it passes the mark again: the
    // time is counted once.
    c.fwTime = 4000;
    EXPECT_FALSE(SimOperationClock::advance(c));
    EXPECT_EQ(c.drives[0].operations.at("testdrive"), 0xFFFF / 2);
    c.fwTime = 5400;
    EXPECT_FALSE(SimOperationClock::advance(c));
    EXPECT_EQ(c.drives[0].operations.at("testdrive"), 0xFFFF / 2);
    EXPECT_EQ(c.operationsMovedAt, 5500u);

    // The mark still stands at 5500, so 500 more seconds make the full 1000. Two rounded halves
    // would add up to only 65534, one short of 0xFFFF, which is why the seconds are kept beside
    // the progress.
    c.fwTime = 6000;
    SimOperationClock::advance(c);
    EXPECT_EQ(c.drives[0].operations.count("testdrive"), 0u);
    EXPECT_EQ(c.drives[0].operationSecs.count("testdrive"), 0u);
    EXPECT_EQ(c.drives[0].fwState, kPdOnline);
    EXPECT_EQ(c.logicalDrives[0].operations.count("testld"), 0u);
    EXPECT_EQ(c.logicalDrives[0].consistent, 1);
    EXPECT_EQ(c.logicalDrives[0].operations.at("bgi"), 0);
    EXPECT_EQ(gDrivesDone, 1);
    EXPECT_EQ(gLdsDone, 1);
}

TEST(SimOperationClock, AnOperationMovedInStepsEndsAtItsDuration) {
    SimController c = machineAt(0);
    c.operationDuration = 3600;
    // Setting the mark by hand lets the first advance move the operation by 6 seconds instead of
    // only marking the state.
    c.operationsMovedAt = 1;
    for (std::uint32_t t = 7; t <= 3601; t += 7) {
        c.fwTime = t;
        SimOperationClock::advance(c);
    }
    // The loop's last step is at 3598, so this one adds 3 seconds and reaches 3600. A 7 second
    // step is worth about 127.4 units; summing rounded steps would leave the operation unfinished
    // here.
    c.fwTime = 3601;
    SimOperationClock::advance(c);
    EXPECT_EQ(c.drives[0].operations.count("testdrive"), 0u);
}

TEST(SimOperationClock, NothingRunningChangesNothing) {
    SimController c;
    c.fwTime = 100;
    EXPECT_FALSE(SimOperationClock::advance(c));
    c.fwTime = 200;
    EXPECT_FALSE(SimOperationClock::advance(c));
    // The mark follows the clock even when idle, so that an operation started later is not
    // credited with the idle time.
    EXPECT_EQ(c.operationsMovedAt, 200u);
}

TEST(SimOperationClock, ProgressIsBoundedAndAZeroDurationEndsAtOnce) {
    // The product of these seconds and 0xFFFF does not fit 32 bits, and the result must stop at
    // 0xFFFF rather than wrap.
    EXPECT_EQ(SimOperationClock::progressAfter(0xFF00, 0xFFFFFFFFu, 1), 0xFFFF);
    EXPECT_EQ(SimOperationClock::progressAfter(0, 10, 0), 0xFFFF);
    EXPECT_EQ(SimOperationClock::progressAfter(0, 3600, 3600), 0xFFFF);
    EXPECT_EQ(SimOperationClock::progressAfter(100, 0, 3600), 100);
}
