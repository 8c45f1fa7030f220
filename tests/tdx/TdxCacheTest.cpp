// The firmware blocks of the adapter and drive data are read once and kept;
// a failed read keeps nothing, so the next use reads again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdapterDataTdx.h"
#include "CliHarness.h"
#include "FwCommands.h"
#include "OstError.h"
#include "PdDataTdx.h"
#include "PdIdTdx.h"
#include "TdxJournal.h"
#include "TdxSimAttach.h"

namespace {

// The base state of the tests below that use a machine: device 20 in slot 0 of enclosure 10. The
// drive-record test expects these very numbers back, and others chain further settings onto the
// returned builder.
clitest::StateBuilder oneDrive() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(10, 4).drive(20, 10, 0, "SAS", "HDD", 585937500, "unconfigured-good");
    return b;
}

TEST(TdxCache, ControllerInformationIsReadOnceForAllItsGetters) {
    clitest::CliRun run;
    run.writeState(oneDrive().json());
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    AdapterDataTdx adapter(sim.controller(0), nullptr);
    // Taken after attaching, so that reads made while attaching do not count against the getters.
    const long before = TdxJournal::count(run, FwCmd::kCtrlGetInfo);
    U8 maxLds = 0;
    U8 perArray = 0;
    bool need = true;
    U16 fw = 0, app = 0;
    EXPECT_EQ(adapter.getMaxAllowedVd(&maxLds), 0);
    EXPECT_EQ(adapter.getMaxLdPerArray(&perArray), 0);
    EXPECT_EQ(adapter.doesFwNeedToBeUpdated(&need, &fw, &app), 0);
    EXPECT_FALSE(need);
    EXPECT_GT(maxLds, 0);
    EXPECT_GT(perArray, 0);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlGetInfo) - before, 1);
}

// The first properties read fails with status 3, which the getter returns as its own result. The
// second call reads again, and getbgiRate is answered from the block then kept: three getter
// calls, two reads.
TEST(TdxCache, FailedPropertiesReadIsTriedAgain) {
    clitest::CliRun run;
    run.writeState(oneDrive().json());
    // The last argument picks the request that fails, counted from 1; later ones are answered
    // normally.
    run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetProp), 3, 1);
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    AdapterDataTdx adapter(sim.controller(0), nullptr);
    // A marker that is no expected rate: finding it still there shows that a failed read leaves
    // the caller's variable alone.
    U8 rate = 0xEE;
    EXPECT_EQ(adapter.getRebuildRate(&rate), 3);
    EXPECT_EQ(rate, 0xEE);
    EXPECT_EQ(adapter.getRebuildRate(&rate), 0);
    EXPECT_EQ(rate, 30);  // the simulator's rebuild rate
    EXPECT_EQ(adapter.getbgiRate(&rate), 0);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlGetProp), 2);
    // Nothing was changed: the end of the update writes nothing.
    EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 0);
    (void)GET_OSTERROR();
}

// Four getters share one drive record. The second half asks for device 99, which the state does
// not hold: the failed query becomes the answer true with result 0.
TEST(TdxCache, DriveRecordIsReadOnceAndAMissingDriveIsNoError) {
    clitest::CliRun run;
    run.writeState(oneDrive().json());
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    PdDataTdx drive(sim.controller(0), new PdIdTdx(0, 0, 20, 10));
    U16 state = 0xEE, encl = 0;
    U8 slot = 0xEE;
    EXPECT_EQ(drive.getFwState(&state), 0);
    EXPECT_EQ(drive.getEnclDeviceId(&encl), 0);
    EXPECT_EQ(drive.getSlotNumber(&slot), 0);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(encl, 10);
    EXPECT_EQ(slot, 0);
    bool configurable = false;
    EXPECT_EQ(drive.isConfigurable(&configurable), 0);
    EXPECT_TRUE(configurable);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kPdGetInfo), 1);

    // A device the firmware does not know: missing, and the failure is not
    // left behind for the exit code.
    PdDataTdx gone(sim.controller(0), new PdIdTdx(0, 9, 99, 10));
    (void)GET_OSTERROR();
    bool missing = false;
    EXPECT_EQ(gone.isPdMissing(&missing), 0);
    EXPECT_TRUE(missing);
    // Zero means that the failed query left no error pending; the read before isPdMissing discards
    // what earlier calls may have left, so only that call is judged.
    EXPECT_EQ(GET_OSTERROR(), 0u);
}

struct CompatCase {
    const char* what;
    int fwd, bkwd;
    bool appNeedsUpdate;
};

