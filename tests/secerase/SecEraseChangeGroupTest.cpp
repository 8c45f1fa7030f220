// The securing and erasing commands, run at once with another changing
// command and placed between its read and its write: the host lock keeps
// both changes.
#include <gtest/gtest.h>

#include "ChangeGroups.h"
#include "CliHarness.h"
#include "SecEraseTestSupport.h"

#ifdef BREVANT_LINUX

namespace {

using namespace seceraseTest;

// secureMachine with the controller's key.
Json keyed(const clitest::CliRun&) {
    clitest::CliRun scratch;
    secureMachine(scratch, true);
    return scratch.state();
}

// The built-in machine on a controller that erases logical drives.
Json erasable(const clitest::CliRun&) {
    Json s = clitest::CliRun().state();
    s["controllers"][0]["ldFeatures"] = {{"secureErase", true}};
    return s;
}

// Drives are listed by device id (8 to 15), logical drives by target id.
const locktest::Group kGroups[] = {
    {&keyed,
     {{{"-LDMakeSecure", "-L0"}, "/logicalDrives/0/encryptionType", 1},
      {{"-AdpSetProp", "RebuildRate", "60"}, "/properties/rebuildRate", 60}},
     {}},
    {&keyed,
     {{{"-PDInstantSecureErase", "-PhysDrv", "[252:6]", "-Force"}, "/drives/6/security", kFde},
      {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}},
     {}},
    {&erasable,
     {{{"-SecureErase", "-Start", "-Simple", "-PhysDrv", "[252:7]", "-Force"}, "/drives/7/operations/erase", 0},
      {{"-SecureErase", "-Start", "-Normal", "-L1", "-Force"}, "/logicalDrives/1/operations/erase", 0}},
     {}},
};

TEST(SecEraseChanges, RunAtOnceEveryChangeIsKept) {
    for (const locktest::Group& g : kGroups) {
        SCOPED_TRACE(locktest::lineOf(g.changes[0]));
        locktest::expectRunAtOnceKeepsEveryChange(g);
    }
}

TEST(SecEraseChanges, ARunBetweenAnothersReadAndItsWriteWaitsItsTurn) {
    for (const locktest::Group& g : kGroups) {
        SCOPED_TRACE(locktest::lineOf(g.changes[0]));
        locktest::expectRunBetweenWaitsItsTurn(g);
    }
}

}  // namespace

#endif
