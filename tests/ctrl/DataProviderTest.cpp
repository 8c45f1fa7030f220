// The data provider's dispatch by command kind and its status rules.
#include <gtest/gtest.h>

#include <vector>

#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "DriverTdxDPParams.h"
#include "FwCommands.h"
#include "StpTdxDpParams.h"
#include "TdxDataProvider.h"

namespace {

// Records which transport ran and answers a set result.
class FakeProvider : public TdxDataProvider {
public:
    // The four overrides ignore their argument and differ only in the label they pass to note(),
    // so the label in calls shows which transport execute() picked.
    int executeDcmd(DpParams*) override { return note("dcmd"); }
    int executeDcdb(DpParams*) override { return note("dcdb"); }
    int executeDrv(DpParams*) override { return note("drv"); }
    int executeStp(DpParams*) override { return note("stp"); }

    // Has the signature of a registered method. It answers 77 and ignores result, so a test can
    // tell it from the overrides, which answer 0 by default.
    unsigned short second(DpParams*) {
        calls.push_back("second");
        return 77;
    }
    // Records the call before answering, so a run with a failing result still leaves its trace in
    // calls.
    int note(const char* what) {
        calls.push_back(what);
        return result;
    }

    std::vector<std::string> calls;
    // A full int, so a test can set values that do not fit in 16 bits.
    int result = 0;
};

// A command of a kind no provider serves.
class OddParams : public DpParams {
public:
    OddParams() : DpParams(nullptr) {}
    // Kind 9 lies outside 0 to 3, the kinds that FakeProvider supports from the start.
    std::uint8_t getPrmType() override { return 9; }
};

std::uint8_t gBuf[4096];
const std::uint8_t kCdb[6] = {0x12, 0, 0, 0, 36, 0};

TEST(DataProvider, DispatchesEachKindToItsTransport) {
    FakeProvider p;
    DcmdTdxDpParams dcmd(FwCmd::kCtrlGetInfo, 0, 0, 0, gBuf, 0);
    DcdbTdxDpParams dcdb(TDX_CMD_OP_PD_SCSI, 1, 0, 6, kCdb, 36, gBuf, 2, 0, nullptr);
    DriverTdxDPParams drv(FwCmd::kDrvGetVersion, 0, 0, 0, gBuf, 0);
    StpTdxDpParams stp(TDX_CMD_OP_STP, 1, 0, kCdb, 6, gBuf, 512, gBuf, 2, 0, 0, nullptr);
    for (DpParams* d : std::vector<DpParams*>{&dcmd, &dcdb, &drv, &stp}) EXPECT_EQ(p.execute(d), 0);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"dcmd", "dcdb", "drv", "stp"}));
    // Kinds 0 to 3 are supported without any call to registerExecuteMethod() in this test; 4 is
    // the first one beyond them.
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(p.isSupported(kind), 1);
    EXPECT_EQ(p.isSupported(4), 0);
}

TEST(DataProvider, ResultsAre16BitStatuses) {
    struct {
        int transport;
        int expected;
    } rows[] = {
        {0, 0},           {12, 12},         {0x55, 0x55},
        {255, 255},       {0x800A, 0x800A}, {-1, 65535},  // a failure outside the firmware
        {0x10000, 65535},                                 // never narrowed into success
        {0x1000C, 65535},
    };
    FakeProvider p;
    DcmdTdxDpParams d(FwCmd::kCtrlGetInfo, 0, 0, 0, gBuf, 0);
    for (auto& r : rows) {
        // Narrowing to 16 bits would turn 0x10000 into 0, a success, and 0x1000C into 12, a valid
        // looking status. Both must come out as 65535, as -1 does.
        p.result = r.transport;
        EXPECT_EQ(p.execute(&d), r.expected) << r.transport;
    }
}

TEST(DataProvider, KindWithoutMethodAnswersMinusOne) {
    FakeProvider p;
    OddParams odd;
    // The answer is -1 and not the 65535 of a failed transport, so a caller can tell "nothing ran"
    // from "it ran and failed". A null command gets the same answer.
    EXPECT_EQ(p.execute(&odd), -1);
    EXPECT_EQ(p.execute(nullptr), -1);
    EXPECT_TRUE(p.calls.empty());
}

TEST(DataProvider, LaterRegistrationHidesEarlierOne) {
    FakeProvider p;
    // The null first argument points at no functor; only its type, TdxDPExecuteMethod, matters.
    p.registerExecuteMethod(DCDBPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, p, &FakeProvider::second));
    DcdbTdxDpParams dcdb(TDX_CMD_OP_PD_SCSI, 1, 0, 6, kCdb, 36, gBuf, 2, 0, nullptr);
    EXPECT_EQ(p.execute(&dcdb), 77);
    // One entry only: the hidden method is not run in addition to the new one.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"second"}));
}

TEST(DataProvider, RegistrationsBeyond32AreIgnored) {
    FakeProvider p;  // 4 registered by the constructor
    // Adds kinds 10 to 37, which brings the total to 4 + 28 = 32, so kind 37 takes the last place.
    for (int i = 0; i < 28; ++i)
        p.registerExecuteMethod(static_cast<std::uint16_t>(10 + i),
                                makeFunctor((TdxDPExecuteMethod*)0, p, &FakeProvider::second));
    EXPECT_EQ(p.isSupported(37), 1);
    // The 33rd registration names a kind that is already served. Had it been accepted, it would
    // hide the first one and the answer below would be 77 and not 0.
    p.registerExecuteMethod(DCMDPRMTYPE, makeFunctor((TdxDPExecuteMethod*)0, p, &FakeProvider::second));
    DcmdTdxDpParams d(FwCmd::kCtrlGetInfo, 0, 0, 0, gBuf, 0);
    EXPECT_EQ(p.execute(&d), 0);
    EXPECT_EQ(p.calls, (std::vector<std::string>{"dcmd"}));
}

TEST(DataProvider, PlatformInstanceByType) {
#if defined(BREVANT_SOLARIS)
    EXPECT_NE(TdxDataProvider::getInstance(1), nullptr);
    // Types 0 and 7 share one instance in this build.
    EXPECT_EQ(TdxDataProvider::getInstance(0), TdxDataProvider::getInstance(7));
#else
    EXPECT_EQ(TdxDataProvider::getInstance(1), nullptr);
    EXPECT_EQ(TdxDataProvider::getInstance(2), nullptr);
#endif
}

}  // namespace
