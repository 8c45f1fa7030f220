/*
 * Chains builder calls into one controller state: the drives first, then the arrays that name
 * them, then the logical drives and an optional spare record.
 */
#include "TdxStates.h"

#include <cstdint>

clitest::StateBuilder TdxStates::twoMirrors(bool spareRecord) {
    clitest::StateBuilder b;
    b.controller(0).enclosure(10, 6);
    for (std::uint16_t d = 20; d <= 24; ++d) {
        b.drive(d, 10, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", 585937500, d <= 23 ? "online" : "hotspare");
    }
    b.array(0, {20, 21}).array(1, {22, 23});
    b.logicalDrive(0, 1, 0, "A").logicalDrive(1, 1, 1, "B");
    if (spareRecord) {
        b.spare(24);
    }
    return b;
}
