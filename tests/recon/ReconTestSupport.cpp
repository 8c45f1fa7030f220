/*
 * Turns fixture files into machine states, runs command lines on them and compares the results
 * with golden files. A case loads its state into the run, takes a reduced copy of it, runs the
 * command, and takes a second copy when the two must match. These copies, like the clock change,
 * cover the first controller alone.
 */
#include "ReconTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GoldenFile.h"
#include "TextFile.h"

namespace recontest {

using clitest::readText;

nlohmann::json fixture(const std::string& name) {
    return nlohmann::json::parse(readText(std::string(RECON_FIXTURE_DIR) + "/" + name + ".json"));
}

std::string golden(const std::string& name, const std::string& actual) {
    // Built on the first call and kept for later ones, since the directory does not change.
    static const clitest::GoldenFile files(RECON_GOLDEN_DIR);
    return files.text(name + ".txt", actual);
}

nlohmann::json configuration(const nlohmann::json& state) {
    const nlohmann::json& c = state.at("controllers").at(0);
    nlohmann::json out{{"logicalDrives", nlohmann::json::array()},
                       {"arrays", nlohmann::json::array()},
                       {"drives", nlohmann::json::array()}};
    for (const nlohmann::json& l : c.value("logicalDrives", nlohmann::json::array())) {
        out["logicalDrives"].push_back({{"targetId", l.at("targetId")},
                                        {"raidLevel", l.at("raidLevel")},
                                        {"spans", l.at("spans")},
                                        {"operations", l.value("operations", nlohmann::json::object())},
                                        {"recon", l.value("recon", nlohmann::json())}});
    }
    for (const nlohmann::json& a : c.value("arrays", nlohmann::json::array())) {
        out["arrays"].push_back(
            {{"ref", a.at("ref")}, {"drives", a.at("drives")}, {"sizeBlocks", a.value("sizeBlocks", 0)}});
    }
    for (const nlohmann::json& d : c.value("drives", nlohmann::json::array())) {
        // Required keys are read with at(), which throws if one is missing. Optional ones get a
        // default, so a drive without seqNum compares equal to one written back with 1.
        out["drives"].push_back({{"deviceId", d.at("deviceId")},
                                 {"state", d.at("state")},
                                 {"seqNum", d.value("seqNum", 1)},
                                 {"powerState", d.value("powerState", 0)}});
    }
    return out;
}

void moveClock(clitest::CliRun& run, unsigned secs) {
    nlohmann::json state = run.state();
    nlohmann::json& c = state["controllers"][0];
    // c refers into the local copy, so the run sees the new time once writeState stores it.
    c["fwTime"] = c["fwTime"].get<unsigned>() + secs;
    run.writeState(state);
}

void runCase(const Case& c) {
    clitest::CliRun run;
    // With an empty name the run keeps the state it starts with.
    if (std::string(c.machine).size() > 0) run.writeState(fixture(c.machine));
    const nlohmann::json before = configuration(run.state());
    clitest::Result r = run.run(c.args);
    EXPECT_EQ(r.out, golden(c.golden, r.out)) << c.golden;
    EXPECT_EQ(r.exitCode, c.exitCode) << c.golden;
    EXPECT_EQ(r.err, "") << c.golden;
    if (c.unchanged) {
        EXPECT_EQ(configuration(run.state()), before) << c.golden;
    }
}

}  // namespace recontest
