// Spin-up runs in-process with their pauses counted instead of slept: the
// processor's pause between requests (the static pause function it names)
// and the data layer's settling wait after each request. A test derives
// its parameterised fixture from CountedSpinUpPauses, giving the
// processor's pause function; the fixture scripts the firmware's answers
// to the spin-up requests and checks the requests and pauses of a run.
#ifndef SPINUPPAUSES_H
#define SPINUPPAUSES_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliHarness.h"
#include "TdxData.h"

namespace spinuptest {

inline std::vector<unsigned>& retryPauses() {
    static std::vector<unsigned> pauses;
    return pauses;
}

inline std::vector<unsigned>& settlePauses() {
    static std::vector<unsigned> pauses;
    return pauses;
}

template <typename Case>
class CountedSpinUpPauses : public ::testing::TestWithParam<Case> {
protected:
    using Pause = void (*)(unsigned seconds);
    explicit CountedSpinUpPauses(Pause& retry) : retry_(retry), savedRetry_(retry) {}

    void SetUp() override {
        retry_ = &countRetry;
        TdxData::spinUpPause_ = &countSettle;
        retryPauses().clear();
        settlePauses().clear();
    }
    void TearDown() override {
        retry_ = savedRetry_;
        TdxData::spinUpPause_ = savedSettle_;
    }

    // The firmware's answers to the first spin-up requests, or the first
    // answer to every request.
    static void answerSpinUps(clitest::CliRun& run, const std::vector<unsigned>& answers, bool always) {
        if (always) {
            run.injectStatus(kSpinUp, answers.front());
            return;
        }
        for (unsigned i = 0; i < answers.size(); ++i) run.injectStatus(kSpinUp, answers[i], i + 1);
    }

    // The spin-up requests the run sent; one settling wait after each, and
    // the processor's pause between them unless the firmware refused the
    // first (a refusal is not retried).
    static void expectRequestsAndPauses(const clitest::CliRun& run, unsigned requests, bool retried,
                                        unsigned pauseSeconds) {
        unsigned sent = 0;
        for (const std::string& op : run.journalOpcodes())
            if (op == "0x020d0200" || op == kSpinUp) ++sent;
        EXPECT_EQ(sent, requests);
        EXPECT_EQ(settlePauses(), std::vector<unsigned>(requests, TdxData::kSpinUpSettleSeconds));
        EXPECT_EQ(retryPauses(), std::vector<unsigned>(retried ? requests - 1 : 0, pauseSeconds));
    }

private:
    static constexpr const char* kSpinUp = "0x020D0200";
    static void countRetry(unsigned seconds) { retryPauses().push_back(seconds); }
    static void countSettle(unsigned seconds) { settlePauses().push_back(seconds); }

    Pause& retry_;
    const Pause savedRetry_;
    const TdxData::PauseFunction savedSettle_ = TdxData::spinUpPause_;
};

}  // namespace spinuptest

#endif