// Only the forward level calls for a newer program: 3 against the program's own 0 gives true. A
// backward level of 5 is merely reported in fw, and neither question is answered with true for it.
TEST(TdxAdapter, CompatibilityLevelsAgainstTheProgramsOwnLevel) {
    const CompatCase cases[] = {
        {"levels equal", 0, 0, false},
        {"firmware asks for a newer program", 3, 0, true},
        {"backward level above the program's", 0, 5, false},
    };
    for (const CompatCase& c : cases) {
        clitest::CliRun run;
        clitest::StateBuilder b = oneDrive();
        b.set("apiFwdCompatibility", c.fwd).set("apiBkwdCompatibility", c.bkwd);
        run.writeState(b.json());
        TdxSimAttach sim(run);
        ASSERT_EQ(sim.count(), 1u) << c.what;
        AdapterDataTdx adapter(sim.controller(0), nullptr);
        // Starts as the opposite of the expected answer, so a call that wrote nothing would fail
        // the check.
        bool need = !c.appNeedsUpdate;
        U16 fw = 0xEEEE, app = 0xEEEE;
        EXPECT_EQ(adapter.doesAppNeedToBeUpdated(&need, &fw, &app), 0) << c.what;
        EXPECT_EQ(need, c.appNeedsUpdate) << c.what;
        EXPECT_EQ(fw, c.fwd) << c.what;
        EXPECT_EQ(app, 0) << c.what;
        need = true;
        EXPECT_EQ(adapter.doesFwNeedToBeUpdated(&need, &fw, &app), 0) << c.what;
        EXPECT_FALSE(need) << c.what;  // the program never asks for new firmware
        EXPECT_EQ(fw, c.bkwd) << c.what;
    }
}

// The first query is refused with status 3 and the second reaches the state's code 2, so one
// object shows both outcomes and that a refusal is not remembered.
TEST(TdxAdapter, OemCodeIsWrittenOnlyWhenTheQuerySucceeds) {
    clitest::CliRun run;
    clitest::StateBuilder b = oneDrive();
    b.set("oem", 2);
    run.writeState(b.json());
    run.injectStatus(TdxJournal::text(FwCmd::kCtrlGetOemInfo), 3, 1);
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    AdapterDataTdx adapter(sim.controller(0), nullptr);
    int oem = -7;
    EXPECT_EQ(adapter.getOem(&oem), 3);
    EXPECT_EQ(oem, -7);
    EXPECT_EQ(adapter.getOem(&oem), 0);
    EXPECT_EQ(oem, 2);
    (void)GET_OSTERROR();
}

// Setters change a kept copy and mark it changed; the end of the update sends the copy and takes
// the mark away. Three setters thus cost one read and one write.
TEST(TdxAdapter, PropertiesAreWrittenBackOnceAndOnlyWhenChanged) {
    clitest::CliRun run;
    run.writeState(oneDrive().json());
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    {
        AdapterDataTdx adapter(sim.controller(0), nullptr);
        EXPECT_EQ(adapter.beginCtlrPropUpdate(), 0);
        EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 0);  // nothing set, nothing written

        U8 same = 30;  // the value already there still counts as a change
        U8 rate = 55;
        U32 jbod = 3;  // only bit 0 is taken
        EXPECT_EQ(adapter.setRebuildRate(&same), 0);
        EXPECT_EQ(adapter.setbgiRate(&rate), 0);
        EXPECT_EQ(adapter.setJBODState(&jbod), 0);
        EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
        EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlGetProp), 1);
        EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 1);
        U32 state = 7;
        EXPECT_EQ(adapter.getJBODState(&state), 0);
        EXPECT_EQ(state, 1u);
    }
    // A new object reads what was written.
    AdapterDataTdx fresh(sim.controller(0), nullptr);
    U8 rate = 0;
    EXPECT_EQ(fresh.getbgiRate(&rate), 0);
    // The first adapter is gone by now, so 55 has to come back from the controller.
    EXPECT_EQ(rate, 55);
}

// The change mark goes even when the write fails: the first end returns status 3, the next returns
// 0 and sends nothing. A caller must therefore act on the first result, as the next end does not
// repeat the error.
TEST(TdxAdapter, FailedWriteBackIsNotRepeatedByTheNextEnd) {
    clitest::CliRun run;
    run.writeState(oneDrive().json());
    run.injectStatus(TdxJournal::text(FwCmd::kCtrlSetProp), 3, 1);
    run.enableJournal();
    TdxSimAttach sim(run);
    ASSERT_EQ(sim.count(), 1u);
    AdapterDataTdx adapter(sim.controller(0), nullptr);
    U8 rate = 40;
    EXPECT_EQ(adapter.setccRate(&rate), 0);  // loads the properties itself
    EXPECT_EQ(adapter.endCtlrPropUpdate(), 3);
    EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
    EXPECT_EQ(TdxJournal::count(run, FwCmd::kCtrlSetProp), 1);
    U8 cached = 0;
    EXPECT_EQ(adapter.getccRate(&cached), 0);
    EXPECT_EQ(cached, 40);  // the copy keeps what was sent
    (void)GET_OSTERROR();
}

// A null controller separates the bracket that looks for its block first from those that look at
// the change flag first: -1 against 0.
TEST(TdxAdapter, UpdateBracketsWithoutABlockToWrite) {
    AdapterDataTdx adapter(nullptr, nullptr);
    // The multiplexer bracket needs its block even when nothing was changed.
    EXPECT_EQ(adapter.endMuxModeUpdate(), -1);
    // The other brackets look at their change flag first.
    EXPECT_EQ(adapter.endCtlrPropUpdate(), 0);
    EXPECT_EQ(adapter.endBIOSDataUpdate(), 0);
    // No controller to read from: every loader fails without keeping a block.
    U8 rate = 0xEE;
    EXPECT_EQ(adapter.getRebuildRate(&rate), -1);
    EXPECT_EQ(rate, 0xEE);
    bool slicing = false;
    // This answer needs no block: it succeeds and turns false into true without a controller.
    EXPECT_EQ(adapter.isSlicingSupportedWithSpanning(&slicing), 0);
    EXPECT_TRUE(slicing);
}

}  // namespace
