// Drives spun down are spun up before they join a logical drive, with the
// processor run in-process so that the pauses between the firmware's
// "still spinning up" and "busy" answers are counted instead of slept. The
// retries are bounded: after the deadline the command gives up without
// asking for the reconstruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "CpController.h"
#include "EnclSlotId.h"
#include "LdReconstructCp.h"
#include "LdReconstructParsedObject.h"
#include "ReconTestSupport.h"
#include "ScreenCapture.h"
#include "TdxData.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

std::vector<unsigned> gRetryPauses;
std::vector<unsigned> gSettlePauses;

void countRetry(unsigned seconds) { gRetryPauses.push_back(seconds); }
void countSettle(unsigned seconds) { gSettlePauses.push_back(seconds); }

struct SpinCase {
    const char* name;
    // Statuses of the first spin-up requests (0: every request).
    std::vector<unsigned> answers;
    bool always;
    int result;
    unsigned requests;
    bool started;
};

const unsigned kTries =
    LdReconstructCp::kSpinUpDeadlineSeconds / (LdReconstructCp::kSpinUpPauseSeconds + TdxData::kSpinUpSettleSeconds);

const SpinCase kCases[] = {
    {"spun_up_at_once", {}, false, 0, 1, true},
    {"spun_up_after_waiting", {85, 86, 85}, false, 0, 4, true},
    {"still_spinning_at_deadline", {85}, true, 85, kTries, false},
    {"spin_up_refused", {3}, false, 3, 1, false},
};

class SpinUp : public ::testing::TestWithParam<SpinCase> {
protected:
    void SetUp() override {
        LdReconstructCp::pause_ = &countRetry;
        TdxData::spinUpPause_ = &countSettle;
        gRetryPauses.clear();
        gSettlePauses.clear();
    }
    void TearDown() override {
        LdReconstructCp::pause_ = savedRetry_;
        TdxData::spinUpPause_ = savedSettle_;
    }

    LdReconstructCp::PauseFunction savedRetry_ = LdReconstructCp::pause_;
    TdxData::PauseFunction savedSettle_ = TdxData::spinUpPause_;
};

TEST_P(SpinUp, RetriesBoundedWithPauses) {
    const SpinCase& c = GetParam();
    clitest::CliRun run;
    nlohmann::json state = recontest::fixture("recon");
    nlohmann::json& ctrl = state["controllers"][0];
    ctrl["extraPdOperations"] = 1u << 9;  // drives are spun up for a configuration
    ctrl["drives"][2]["powerState"] = 1;  // 42, slot 2: spun down
    run.writeState(state);
    run.enableJournal();
    if (c.always) {
        run.injectStatus("0x020D0200", c.answers.front());
    } else {
        for (unsigned i = 0; i < c.answers.size(); ++i) run.injectStatus("0x020D0200", c.answers[i], i + 1);
    }

    std::string out;
    int result = 0;
    {
        TdxSimAttach sim(run);
        ASSERT_GE(sim.count(), 1u);
        EnclSlotIdList drives(1);
        drives.add(new EnclSlotId(32, 2));
        ScreenCapture screen;
        CpController cp(sim.controller(0),
                        new LdReconstructParsedObject(TOKEN_LDRECON, &drives, TOKEN_START, TOKEN_ADD, 0, 5, false, 0));
        result = cp.process();
        out = screen.text();
        delete drives.get(0);
    }
    EXPECT_EQ(out, recontest::golden(std::string("spinup_") + c.name, out));
    EXPECT_EQ(result, c.result);
    unsigned requests = 0;
    bool started = false;
    for (const std::string& op : run.journalOpcodes()) {
        if (op == "0x020d0200" || op == "0x020D0200") ++requests;
        if (op == "0x03070100") started = true;
    }
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(started, c.started);
    // One settling wait per request, one pause between requests.
    EXPECT_EQ(gSettlePauses, std::vector<unsigned>(c.requests, TdxData::kSpinUpSettleSeconds));
    const unsigned between = c.result == 0 || c.always ? c.requests - 1 : 0;
    EXPECT_EQ(gRetryPauses, std::vector<unsigned>(between, LdReconstructCp::kSpinUpPauseSeconds));
    EXPECT_EQ(run.state()["controllers"][0]["drives"][2]["powerState"], c.result == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Recon, SpinUp, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpinCase>& i) { return std::string(i.param.name); });

}  // namespace
