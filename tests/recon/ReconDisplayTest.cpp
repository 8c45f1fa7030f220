// The live display of -LDRecon -ProgDsply, run in-process with the
// terminal and the pauses replaced: each second the time advances by
// itself, every 15 seconds the progress is read again, and the display
// closes after the first read that finds the reconstruction over, or when
// ESC is pressed. The bar itself as a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "LdReconstructCp.h"
#include "LdReconstructParsedObject.h"
#include "ReconTestSupport.h"
#include "ScreenCapture.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

struct BarCase {
    unsigned progress;
    unsigned elapsed;
    bool first;
    const char* bar;
};

TEST(ReconProgBar, Columns) {
    const BarCase cases[] = {
        {0, 0, true, "***********************00 %***********************"},
        // 46 %: '#' up to column 22, the value in columns 23-26.
        {30147, 3725, true, "#######################46 %***********************"},
        {32767, 1800, true, "#######################49 %***********************"},
        {65535, 59, false, "######################100 %#######################"},
        // A progress of 0 after the first read: just finished.
        {0, 7200, false, "######################100 %#######################"},
        {6554, 61, true, "#####******************10 %***********************"},
    };
    for (const BarCase& c : cases) {
        _CV_PROGRESS p{static_cast<std::uint16_t>(c.progress), static_cast<std::uint16_t>(c.elapsed)};
        char time[32];
        std::snprintf(time, sizeof time, " %.2u:%.2u:%.2u\n\r", c.elapsed / 3600, (c.elapsed % 3600) / 60,
                      c.elapsed % 60);
        EXPECT_EQ(LdReconstructCp::progBar(3, &p, c.first), std::string("          3         ") + c.bar + time)
            << c.progress;
    }
}

clitest::CliRun* gRun = nullptr;
std::vector<std::string> gScreen;
unsigned gEscAfter = 0;
unsigned gEscAsked = 0;

void start() { gScreen.push_back("start"); }
void clear() { gScreen.push_back("clear"); }
bool esc() { return ++gEscAsked >= gEscAfter; }
void refresh() {}
void stop() { gScreen.push_back("stop"); }
// A second of the display is a second of the controller's clock.
void pause(unsigned seconds) {
    gScreen.push_back("pause " + std::to_string(seconds));
    recontest::moveClock(*gRun, seconds);
}

struct DisplayCase {
    const char* name;
    bool running;       // a reconstruction runs when the display starts
    unsigned escAfter;  // ESC at this key test (0: never)
    int result;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

const DisplayCase kDisplays[] = {
    // Over after 10 seconds: the read at 15 seconds finds it done (100 %).
    {"runs_to_the_end", true, 0, 0},
    {"esc_pressed", true, 3, 0},
    // Not running: the message, a pause, and one line of 0 %.
    {"not_running", false, 0, 0},
};

class Display : public ::testing::TestWithParam<DisplayCase> {
protected:
    void SetUp() override {
        LdReconstructCp::pause_ = &pause;
        LdReconstructCp::screen_ = {&start, &clear, &esc, &refresh, &stop};
        gScreen.clear();
        gEscAsked = 0;
    }
    void TearDown() override {
        LdReconstructCp::pause_ = savedPause_;
        LdReconstructCp::screen_ = savedScreen_;
        gRun = nullptr;
    }

    LdReconstructCp::PauseFunction savedPause_ = LdReconstructCp::pause_;
    LdReconstructCp::Screen savedScreen_ = LdReconstructCp::screen_;
};

TEST_P(Display, ShowsTheReconstruction) {
    const DisplayCase& c = GetParam();
    gEscAfter = c.escAfter != 0 ? c.escAfter : 1000;
    clitest::CliRun run;
    gRun = &run;
    nlohmann::json state = recontest::fixture("recon");
    nlohmann::json& ctrl = state["controllers"][0];
    ctrl["operationDuration"] = 10;
    ctrl["fwTime"] = 851385600;
    ctrl["operationsMovedAt"] = 851385600;
    if (c.running) {
        ctrl["logicalDrives"][0]["operations"] = {{"recon", 0}};
        ctrl["logicalDrives"][0]["recon"] = {{"operation", 1}, {"raidLevel", 5}, {"drives", {42}}, {"percent", 0}};
    }
    run.writeState(state);

    std::string out;
    int result = -2;
    {
        TdxSimAttach sim(run);
        ASSERT_GE(sim.count(), 1u);
        ScreenCapture screen;
        LdReconstructParsedObject po(TOKEN_LDRECON, nullptr, TOKEN_PROGDSPLY, LdReconstructParsedObject::kNone, 0,
                                     LdReconstructParsedObject::kNoRaid, false, 0);
        CpController cp(sim.controller(0), nullptr);
        LdReconstructCp processor;
        result = processor.displayProgress(&cp, &po);
        out = screen.text();
    }
    std::string log;
    for (const std::string& s : gScreen) log += s + "\n";
    EXPECT_EQ(out + "--\n" + log, recontest::golden(std::string("display_") + c.name, out + "--\n" + log));
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Recon, Display, ::testing::ValuesIn(kDisplays),
                         [](const ::testing::TestParamInfo<DisplayCase>& i) { return std::string(i.param.name); });

}  // namespace
