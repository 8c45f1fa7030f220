// The creation processor run in-process against the simulated controller,
// for what a run of the program cannot show at once: the spin-up of
// spun-down drives with its pauses counted instead of slept (bounded by its
// deadline), and a configuration write whose operating-system step fails
// (the platforms' step never fails, so a data provider of the test fails it
// after the real write).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CfgAddParsedObject.h"
#include "CliHarness.h"
#include "CpController.h"
#include "CpSpinUp.h"
#include "GoldenFile.h"
#include "LdAddCp.h"
#include "Parser.h"
#include "ParserFactory.h"
#include "RaidManager.h"
#include "RmDataFactory.h"
#include "RmDataTdxRegistration.h"
#include "RmDataTdx.h"
#include "ScreenCapture.h"
#include "SpinUpPauses.h"
#include "TdxData.h"
#include "TdxSimAttach.h"
#include "TokenIds.h"
#include "Tokenizer.h"
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "UnCfgdVdOnFreshPd.h"

namespace {

using nlohmann::json;

const clitest::GoldenFile& golden() {
    static const clitest::GoldenFile files(CFGADD_GOLDEN_DIR);
    return files;
}

json manyDrives() {
    static const clitest::GoldenFile fixtures(CFGADD_FIXTURE_DIR);
    return json::parse(fixtures.read("many.json"));
}

// The parsed object of a command line, as the program's parser makes it.
std::unique_ptr<CfgAddParsedObject> parsed(const std::string& line) {
    Tokenizer tokenizer;
    TokenList* tokens = tokenizer.tokenize(string((line + " ").c_str()));
    EXPECT_NE(tokens, nullptr) << line;
    if (tokens == nullptr) return nullptr;
    std::unique_ptr<Parser> parser(ParserFactory::getInstance()->create(tokens->get(0)->getTokenId()));
    ParsedObjectList* list = parser->parse(tokens);
    EXPECT_NE(list, nullptr) << line;
    if (list == nullptr) return nullptr;
    std::unique_ptr<CfgAddParsedObject> po(dynamic_cast<CfgAddParsedObject*>(list->get(0)));
    for (unsigned i = 1; i < list->getCount(); ++i) delete list->get(static_cast<unsigned char>(i));
    delete list;
    return po;
}

// Runs the command line's processor on the attached controller: its result,
// and what it printed in *out.
int runProcessor(TdxSimAttach& sim, const std::string& line, std::string* out) {
    ScreenCapture screen;
    std::unique_ptr<CfgAddParsedObject> po = parsed(line);
    if (po == nullptr) return -100;
    CpController cp(sim.controller(0), po.release());
    const int result = cp.process();
    *out = screen.text();
    return result;
}

struct SpinCase {
    const char* golden;
    std::vector<unsigned> answers;  // statuses of the first spin-up requests
    bool always;                    // the first answer on every request
    int result;
    unsigned requests;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.golden; }

const unsigned kTries = CpSpinUp::kDeadlineSeconds / (CpSpinUp::kPauseSeconds + TdxData::kSpinUpSettleSeconds);

class CfgAddSpinUp : public spinuptest::CountedSpinUpPauses<SpinCase> {
protected:
    CfgAddSpinUp() : CountedSpinUpPauses(LdAddCp::pause_) {}
};

// Drives 40 and 41 spun down on a controller that spins drives up for a
// configuration; the firmware refuses the configuration while they are.
TEST_P(CfgAddSpinUp, DrivesComeUpBeforeTheWriteWithinTheDeadline) {
    const SpinCase& c = GetParam();
    clitest::CliRun run;
    json state = manyDrives();
    state["controllers"][0]["extraPdOperations"] = 1u << 9;
    state["controllers"][0]["drives"][0]["powerState"] = 1;
    state["controllers"][0]["drives"][1]["powerState"] = 1;
    run.writeState(state);
    run.enableJournal();
    answerSpinUps(run, c.answers, c.always);
    std::string out;
    int result = 0;
    {
        TdxSimAttach sim(run);
        ASSERT_GE(sim.count(), 1u);
        result = runProcessor(sim, "-CfgLdAdd -r1[32:0,32:1] -a0", &out);
    }
    golden().expect(out, std::string(c.golden) + ".txt");
    EXPECT_EQ(result, c.result);
    bool written = false;
    for (const std::string& op : run.journalOpcodes()) written = written || op == "0x04020000";
    EXPECT_EQ(written, c.result == 0);
    expectRequestsAndPauses(run, c.requests, c.result == 0 || c.always, CpSpinUp::kPauseSeconds);
    EXPECT_EQ(run.state()["controllers"][0]["logicalDrives"].size(), c.result == 0 ? 3u : 2u);
}

const SpinCase kSpinCases[] = {
    {"spinup_at_once", {}, false, 0, 1},
    {"spinup_after_waiting", {85, 86, 85}, false, 0, 4},
    {"spinup_deadline", {85}, true, 85, kTries},
    {"spinup_refused", {3}, false, 3, 1},
};

INSTANTIATE_TEST_SUITE_P(CfgAdd, CfgAddSpinUp, ::testing::ValuesIn(kSpinCases),
                         [](const ::testing::TestParamInfo<SpinCase>& i) { return std::string(i.param.golden); });

// A data provider whose operating-system step fails after the commits it
// is told to fail (counted from 1): the configuration is written, the
// commit answers -2.
class ExposureFails : public RmDataTdx {
public:
    explicit ExposureFails(Controller* controller) : RmDataTdx(controller) {}
    int commitConfig(UnCfgdVdOnFreshPd& request) override { return exposed(RmDataTdx::commitConfig(request)); }
    int commitConfig(UnCfgdVdOnFreeSpOnPd& request) override { return exposed(RmDataTdx::commitConfig(request)); }

