/*
 * Resets the library around every test and checks afterwards that no counted fake object survived.
 */
#include "RaidTestSupport.h"

#include "OstError.h"
#include "RaidManager.h"

void RaidTest::SetUp() {
    RaidManager::resetForTest();
    clearFixtures();
    // The value is dropped on purpose: an error word left by an earlier test must not show up in
    // this one.
    GET_OSTERROR();
}

void RaidTest::TearDown() {
    RaidManager::resetForTest();
    clearFixtures();
    // The counts mean something only after the managers have been reset.
    EXPECT_EQ(FakePdData::live, 0);
    EXPECT_EQ(FakeVdData::live, 0);
    EXPECT_EQ(FakeArrayData::live, 0);
    EXPECT_EQ(FakeSpareData::live, 0);
}

RaidManager* RaidTest::managerFor(int n, const Fixture& fixture, bool refresh) {
    setFixture(fakeController(n), fixture);
    RaidManager* rm = RaidManager::getInstance(fakeController(n));
    if (rm != nullptr && refresh) rm->initialize();
    return rm;
}

Fixture smallConfig() {
    Fixture f;
    f.drives = {drive(0, 1000, 24, 2, 0, false), drive(1, 1000, 24, 2, 0, false), drive(2, 1000, 24, 2, 0, false),
                drive(3, 2000), drive(4, 900)};
    f.arrays = {{0, 1000, {0, 1, 2}}};
    // 600 blocks over two data drives take 300 of the 1000 on each member, which leaves free
    // space.
    f.vds = {{0, 5, 1, 3, 600, 0, {0}}};
    return f;
}
