// The prepare command's busy answers, with the processor run in-process so
// that its pause between attempts can be counted instead of slept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "EnclSlotId.h"
#include "PdFwDownloadPo.h"
#include "PdRawFwDwnLdCp.h"
#include "RaidLists.h"
#include "ScreenCapture.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

std::vector<unsigned> gPauses;

void countPause(unsigned seconds) { gPauses.push_back(seconds); }

struct BusyCase {
    unsigned busy;
    int result;
    unsigned pauses;
    bool downloaded;
};

const BusyCase kCases[] = {
    {1, 0, 1, true},
    {6, 0, 6, true},
    // Seven attempts at most; no pause after the last.
    {7, 50, 6, false},
};

class BusyPrepare : public ::testing::TestWithParam<BusyCase> {
protected:
    void SetUp() override { PdRawFwDwnLdCp::pause_ = &countPause; }
    void TearDown() override { PdRawFwDwnLdCp::pause_ = saved_; }

    PdRawFwDwnLdCp::PauseFunction saved_ = PdRawFwDwnLdCp::pause_;
};

TEST_P(BusyPrepare, RetriesWithPauses) {
    const BusyCase& c = GetParam();
    gPauses.clear();
    clitest::CliRun run;
    run.writeFile("fw.bin", std::string(1000, 'x'));
    nlohmann::json state = run.state();
    for (nlohmann::json& d : state["controllers"][0]["drives"]) {
        if (d["deviceId"] == 8) {
            d["firmware"] = {{"imageFile", run.path("fw.bin")},
                             {"newRevision", "ZR01"},
                             {"prepareAnswers", std::vector<unsigned>(c.busy, 50)}};
        }
    }
    run.writeState(state);

    std::string out;
    int result = 0;
    {
        TdxSimAttach sim(run);
        ASSERT_GE(sim.count(), 1u);
        EnclSlotIdList* targets = new EnclSlotIdList(1);
        targets->add(new EnclSlotId(252, 0));
        ScreenCapture screen;
        CpController cp(sim.controller(0), new PdFwDownloadPo(TOKEN_PDFWDOWNLOAD, false, false, false, targets,
                                                              string(run.path("fw.bin").c_str()), 7, false, 0));
        result = cp.process();
        out = screen.text();
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(gPauses, std::vector<unsigned>(c.pauses, PdRawFwDwnLdCp::kBusyPauseSeconds));
    std::string expected;
    for (unsigned k = 0; k < c.busy; ++k) expected += "\nMicroCode Update is already in progress. Please wait...";
    if (c.result == 50) {
        expected +=
            "\nMicroCode Update is already in progress. try again later\n"
            "Firmware Download on Device at Enclosure - 252, Slot - 0 in Adapter 0 Failed \n";
    } else {
        expected += "\n";
    }
    EXPECT_EQ(out, expected);
    nlohmann::json after = run.state();
    for (const nlohmann::json& d : after["controllers"][0]["drives"]) {
        if (d["deviceId"] == 8) {
            EXPECT_EQ(d["revision"] == "ZR01", c.downloaded);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, BusyPrepare, ::testing::ValuesIn(kCases));

}  // namespace
