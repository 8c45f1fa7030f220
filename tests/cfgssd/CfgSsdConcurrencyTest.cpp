// The SSD-cache and bulk creations run at once with another changing
// command keep every change: each holds the controller's lock from before it
// reads the configuration until its last write.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ChangeGroups.h"
#include "GoldenFile.h"

namespace {

using nlohmann::json;

json ssdMachine() {
    static const clitest::GoldenFile fixtures(CFGSSD_FIXTURE_DIR);
    return json::parse(fixtures.read("ssd.json"));
}

// The same with an SSD cache on the SSD of slot 0, serving nothing yet.
json cachedMachine() {
    json state = ssdMachine();
    json& c = state["controllers"][0];
    c["drives"][0]["state"] = "online";
    c["arrays"].push_back({{"ref", 1}, {"drives", {40}}});
    c["logicalDrives"].push_back({{"targetId", 2},
                                  {"name", "cache"},
                                  {"raidLevel", 0},
                                  {"sscd", true},
                                  {"spans", {{{"array", 1}, {"startBlock", 0}, {"numBlocks", 20971520}}}}});
    return state;
}

void expectKeepsEveryChange(const locktest::Group& group) {
    locktest::expectRunAtOnceKeepsEveryChange(group);
    locktest::expectRunBetweenWaitsItsTurn(group);
}

const locktest::Change kSetProp{{"-AdpSetProp", "CCRate", "44"}, "/properties/ccRate", 44};

}  // namespace

TEST(CfgSsdConcurrency, CacheAndAllFreeDrives) {
    expectKeepsEveryChange({[](const clitest::CliRun&) { return cachedMachine(); },
                            {{{"-Quicktier", "-assign", "-L1"}, "/cachedLds", json::array({1})},
                             {{"-CfgAllFreeDrv", "-r0", "-SATAOnly"}, "/drives/1/state", "online"},
                             kSetProp},
                            {}});
}

TEST(CfgSsdConcurrency, CacheAddAndEachDisk) {
    expectKeepsEveryChange(
        {[](const clitest::CliRun&) { return ssdMachine(); },
         {{{"-CfgQuicktierAdd", "-Physdrv[32:0]", "-assign", "-L0"}, "/cachedLds", json::array({0})}, kSetProp},
         {}});
    expectKeepsEveryChange({[](const clitest::CliRun&) { return ssdMachine(); },
                            {{{"-CfgEachDskRaid0"}, "/drives/9/state", "online"}, kSetProp},
                            {}});
}
