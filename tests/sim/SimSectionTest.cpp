// A family's part of the state file: registered from the family's own code
// (here a family only this test has), read into the family's own struct
// after the core model, written back beside it, and checked as strictly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <nlohmann/json.hpp>

#include "SimDefaultMachine.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_CTRL_INFO.h"

using namespace simtest;
using tarnsim::SimController;
using tarnsim::SimJsonReader;

namespace {

// An object of plain fields under its own key, written only while it
// differs from the built-in one.
struct TestGauge {
    // These initialisers are the gauge's built-in state. A gauge that still equals them is not
    // written, and a key left out of the section keeps its value from here, as serial stays 0 when
    // the file gives just level and label.
    std::uint32_t level = 7;
    std::uint64_t serial = 0;
    std::string label = "gauge";
    std::vector<std::uint16_t> marks;

    // S is deduced, so the one list can take a gauge to be filled as well as a const one to be
    // written, and a key cannot differ between reading and writing.
    template <class S, class F>
    static void fields(S& g, F&& f) {
        f("level", g.level);
        // Kept in the file as a string of sixteen hex digits: 0xABCD is written as
        // "0x000000000000ABCD".
        f("serial", g.serial, tarnsim::kHex16);
        f("label", g.label);
        f("marks", g.marks, tarnsim::kUnlessZero);
    }
};

// The reader stands inside the gauge's own object here, so where("level") yields
// controllers[0].testGauge.level and the refusal reads "controllers[0].testGauge.level is above
// 100". A level of 100 passes, 101 does not.
void checkGauge(const SimJsonReader& r, const TestGauge& g) {
    if (g.level > 100) SimJsonReader::fail(r.where("level"), "is above 100");
}

// A gauge above 50 shows in the controller information.
void gaugeInfo(const SimController& c, _CV_CTRL_INFO& i) {
    // Or-ed in, so the bits already set in the field stay. A level of 50 adds nothing, 51 sets bit
    // 31.
    if (c.family<TestGauge>().level > 50) i.adapterOperations2 |= 1u << 31;
}

// Nothing refers to these constants by name: constructing them before main runs is what makes the
// information part and the sections known.
const tarnsim::SimRenderer::CtrlInfoPart kGaugeInfo{"testGauge", &gaugeInfo};
const tarnsim::SimFieldsSection<TestGauge> kGauge{"testGauge", tarnsim::SimFieldsSection<TestGauge>::kWhenChanged,
                                                  &checkGauge};

// A section of its own functions: a count of the drives it names, which the
// core model has already read when the section reads.
struct TestTally {
    // Device ids, not positions in the controller's drive list.
    std::vector<std::uint16_t> drives;
};

void tallyFrom(const SimJsonReader& r, SimController& c) {
    // Unlike checkGauge, this function gets the controller's reader and looks up its own key in
    // it. The list goes straight into the family state and is checked there, and item() puts the
    // index of the bad entry into the message, as in testTally[0].
    TestTally& t = c.family<TestTally>();
    r.numList("testTally", t.drives);
    for (std::size_t i = 0; i < t.drives.size(); ++i)
        if (!c.findDrive(t.drives[i])) SimJsonReader::fail(r.item("testTally", i), "names no drive");
}

void tallyTo(const SimController& c, nlohmann::json& j) {
    // An empty tally leaves no key at all, so a built-in controller shows no trace of this
    // section.
    if (!c.family<TestTally>().drives.empty()) j["testTally"] = c.family<TestTally>().drives;
}

const tarnsim::SimStateFunctions kTally{"testTally", &tallyFrom, &tallyTo};

// Looks at the file on disk, not at the machine in memory, and returns a copy because the parsed
// document ends with the statement. An empty or missing file makes parse throw.
nlohmann::json controllerOf(const SimDir& dir) {
    return nlohmann::json::parse(dir.read(dir.state()))["controllers"][0];
}

}  // namespace

