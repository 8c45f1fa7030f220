// The key commands that change the controller, run at once with another
// changing command and placed between its read and its write: the host lock
// keeps both changes.
#include <gtest/gtest.h>

#include "ChangeGroups.h"
#include "CliHarness.h"
#include "SecKeyTestSupport.h"

#ifdef BREVANT_LINUX

namespace {

using namespace seckeytest;

// The built-in machine with drive-security support, and the same with
// kKey1 created.
nlohmann::json secure(const clitest::CliRun&) {
    nlohmann::json s = clitest::CliRun().state();
    s["controllers"][0]["securityEnabled"] = true;
    return s;
}
nlohmann::json keyed(const clitest::CliRun&) {
    clitest::CliRun scratch;
    enableSecurity(scratch);
    createKey1(scratch);
    return scratch.state();
}

const locktest::Group kGroups[] = {
    {&secure,
     {{{"-CreateSecurityKey", "-SecurityKey", kKey1, "-KeyID", kKeyId1}, "/lockKeyId", kKeyId1},
      {{"-AdpSetProp", "RebuildRate", "60"}, "/properties/rebuildRate", 60}},
     {}},
    {&keyed,
     {{{"-SetKeyID", "-KeyID", "TS8I-KEY-0002"}, "/lockKeyId", "TS8I-KEY-0002"},
      {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}},
     {}},
    {&keyed,
     {{{"-DestroySecurityKey", "-Force"}, "/lockKeyAssigned", false},
      {{"-AdpSetProp", "BgiRate", "45"}, "/properties/bgiRate", 45}},
     {}},
};

TEST(SecurityKeyChanges, RunAtOnceEveryChangeIsKept) {
    for (const locktest::Group& g : kGroups) {
        SCOPED_TRACE(locktest::lineOf(g.changes[0]));
        locktest::expectRunAtOnceKeepsEveryChange(g);
    }
}

TEST(SecurityKeyChanges, ARunBetweenAnothersReadAndItsWriteWaitsItsTurn) {
    for (const locktest::Group& g : kGroups) {
        SCOPED_TRACE(locktest::lineOf(g.changes[0]));
        locktest::expectRunBetweenWaitsItsTurn(g);
    }
}

}  // namespace

#endif
