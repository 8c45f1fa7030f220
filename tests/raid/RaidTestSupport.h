#ifndef RAIDTESTSUPPORT_H
#define RAIDTESTSUPPORT_H

#include "RaidFakes.h"

#include <gtest/gtest.h>

class RaidManager;

// Every test starts from an empty RAID library: no managers, no creators,
// no mixing table, no fixtures.
class RaidTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The manager of controller n over a fixture, refreshed.
    RaidManager* managerFor(int n, const Fixture& fixture, bool refresh = true);
};

// A RAID 5 on array 0 (3 drives) plus free drives: a common small fixture.
Fixture smallConfig();

#endif