    static std::vector<unsigned> failing;
    static unsigned commits;

private:
    static int exposed(int status) {
        ++commits;
        for (unsigned n : failing)
            if (status == 0 && n == commits) return -2;
        return status;
    }
};
std::vector<unsigned> ExposureFails::failing;
unsigned ExposureFails::commits = 0;

RmData* createExposureFails(Controller* controller) { return new ExposureFails(controller); }

class ExposureFailure : public ::testing::Test {
protected:
    // After the attach, which prepared the RAID library: managers made from
    // now on take the test's data provider.
    void useTestProvider() {
        RmDataFactory::getInstance()->reset();
        RmDataFactory::getInstance()->registerCreateMethod(
            makeFunctor(static_cast<RmDataCreateMethod*>(nullptr), &createExposureFails));
        ExposureFails::commits = 0;
    }
    void TearDown() override {
        RaidManager::freeRmList();
        RmDataFactory::getInstance()->reset();
        RmDataFactory::getInstance()->registerCreateMethod(
            makeFunctor(static_cast<RmDataCreateMethod*>(nullptr), &createRmDataTdx));
    }
};

TEST_F(ExposureFailure, LaterStepsKeepTheFailure) {
    const struct {
        const char* golden;
        const char* line;
        std::vector<unsigned> failing;
        int result;
        unsigned lds;     // logical drives after the run
        unsigned spares;  // spares after the run (the built-in one is not there)
    } cases[] = {
        // On a new drive group the id is known: the spares are made, and
        // the result stays -2.
        {"exposure_new_group_spares", "-CfgLdAdd -r1[32:0,32:1] -Hsp[32:2] -a0", {1}, -2, 3, 1},
        // In free space a failed commit leaves no id: the spares are not
        // made, neither dedicated nor global, and the step fails.
        {"exposure_free_space_spares", "-CfgLdAdd -r1[32:12,32:13] -sz5GB -Hsp[32:2] -a0", {1}, 3, 3, 0},
        // The second logical drive succeeds: the first one's failure stays
        // the result.
        {"exposure_first_of_two", "-CfgLdAdd -r0[32:0] -sz10GB -sz10GB -a0", {1}, -2, 4, 0},
        {"exposure_second_of_two", "-CfgLdAdd -r0[32:0] -sz10GB -sz10GB -a0", {2}, -2, 4, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.golden);
        clitest::CliRun run;
        run.writeState(manyDrives());
        std::string out;
        int result = 0;
        {
            TdxSimAttach sim(run);
            ASSERT_GE(sim.count(), 1u);
            useTestProvider();
            ExposureFails::failing = k.failing;
            result = runProcessor(sim, k.line, &out);
            RaidManager::freeRmList();
        }
        golden().expect(out, std::string(k.golden) + ".txt");
        EXPECT_EQ(result, k.result);
        const json c = run.state()["controllers"][0];
        EXPECT_EQ(c["logicalDrives"].size(), k.lds);
        EXPECT_EQ(c.value("spares", json::array()).size(), k.spares);
    }
}

// The strip typed in KiB as the firmware's code, the power of two of the
// strip in drive blocks.
TEST(StripeCode, PowersOfTwoOfTheDrivesBlocks) {
    const struct {
        unsigned strip;
        U16 blockSize;
        int result;
        U8 code;
        U16 blockSizeAfter;
    } cases[] = {
        {64, 512, 0, 7, 512},     {64, 4096, 0, 4, 4096},      {64, 0, 0, 7, 512},     {8, 512, 0, 4, 512},
        {1024, 512, 0, 11, 512},  {0xFFFF, 512, 0, 0xFF, 512}, {0, 512, 0, 0xFF, 512}, {3, 512, 3, 0xFF, 512},
        {2, 4096, 3, 0xFF, 4096}, {49152, 512, 3, 0xFF, 512},  // not 16 MiB: no power of two
        {32768, 512, 0, 16, 512},
    };
    LdAddCp cp;
    for (const auto& c : cases) {
        CfgAddParsedObject po(TOKEN_CFGLDADD, 0, false, false, 0xFF, 0xFF, 0xFF, 0xFF,
                              static_cast<unsigned short>(c.strip), nullptr, nullptr, nullptr, 0, 25, false, 0xFF, 0);
        U8 code = 0;
        U16 blockSize = c.blockSize;
        EXPECT_EQ(cp.getStripeSize(&po, &code, &blockSize), c.result) << c.strip << " KiB";
        EXPECT_EQ(code, c.code) << c.strip << " KiB";
        EXPECT_EQ(blockSize, c.blockSizeAfter) << c.strip << " KiB";
    }
    U8 code = 0;
    U16 blockSize = 512;
    EXPECT_EQ(cp.getStripeSize(nullptr, &code, &blockSize), -1);
    EXPECT_EQ(code, 0xFF);
}

}  // namespace
