// Creations that run at once keep each other's logical drives: each holds
// the controller's lock from before it reads the configuration it adds to
// until its write, so neither writes over the other's new drive group or
// takes its target id.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChangeGroups.h"
#include "GoldenFile.h"

TEST(CfgAddConcurrency, CreationsKeepEachOthersChanges) {
    const locktest::Group group{
        [](const clitest::CliRun&) {
            static const clitest::GoldenFile fixtures(CFGADD_FIXTURE_DIR);
            return nlohmann::json::parse(fixtures.read("many.json"));
        },
        {{{"-CfgLdAdd", "-r0[32:0]"}, "/drives/0/state", "online"},
         {{"-CfgSpanAdd", "-r10", "-Array0[32:2,32:3]", "-Array1[32:4,32:5]"}, "/drives/2/state", "online"},
         {{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44}},
        {}};
    locktest::expectRunAtOnceKeepsEveryChange(group);
    locktest::expectRunBetweenWaitsItsTurn(group);
}
