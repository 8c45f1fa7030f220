// -CfgLdDel, -CfgClr and -DiscardPreservedCache change the controller: run
// at the same time as another changing command, or placed right before its
// first write, every change is kept (the dispatcher's host lock).
#include <gtest/gtest.h>

#include "CfgCliFixtures.h"
#include "ChangeGroups.h"

#ifdef BREVANT_LINUX

namespace {

using locktest::Change;
using locktest::Group;
using nlohmann::json;

void expectGroup(const json& machine, const Change& ours) {
    const Group g{[machine](const clitest::CliRun&) { return machine; },
                  {ours, {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}},
                  {}};
    locktest::expectRunAtOnceKeepsEveryChange(g);
    locktest::expectRunBetweenWaitsItsTurn(g);
}

TEST(CfgLock, RemovalsKeepOtherChanges) {
    expectGroup(cfgtest::builtIn(), {{"-CfgLdDel", "-L0"}, "/logicalDrives/1", nullptr});
    expectGroup(cfgtest::builtIn(), {{"-CfgClr"}, "/logicalDrives/0", nullptr});
    expectGroup(cfgtest::preserved(), {{"-DiscardPreservedCache", "-L1"}, "/logicalDrives/1/cachePinned", nullptr});
}

}  // namespace

#endif
