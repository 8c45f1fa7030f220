// -AdpAEC end to end: the capture's settings last from run to run, -get
// copies the captured segments into the capture file, and a segment that
// cannot be read ends the copy with its status.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CliHarness.h"
#include "GoldenFile.h"

using nlohmann::json;

namespace {

const clitest::GoldenFile kGolden(BREVANT_EVENTS_DIR);
constexpr std::size_t kSegment = 32768;

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// One run after the other on the same controller; each step's whole output
// is its golden file.
TEST(AdpAecCli, SettingsLastAndGetCopiesTheCapture) {
    struct Step {
        const char* golden;  // golden/aec-<golden>.txt
        std::vector<std::string> args;
        int exitCode;
    } steps[] = {
        {"show-initial", {"-AdpAEC", "-show", "-a0"}, 0},
        {"start", {"-AdpAEC", "-start", "-NumEvents", "200", "-a0"}, 0},
        // The mode is the firmware's to refuse while the capture runs.
        {"mode-while-started", {"-AdpAEC", "-CaptureMode", "-Full", "-a0"}, 1},
        {"filter", {"-AdpAEC", "-filter", "6", "-group", "0", "-a0"}, 0},
        {"show-started", {"-AdpAEC", "-show", "-a0"}, 0},
        {"offline", {"-PDOffline", "-PhysDrv", "[252:1]", "-a0"}, 0},
        {"get-while-started", {"-AdpAEC", "-get", "-a0"}, 1},
        {"stop", {"-AdpAEC", "-stop", "-a0"}, 0},
        {"mode", {"-AdpAEC", "-CaptureMode", "-Full", "-a0"}, 0},
        {"clear", {"-AdpAEC", "-clear", "2", "-group", "0", "-a0"}, 0},
        // The firmware takes locale bits only and answers with what it
        // applied: a mask it did not take whole fails.
        {"filter-not-applied", {"-AdpAEC", "-filter", "196613", "-group", "1", "-a0"}, 1},
        {"show-stopped", {"-AdpAEC", "-show", "-a0"}, 0},
        {"get-named", {"-AdpAEC", "-get", "-f", "capture.bin", "-a0"}, 0},
        {"get", {"-AdpAEC", "-get", "-a0"}, 0},
        {"disable", {"-AdpAEC", "-disable", "-a0"}, 0},
        {"show-disabled", {"-AdpAEC", "-show", "-a0"}, 0},
        {"get-nothing", {"-AdpAEC", "-get", "-f", "empty.bin", "-a0"}, 0},
    };
    clitest::CliRun run;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.golden);
        const clitest::Result r = run.run(s.args);
        kGolden.expect(r.out, std::string("golden/aec-") + s.golden + ".txt");
        EXPECT_EQ(r.exitCode, s.exitCode);
        const std::string step = s.golden;
        if (step == "get-while-started") {
            EXPECT_EQ(run.readFile("CvAEC.dat"), "") << "nothing copied";
        }
        if (step == "get-named" || step == "get") {
            const std::string capture = run.readFile(step == "get" ? "CvAEC.dat" : "capture.bin");
            ASSERT_EQ(capture.size(), kSegment) << "one segment";
            // The events logged since the start, as the firmware's records:
            // the filter of the drives' locale left out the drives' events,
            // the capture's own changes are the log's only.
            EXPECT_EQ(u32At(capture, 0), 8u);
            EXPECT_EQ(std::string(capture.data() + 128, 30), "State change on VD 00/0 from O");
            EXPECT_EQ(u32At(capture, 256), 0u) << "one event";
        }
        if (step == "get-nothing") {
            EXPECT_TRUE(run.fileExists("empty.bin"));
            EXPECT_EQ(run.readFile("empty.bin"), "");
        }
    }
}

// A capture of two segments whose second cannot be read: the copy stops
// there, says so and ends with the firmware's status; the file holds the
// first segment only.
TEST(AdpAecCli, ASegmentThatCannotBeReadEndsTheCopy) {
    clitest::CliRun run;
    json events = json::array();
    for (int k = 1; k <= 200; ++k)
        events.push_back(
            {{"seqNum", k}, {"time", 800000000 + k}, {"code", 0x100}, {"text", "Event " + std::to_string(k)}});
    run.writeState(json{{"controllers",
                         {{{"libId", 0},
                           {"events", events},
                           {"eventCapture", {{"enabled", true}, {"fromSeq", 1}, {"untilSeq", 200}}}}}}});
    run.injectStatus("0x01180200", 12, 2);
    const clitest::Result r = run.run({"-AdpAEC", "-get", "-a0"});
    kGolden.expect(r.out, "golden/aec-get-segment-fails.txt");
    EXPECT_EQ(r.exitCode, 12);
    const std::string capture = run.readFile("CvAEC.dat");
    ASSERT_EQ(capture.size(), kSegment);
    EXPECT_EQ(u32At(capture, 0), 1u);
    EXPECT_EQ(u32At(capture, 127 * 256), 128u);

    // Without the fault both segments arrive, the second zero past its
    // records.
    clitest::CliRun whole;
    whole.writeState(run.state());
    ASSERT_EQ(whole.run({"-AdpAEC", "-get", "-a0"}).exitCode, 0);
    const std::string both = whole.readFile("CvAEC.dat");
    ASSERT_EQ(both.size(), 2 * kSegment);
    EXPECT_EQ(u32At(both, kSegment), 129u);
    EXPECT_EQ(u32At(both, kSegment + 72 * 256), 0u);
}

// A filter or clear mask the controller does not take says so: the full
// mask, of which the controller takes the locale bits only, and a group the
// firmware refuses (its status is the exit code).
TEST(AdpAecCli, AMaskNotTakenSaysSo) {
    const struct {
        const char* golden;  // golden/aec-<golden>.txt
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {"filter-full-mask", {"-AdpAEC", "-Filter", "4294967295", "-Group", "1", "-a0"}, 1},
        {"clear-full-mask", {"-AdpAEC", "-Clear", "4294967295", "-Group", "0", "-a0"}, 1},
        {"filter-group-refused", {"-AdpAEC", "-Filter", "6", "-Group", "2", "-a0"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        clitest::CliRun run;
        const clitest::Result r = run.run(c.args);
        kGolden.expect(r.out, std::string("golden/aec-") + c.golden + ".txt");
        EXPECT_EQ(r.exitCode, c.exitCode);
    }
}

// The capture file is opened by the safe opener: a link at its name is not
// followed.
TEST(AdpAecCli, TheCaptureFileIsNoLink) {
    clitest::CliRun run;
    run.writeFile("other.bin", "keep me\n");
    ASSERT_EQ(::symlink(run.path("other.bin").c_str(), run.path("CvAEC.dat").c_str()), 0);
    const clitest::Result r = run.run({"-AdpAEC", "-get", "-a0"});
    EXPECT_EQ(r.out, clitest::acceptedLine() + "ERROR: Failed to open file CvAEC.dat.\n" + clitest::exitLine(1));
    EXPECT_EQ(run.readFile("other.bin"), "keep me\n");
}

}  // namespace
