// Spin-up runs in-process with their pauses counted instead of slept: the
// processor's pause between requests (the static pause function it names)
// and the data layer's settling wait after each request. A test derives
// its parameterised fixture from CountedSpinUpPauses, giving the
// processor's pause function; the fixture scripts the firmware's answers
// to the spin-up requests and checks the requests and pauses of a run.
#ifndef SPINUPPAUSES_H
#define SPINUPPAUSES_H

#include <gtest/gtest.h>

#include <memory>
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

// The data layer's settling waits counted instead of slept while it lives,
// for a test that spins drives up through the data layer or the RAID
// manager without a processor.
class CountedSettlePauses {
public:
    CountedSettlePauses() {
        TdxData::spinUpPause_ = &count;
        settlePauses().clear();
    }
    ~CountedSettlePauses() { TdxData::spinUpPause_ = saved_; }
    CountedSettlePauses(const CountedSettlePauses&) = delete;
    CountedSettlePauses& operator=(const CountedSettlePauses&) = delete;

private:
    static void count(unsigned seconds) { settlePauses().push_back(seconds); }
    const TdxData::PauseFunction saved_ = TdxData::spinUpPause_;
};

template <typename Case>
class CountedSpinUpPauses : public ::testing::TestWithParam<Case> {
protected:
    using Pause = void (*)(unsigned seconds);
    explicit CountedSpinUpPauses(Pause& retry) : retry_(retry), savedRetry_(retry) {}

    void SetUp() override {
        retry_ = &countRetry;
        retryPauses().clear();
        settle_.reset(new CountedSettlePauses);
    }
    void TearDown() override {
        retry_ = savedRetry_;
        settle_.reset();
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

    Pause& retry_;
    const Pause savedRetry_;
    std::unique_ptr<CountedSettlePauses> settle_;
};

}  // namespace spinuptest

#endif
