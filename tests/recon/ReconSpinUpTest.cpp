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
#include "SpinUpPauses.h"
#include "TdxData.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"

namespace {

struct SpinCase {
    const char* name;
    // Statuses of the first spin-up requests (0: every request).
    std::vector<unsigned> answers;
    bool always;
    int result;
    unsigned requests;
    bool started;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

const unsigned kTries =
    LdReconstructCp::kSpinUpDeadlineSeconds / (LdReconstructCp::kSpinUpPauseSeconds + TdxData::kSpinUpSettleSeconds);

const SpinCase kCases[] = {
    {"spun_up_at_once", {}, false, 0, 1, true},
    {"spun_up_after_waiting", {85, 86, 85}, false, 0, 4, true},
    {"still_spinning_at_deadline", {85}, true, 85, kTries, false},
    {"spin_up_refused", {3}, false, 3, 1, false},
};

class SpinUp : public spinuptest::CountedSpinUpPauses<SpinCase> {
protected:
    SpinUp() : CountedSpinUpPauses(LdReconstructCp::pause_) {}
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
    answerSpinUps(run, c.answers, c.always);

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
    bool started = false;
    for (const std::string& op : run.journalOpcodes()) started = started || op == "0x03070100";
    EXPECT_EQ(started, c.started);
    expectRequestsAndPauses(run, c.requests, c.result == 0 || c.always, LdReconstructCp::kSpinUpPauseSeconds);
    EXPECT_EQ(run.state()["controllers"][0]["drives"][2]["powerState"], c.result == 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Recon, SpinUp, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpinCase>& i) { return std::string(i.param.name); });

}  // namespace
