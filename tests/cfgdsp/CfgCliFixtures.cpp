/*
 * Builds the machines as JSON and runs command lines of the program against them. The machines
 * come from a state builder or from patching the built-in one, and ctrl and ld give references
 * into that JSON so that a patch edits it in place. expectRun writes a case's machine, lets its
 * setup act, runs the command and compares output, exit code and, where asked, the state. It then
 * hands the same run object to expectNextRuns, so the follow-up commands see what the first one
 * left behind.
 */
#include "CfgCliFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace cfgtest {

using nlohmann::json;

namespace {

// Counted in 512-byte blocks: 1172123568 x 512 is about 600 GB.
const std::uint64_t kHdd = 1172123568;  // 600 GB
const std::uint64_t kSsd = 937703088;   // 480 GB

// Device id and firmware state of each drive of a -PDList output.
std::string driveStates(const std::string& out) {
    std::string lines;
    std::istringstream in(out);
    // rfind with position 0 matches only at the start of the line, so the same words further along
    // a line do not count.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Device Id:", 0) == 0 || line.rfind("Firmware state:", 0) == 0) lines += line + "\n";
    return lines;
}

}  // namespace

const clitest::GoldenFile& golden() {
    // Built on the first call and shared by all later ones. The build has to define the directory
    // macro.
    static const clitest::GoldenFile files(CFGDSP_GOLDEN_DIR);
    return files;
}

json builtIn() { return clitest::builtInMachine(); }

json mixed() {
    // Array 0 shows the free space in numbers: "data" ends at block 0x10000000 and "logs" runs
    // from 0x20000000 to 0x28000000, which leaves 128 GiB a drive between them and the rest
    // behind.
    clitest::StateBuilder b;
    b.controller(0)
        .set("features", {{"sscSupported", 1}})
        .set("ctrlInfo", {{"maxConfigurableSSCSize", 512}})
        .set("cachedLds", {3})
        .enclosure(252, 12);
    for (std::uint16_t d = 20; d <= 22; ++d)
        b.drive(d, 252, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", kHdd, "online");
    b.drive(23, 252, 3, "SATA", "SSD", kSsd, "online").drive(24, 252, 4, "SATA", "SSD", kSsd, "online");
    for (std::uint16_t d = 25; d <= 29; ++d)
        b.drive(d, 252, static_cast<std::uint8_t>(d - 20), "SAS", "HDD", kHdd, "online");
    b.drive(30, 252, 10, "SAS", "HDD", kHdd, "hotspare")
        .drive(31, 252, 11, "SATA", "HDD", 3907029168ull, "unconfigured-good")
        .array(0, {20, 21, 22})
        .array(1, {23, 24})
        .array(2, {25, 26})
        .array(3, {27, 28})
        .array(4, {29})
        .logicalDrive(0, 5, 0, "data", {{"rlq", 3}, {"spans", {{{"array", 0}, {"numBlocks", "0x10000000"}}}}})
        .logicalDrive(
            1, 5, 0, "logs",
            {{"rlq", 3}, {"spans", {{{"array", 0}, {"startBlock", "0x20000000"}, {"numBlocks", "0x8000000"}}}}})
        .logicalDrive(2, 1, 1, "cache", {{"sscd", true}})
        .logicalDrive(
            3, 1, 2, "spanned",
            {{"spans", {{{"array", 2}, {"numBlocks", "0x20000000"}}, {{"array", 3}, {"numBlocks", "0x20000000"}}}}})
        .logicalDrive(4, 0, 4, "scratch")
        .spare(30);
    return b.json();
}

json unconfigured() {
    return clitest::StateBuilder()
        .controller(0)
        .enclosure(252, 12)
        .drive(20, 252, 0, "SAS", "HDD", kHdd, "unconfigured-good")
        .drive(21, 252, 1, "SAS", "HDD", kHdd, "unconfigured-good")
        .json();
}

json preserved() {
    return with(builtIn(), [](json& m) {
        // Two failed drives are more than the RAID 5 over drives 8 to 10 can bear.
        for (json& d : ctrl(m)["drives"])
            if (d["deviceId"] == 9 || d["deviceId"] == 10) d["state"] = "offline";
        ld(m, 0)["cachePinned"] = true;
        ld(m, 1)["cachePinned"] = true;
        ld(m, 1)["blockedByCache"] = true;
        ctrl(m)["cachePinnedMissing"] = {5};
    });
}

json fourK() {
    const json sectors = {{"blockSize", 4096}};
    return clitest::StateBuilder()
        .controller(0)
        .enclosure(252, 12)
        .drive(20, 252, 0, "SAS", "HDD", kHdd / 8, "online", sectors)
        .drive(21, 252, 1, "SAS", "HDD", kHdd / 8, "online", sectors)
        .array(0, {20, 21})
        .logicalDrive(0, 1, 0, "fourk",
                      {{"cachePinned", true}, {"spans", {{{"array", 0}, {"numBlocks", "0x1000000"}}}}})
        .json();
}

json& ctrl(json& m) { return m["controllers"][0]; }

// Looks up by target id, not by position, and throws when there is none, so a mistyped id cannot
// patch the wrong entry.
json& ld(json& m, unsigned targetId) {
    for (json& l : ctrl(m)["logicalDrives"])
        if (l["targetId"] == targetId) return l;
    throw std::runtime_error("no logical drive " + std::to_string(targetId));
}

// Takes the machine by value, so the caller's copy stays as it was.
json with(json m, const std::function<void(json&)>& patch) {
    patch(m);
    return m;
}

std::vector<std::string> split(const std::string& line) { return clitest::splitArgs(line); }

std::string file(const std::string& name) { return name + ".txt"; }

void expectNextRuns(clitest::CliRun& run, const std::vector<std::pair<const char*, const char*>>& then) {
    for (const auto& next : then) {
        const std::vector<std::string> args = split(next.first);
        clitest::Result r = run.run(args);
        const bool pdList = !args.empty() && args[0] == "-PDList";
        golden().expect(pdList ? driveStates(r.out) : r.out, file(next.second));
        // Follow-up commands must all succeed; a case that expects a failure has to make it the
        // first command.
        EXPECT_EQ(r.exitCode, 0) << next.first;
    }
}

void expectRun(const CliCase& c) {
    SCOPED_TRACE(std::string(c.golden) + ": " + c.args);
    clitest::CliRun run;
    run.writeState(c.state);
    if (c.setup) c.setup(run);
    // Taken after setup, so that what setup changes is not blamed on the command. Only the
    // controllers are compared; other parts of the state may differ.
    const json before = run.state()["controllers"];
    clitest::Result r = run.run(split(c.args));
    golden().expect(r.out, file(c.golden));
    EXPECT_EQ(r.exitCode, c.exitCode);
    // Holds for failing commands too: their message is expected in the golden output.
    EXPECT_EQ(r.err, "");
    if (!c.changes) {
        EXPECT_EQ(run.state()["controllers"], before) << "the state changed";
    }
    expectNextRuns(run, c.then);
}

}  // namespace cfgtest
