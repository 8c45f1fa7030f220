// Controller states shared by the firmware data tests.
#ifndef TDXSTATES_H
#define TDXSTATES_H

#include "CliHarness.h"

class TdxStates {
public:
    // One enclosure (device id 10) with drives 20 to 24 in slots 0 to 4;
    // arrays 0 {20, 21} and 1 {22, 23} with one RAID-1 logical drive each
    // (target ids 0 "A" and 1 "B"). Drive 24 is in the hot-spare state; it is
    // also listed as a global spare when `spareRecord` is set.
    static clitest::StateBuilder twoMirrors(bool spareRecord);
};

#endif