TEST(SimSection, FamilyStateRoundTripsThroughTheStateFile) {
    SimDir dir;
    // Drive 5 has to be in the list, or the tally that names it would be refused.
    dir.write(dir.state(),
              R"({"controllers": [{"libId": 0, "drives": [{"deviceId": 4}, {"deviceId": 5}],
                  "testGauge": {"level": 42, "label": "left"}, "testTally": [5]}]})");
    tarnsim::SimStateStore::forgetCache();
    {
        tarnsim::SimStateStore store(dir.state());
        std::string err;
        ASSERT_TRUE(store.lockAndLoad(err)) << err;
        SimController& c = store.machine().controllers.at(0);
        TestGauge& g = c.family<TestGauge>();
        EXPECT_EQ(g.level, 42u);
        EXPECT_EQ(g.label, "left");
        EXPECT_EQ(g.serial, 0u) << "a field left out keeps the built-in value";
        EXPECT_EQ(c.family<TestTally>().drives, std::vector<std::uint16_t>{5});
        // g refers to the controller's own state, so these changes are what save writes later.
        g.serial = 0xABCDu;
        g.marks = {3, 1};
        c.family<TestTally>().drives.push_back(4);
        // Taken while level is 42. Were the family state shared between copies, the next
        // assignment would show 1 in the copy too.
        const SimController copy = c;
        g.level = 1;
        EXPECT_EQ(copy.family<TestGauge>().level, 42u) << "a copy keeps its own family state";
        g.level = 43;
        ASSERT_TRUE(store.save(err)) << err;
    }
    const nlohmann::json written = controllerOf(dir);
    // Whole objects are compared, so a missing or an extra key fails as well; the order of the
    // keys does not count.
    EXPECT_EQ(
        written["testGauge"],
        nlohmann::json::parse(R"({"level": 43, "serial": "0x000000000000ABCD", "label": "left", "marks": [3, 1]})"));
    // The 4 pushed last stays last: the list is written in its own order, not sorted.
    EXPECT_EQ(written["testTally"], nlohmann::json::parse("[5, 4]"));
    EXPECT_EQ(written["drives"].size(), 2u) << "the core model is written beside the sections";

    // Read afresh, as the next run does, and written again unchanged.
    tarnsim::SimStateStore::forgetCache();
    // Read before the second save, so the comparison at the end is between the bytes of two
    // separate writes.
    const std::string before = dir.read(dir.state());
    {
        tarnsim::SimStateStore store(dir.state());
        std::string err;
        ASSERT_TRUE(store.lockAndLoad(err)) << err;
        EXPECT_EQ(store.machine().controllers.at(0).family<TestGauge>().marks, (std::vector<std::uint16_t>{3, 1}));
        ASSERT_TRUE(store.save(err)) << err;
    }
    EXPECT_EQ(dir.read(dir.state()), before);
}

TEST(SimSection, BuiltInFamilyStateIsNotWritten) {
    SimDir dir;
    ASSERT_EQ(library(0, 0, 0, 68).status, 0u);  // the built-in machine
    const nlohmann::json c = controllerOf(dir);
    EXPECT_FALSE(c.contains("testGauge"));
    EXPECT_FALSE(c.contains("testTally"));
    EXPECT_TRUE(c.contains("battery")) << "the families' sections are written";
    EXPECT_TRUE(c.contains("events"));
}

TEST(SimSection, DamagedSectionIsRefused) {
    struct Case {
        const char* what;
        const char* controller;
        const char* detail;
    } cases[] = {
        {"not an object", R"("testGauge": 3)", "controllers[0].testGauge must be an object"},
        {"wrong kind", R"("testGauge": {"level": "high"})", "controllers[0].testGauge.level must be a number"},
        {"list of the wrong kind", R"("testGauge": {"marks": [1, "x"]})",
         "controllers[0].testGauge.marks[1] must be a number"},
        {"refused by the family's check", R"("testGauge": {"level": 101})",
         "controllers[0].testGauge.level is above 100"},
        {"naming what the core model lacks", R"("testTally": [9])", "controllers[0].testTally[0] names no drive"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        // The case's text becomes a member of the controller object. No drives are given, which is
        // why a tally of [9] names nothing the core model has.
        const std::string text = std::string(R"({"controllers": [{"libId": 0, )") + k.controller + "}]}";
        dir.write(dir.state(), text);
        tarnsim::SimStateStore::forgetCache();
        tarnsim::SimStateStore store(dir.state());
        std::string err;
        EXPECT_FALSE(store.lockAndLoad(err));
        EXPECT_NE(err.find(k.detail), std::string::npos) << err;
        EXPECT_EQ(dir.read(dir.state()), text) << "the file is never replaced";
    }
}

TEST(SimSection, EverySectionHasItsOwnName) {
    EXPECT_TRUE(tarnsim::SimStateSection::repeated().empty());
    const std::vector<std::string> names = tarnsim::SimStateSection::names();
    // Names beyond these are allowed. The last two are registered by this test itself.
    for (const char* family : {"battery", "events", "eventCapture", "foreignConfigs", "ldFeatures", "mfcDefaults",
                               "bios", "testGauge", "testTally"})
        EXPECT_NE(std::find(names.begin(), names.end(), family), names.end()) << family;
}

TEST(SimSection, FamilyAddsToTheControllerInformation) {
    SimController c = tarnsim::defaultController(0);
    // The built-in level is 7, so the gauge adds no bit to this first rendering.
    const tarnsim::Bytes plain = tarnsim::SimRenderer::ctrlInfo(c);
    c.family<TestGauge>().level = 51;
    tarnsim::Bytes raised = tarnsim::SimRenderer::ctrlInfo(c);
    const std::size_t at = offsetof(_CV_CTRL_INFO, adapterOperations2);
    EXPECT_EQ(u32(raised, at), u32(plain, at) | (1u << 31));
    // With the four bytes of the one field put back, comparing the whole buffers shows a change at
    // any other offset.
    std::memcpy(&raised[at], &plain[at], 4);
    EXPECT_EQ(raised, plain) << "nothing else changes";
}
