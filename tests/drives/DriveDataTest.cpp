// The drive data over the simulated controller: what each drive operation
// puts on the wire (opcode, the 12 mailbox bytes, the data length, as the
// simulator's journal records them), the record read once, the state change
// and its answers, the enclosure questions and the missing-drive probe.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CliHarness.h"
#include "FwCommands.h"
#include "OstError.h"
#include "PdDataTdx.h"
#include "PdIdTdx.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxJournal.h"
#include "TdxSentFrame.h"
#include "TdxSimAttach.h"

namespace {

// Runs the drive operations against a simulated controller and checks both what they send and what
// they answer. The fixture writes the state built by machine(), switches the journal on, attaches
// to the simulator and hands out new PdDataTdx objects. Tests that look at commands take the
// journal's size as a mark first, then compare the frames recorded after it; framesSince leaves
// the drive-record reads out unless asked. The kOps table holds one expected frame list per
// operation and a single test walks it. The remaining tests inject failures or read the
// simulator's state back to check results, output values and texts.
const std::uint16_t kEncl = 10;
const std::uint16_t kDrive = 20;  // online, sequence number 3, slot 0
const std::uint16_t kSpareDrive = 24;

// Slot 3 stays empty. Drives 20 and 21 form array 0, 22 is free, 24 is the spare, 30 is given
// enclosure 0xFFFF and serves as the drive outside any enclosure, and 31 has a SCSI type that
// prints as Tape. Ids 10, 20, 22, 30 and 31 are used by number in the tests, so changing one here
// means changing it there too.
clitest::StateBuilder machine() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(kEncl, 6);
    // The sequence number is set to 3 so that the reference bytes differ from zero; kRef repeats
    // this value and must change with it.
    b.drive(kDrive, kEncl, 0, "SAS", "HDD", 585937500, "online", {{"seqNum", 3}});
    b.drive(21, kEncl, 1, "SAS", "HDD", 585937500, "online");
    b.drive(22, kEncl, 2, "SAS", "HDD", 585937500, "unconfigured-good");
    b.drive(kSpareDrive, kEncl, 4, "SAS", "HDD", 585937500, "hotspare");
    b.drive(30, 0xFFFF, 0, "SATA", "SSD", 937703088, "unconfigured-good");
    b.drive(31, kEncl, 5, "SAS", "HDD", 0, "unconfigured-good",
            {{"scsiType", 1},
             {"vendor", "TOLVARA"},
             {"product", "TV-LTO8 TAPE"},
             {"revision", "L801"},
             {"serial", "TVLTO0001"},
             {"linkSpeed", 2}});
    b.array(0, {kDrive, 21});
    b.logicalDrive(0, 1, 0, "A");
    b.spare(kSpareDrive);
    return b;
}

using Frame = TdxSentFrame;

std::string mbox(std::vector<unsigned> bytes) { return TdxSentFrame::mboxText(std::move(bytes)); }

// The DCMDs of the journal from `from` on; the drive-record reads only when
// asked for.
std::vector<Frame> framesSince(const clitest::CliRun& run, std::size_t from, bool withRecord = false) {
    // An operation that needs the sequence number has to read the record first on a new object.
    // That read would show up in front of the operation's own frame, so it is dropped by default.
    std::vector<Frame> frames;
    for (const Frame& f : TdxSentFrame::sentSince(run, from)) {
        if (withRecord || f.opcode != FwCmd::kPdGetInfo) {
            frames.push_back(f);
        }
    }
    return frames;
}

// Drive 20's reference (id 20, sequence number 3) as mailbox bytes 0-3.
const std::vector<unsigned> kRef = {20, 0, 3, 0};

// The extra bytes land from mailbox byte 4 on: refWith({2, 0xAA, 0x55}) gives 20, 0, 3, 0, 2,
// 0xAA, 0x55.
std::vector<unsigned> refWith(std::vector<unsigned> extra) {
    std::vector<unsigned> bytes = kRef;
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    return bytes;
}

// The operation's return value is ignored unless the lambda checks it itself; what counts is the
// frames.
struct OpCase {
    const char* name;
    std::function<void(PdDataTdx&)> op;
    // The frames in the order they are sent, each as opcode, mailbox text and data length. An
    // empty list means that nothing but record reads may be sent.
    std::vector<Frame> frames;
};

// The entries call mbox(kRef) while the program's globals are being initialised, so kRef must stay
// defined above this table. Multi-byte numbers go low byte first: 300 seconds is 0x012C and is
// expected as 0x2C, 1 in bytes 2 and 3.
const OpCase kOps[] = {
    {"start rebuild", [](PdDataTdx& d) { d.startRebuild(); }, {{FwCmd::kPdStartRebuild, mbox(kRef), 0}}},
    {"abort rebuild", [](PdDataTdx& d) { d.abortRebuild(); }, {{FwCmd::kPdAbortRebuild, mbox(kRef), 0}}},
    {"start clear", [](PdDataTdx& d) { d.startClear(); }, {{FwCmd::kPdStartClear, mbox(kRef), 0}}},
    {"abort clear", [](PdDataTdx& d) { d.abortClear(); }, {{FwCmd::kPdAbortClear, mbox(kRef), 0}}},
    {"locate for 0 seconds sends s1 = 0",
     [](PdDataTdx& d) { d.startLocate(0); },
     {{FwCmd::kPdStartLocate, mbox({20}), 0}}},
    {"locate for 300 seconds",
     [](PdDataTdx& d) { d.startLocate(300); },
     {{FwCmd::kPdStartLocate, mbox({20, 0, 0x2C, 1}), 0}}},
    {"stop locate sends only the device id",
     [](PdDataTdx& d) { d.stopLocate(); },
     {{FwCmd::kPdStopLocate, mbox({20}), 0}}},
    {"mark missing", [](PdDataTdx& d) { d.markMissing(); }, {{FwCmd::kPdMarkMissing, mbox(kRef), 0}}},
    {"prepare for removal", [](PdDataTdx& d) { d.prepareForRemoval(); }, {{FwCmd::kPdPrepareRemoval, mbox(kRef), 0}}},
    {"undo prepare for removal",
     [](PdDataTdx& d) { d.undoPrepareForRemoval(); },
     {{FwCmd::kPdUndoPrepareRemoval, mbox(kRef), 0}}},
    {"progress",
     [](PdDataTdx& d) {
         // Only the request is checked, with its length of 32; the answer in p is not looked at.
         _PD_PROGRESS p;
         d.getProgress(&p);
     },
     {{FwCmd::kPdGetProgress, mbox({20}), 32}}},
    {"remove hot spare", [](PdDataTdx& d) { d.removeHsp(); }, {{FwCmd::kCfgRemoveHotSpare, mbox(kRef), 0}}},
    {"abort copyback", [](PdDataTdx& d) { d.abortCopyBack(); }, {{FwCmd::kPdAbortCopyback, mbox(kRef), 0}}},
    {"reprovision", [](PdDataTdx& d) { d.pdReprovision(); }, {{FwCmd::kPdReprovision, mbox(kRef), 0}}},
    {"recover locked", [](PdDataTdx& d) { d.RecoverLocked(); }, {{FwCmd::kPdRecoverLocked, mbox(kRef), 0}}},
    {"secure erase: zero patterns become 0xAA and 0x55",
     [](PdDataTdx& d) { d.startSecureErase(2, 0, 0); },
     {{FwCmd::kPdStartSecureErase, mbox(refWith({2, 0xAA, 0x55})), 0}}},
    {"secure erase: patterns as given",
     [](PdDataTdx& d) { d.startSecureErase(1, 0x11, 0x22); },
     {{FwCmd::kPdStartSecureErase, mbox(refWith({1, 0x11, 0x22})), 0}}},
    {"stop secure erase", [](PdDataTdx& d) { d.stopSecureErase(); }, {{FwCmd::kPdStopSecureErase, mbox(kRef), 0}}},
    {"suspend rebuild",
     [](PdDataTdx& d) { d.suspendRebuild(); },
     {{FwCmd::kPdSuspendResumeRebuild, mbox(refWith({0})), 0}}},
    {"resume rebuild",
     [](PdDataTdx& d) { d.resumeRebuild(); },
     {{FwCmd::kPdSuspendResumeRebuild, mbox(refWith({1})), 0}}},
    {"suspend copyback",
     [](PdDataTdx& d) { d.suspendCopyBack(); },
     {{FwCmd::kPdSuspendResumeCopyback, mbox(refWith({0})), 0}}},
    {"resume copyback",
     [](PdDataTdx& d) { d.resumeCopyBack(); },
     {{FwCmd::kPdSuspendResumeCopyback, mbox(refWith({1})), 0}}},
    {"state change carries the reference and the target",
     [](PdDataTdx& d) { d.setState(0x10); },
     {{FwCmd::kPdSetState, mbox(refWith({0x10})), 0}}},
    {"a state change to the state the drive has sends nothing",
     [](PdDataTdx& d) { EXPECT_EQ(d.setState(0x18), -1); },
     {}},
    {"performance summary names the reference and the data type",
     [](PdDataTdx& d) {
         // The call with a null destination must answer -1 and send nothing: the one frame this
         // entry expects belongs to the history call after it.
         _PD_PERFMON_SUMMARY_* none = nullptr;
         EXPECT_EQ(d.getDpmDataSum(1, none), -1);
         // 38 words of 4 bytes are the 152 bytes expected as the data length.
         U32 history[38];
         d.getDpmHistDataSum(history);
     },
     {{FwCmd::kPdpmGetData, mbox(refWith({3})), 152}}},
    {"key id by device id",
     [](PdDataTdx& d) {
         string key("");
         d.getKeyID(key);
     },
     {{FwCmd::kCtrlGetLockKeyId, "", 256}}},
};

class DriveDataTest : public ::testing::Test {
protected:
    // The state and the journal switch are in place before the simulator is attached. A failed
    // ASSERT here keeps the test body from running, so tests can use the controller and the
    // manager without checking them again.
    void SetUp() override {
        run_.writeState(machine().json());
        run_.enableJournal();
        sim_ = new TdxSimAttach(run_);
        ASSERT_EQ(sim_->count(), 1u);
        manager_ = RaidManager::getInstance(sim_->controller(0));
        ASSERT_NE(manager_, nullptr);
        manager_->initialize();
    }
    // Runs before the members are destroyed, so run_ still exists while the attachment made from
    // it goes away.
    void TearDown() override { delete sim_; }

    // Each call makes an object that has not read its record yet; the caller deletes it. kEncl is
    // passed for every id, even for drive 30, so the answers about drive 30 lying outside an
    // enclosure cannot come from this argument.
    PdDataTdx* fresh(std::uint16_t deviceId) {
        return new PdDataTdx(sim_->controller(0), new PdIdTdx(0, 0, deviceId, kEncl));
    }

    clitest::CliRun run_;
    TdxSimAttach* sim_ = nullptr;
    RaidManager* manager_ = nullptr;
};

TEST_F(DriveDataTest, EachOperationsFrame) {
    for (const OpCase& c : kOps) {
        // Each case starts from the same machine.
        nlohmann::json state = machine().json();
        // Writing the state replaces the whole of it, including what enableJournal set in SetUp,
        // so the journal has to be switched on again here.
        state["journal"] = true;
        run_.writeState(state);
        PdDataTdx* d = fresh(kDrive);
        // Taken after the object is made, so anything its construction might send is not counted
        // as part of the operation.
        std::size_t mark = run_.journal().size();
        c.op(*d);
        std::vector<Frame> got = framesSince(run_, mark);
        // Comparing whole lists catches a missing, extra or reordered command as well as a wrong
        // byte.
        EXPECT_EQ(got, c.frames) << c.name;
        delete d;
    }
}

TEST_F(DriveDataTest, RecordIsReadOnceAndAFailedReadIsRetried) {
    // The last argument limits the failure to one read: the first getFwState gets 12, the second
    // reads again and succeeds, and getSlotNumber is served from the record now held. That makes
    // two reads for three questions.
    run_.injectStatus(TdxJournal::text(FwCmd::kPdGetInfo), 12, 1);
    PdDataTdx* d = fresh(kDrive);
    std::size_t mark = run_.journal().size();
    U16 state = 0;
    // Starts at 9 so that the expected 0 can only come from the call.
    U8 slot = 9;
    EXPECT_EQ(d->getFwState(&state), 12);
    EXPECT_EQ(d->getFwState(&state), 0);
    EXPECT_EQ(d->getSlotNumber(&slot), 0);
    EXPECT_EQ(state, 0x18);
    EXPECT_EQ(slot, 0);
    // The record reads are the subject here, so they are asked for explicitly.
    std::vector<Frame> reads = framesSince(run_, mark, true);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], (Frame{FwCmd::kPdGetInfo, mbox({20}), 512}));
    EXPECT_EQ(reads[1], reads[0]);
    delete d;
}

// A success returns 0 and the object then reports the new state 0x10. Status 95 is passed through
// unchanged, while 3 and 4 both become -1; after all three failures the object still reports 0x18.
TEST_F(DriveDataTest, StateChangeAnswers) {
    struct Case {
        std::uint32_t status;  // injected; 0: none
        int result;
        std::uint16_t cached;
    } cases[] = {{0, 0, 0x10}, {95, 95, 0x18}, {3, -1, 0x18}, {4, -1, 0x18}};
    for (const Case& c : cases) {
        if (c.status != 0) {
            run_.injectStatus(TdxJournal::text(FwCmd::kPdSetState), c.status);
        }
        PdDataTdx* d = fresh(kDrive);
        EXPECT_EQ(d->setState(0x10), c.result) << c.status;
        U16 state = 0;
        EXPECT_EQ(d->getFwState(&state), 0);
        EXPECT_EQ(state, c.cached) << c.status;
        delete d;
        nlohmann::json s = run_.state();
        // The status was injected without a count, so it is removed here or it would also meet the
        // next case.
        s["faults"] = nlohmann::json::array();
        if (c.status == 0) {
            // Put the drive back online for the next case.
            s["controllers"][0]["drives"][0]["state"] = "online";
        }
        run_.writeState(s);
    }
}

TEST_F(DriveDataTest, EnclosureQuestions) {
    PdDataTdx* encl = fresh(kEncl);
    PdDataTdx* inEncl = fresh(kDrive);
    PdDataTdx* outside = fresh(30);
    // An enclosure's own device counts as being in an enclosure.
    EXPECT_TRUE(encl->isPdInEnclosure());
    EXPECT_TRUE(inEncl->isPdInEnclosure());
    EXPECT_FALSE(outside->isPdInEnclosure());
    U8 position = 0;
    // A refused question must leave the caller's value alone, which the 7 shows.
    U8 outsidePosition = 7;
    EXPECT_EQ(outside->getEnclosurePosition(&outsidePosition), -1);
    EXPECT_EQ(outsidePosition, 7);
    // The position is compared only when the drive gives one; it must then equal the one its
    // enclosure reports for itself.
    if (inEncl->getEnclosurePosition(&position) == 0) {
        U8 own = 0;
        EXPECT_EQ(encl->getEnclosurePosition(&own), 0);
        EXPECT_EQ(position, own);
    }
    delete encl;
    delete inEncl;
    delete outside;
}

TEST_F(DriveDataTest, MissingDriveProbe) {
    // No drive 77 exists in machine().
    PdDataTdx* gone = fresh(77);
    bool missing = false;
    // A leftover error is planted so that the later check for 0 proves the probe clears it.
    // Finding a drive missing is an answer, not an error.
    SET_OSTERROR(0x1000C);
    EXPECT_EQ(gone->isPdMissing(&missing), 0);
    EXPECT_TRUE(missing);
    EXPECT_EQ(GET_OSTERROR(), 0u);
    PdDataTdx* here = fresh(kDrive);
    // missing is still true from the first probe, so the false has to be written by this call.
    EXPECT_EQ(here->isPdMissing(&missing), 0);
    EXPECT_FALSE(missing);
    delete gone;
    delete here;
}

TEST_F(DriveDataTest, TapeHasAFiveLineBlockOnly) {
    PdDataTdx* tape = fresh(31);
    // The inquiry line joins vendor, product, revision and serial, padded with blanks to 8, 16, 4
    // and 20 characters. Link speed code 2 prints as 3.0Gb/s.
    EXPECT_STREQ(tape->toString().c_str(),
                 "Device Id: 31\n"
                 "Inquiry Data: TOLVARA TV-LTO8 TAPE    L801TVLTO0001           \n"
                 "SCSI Device Type : Tape\n"
                 "Interface Type: SAS\n"
                 "Link Speed: 3.0Gb/s \n");
    EXPECT_STREQ(tape->toString1().c_str(), "");
    EXPECT_STREQ(tape->toString2().c_str(), "");
    delete tape;
}

// A drive shown as a member of a foreign configuration: the state it has
// there, no foreign state of its own and no spare lines.
TEST_F(DriveDataTest, ForeignViewStateReplacesTheRecordsState) {
    PdDataTdx* d = fresh(22);
    // Copied into a string of its own before the state is overridden, so the two texts can differ.
    const std::string own = d->toString1().c_str();
    EXPECT_NE(own.find("Firmware state: Unconfigured(good), Spun Up\n"), std::string::npos);
    // 0x18 is the online state; drive 22's own record still says unconfigured good.
    d->setFrnFwState(0x18);
    const std::string block2 = d->toString1().c_str();
    const std::string block3 = d->toString2().c_str();
    EXPECT_NE(block2.find("Firmware state: Online, Spun Up\n"), std::string::npos) << block2;
    EXPECT_EQ(block2.find("Commissioned Spare"), std::string::npos);
    EXPECT_NE(block3.find("Foreign State: None \n"), std::string::npos) << block3;
    delete d;
}

// The controller validates drive operations: each question fetches the
// drive's allowed-operations word afresh.
TEST_F(DriveDataTest, ValidatedOperationsAskTheFirmwareEachTime) {
    PdDataTdx* d = fresh(22);  // unconfigured good: clear allowed, rebuild not
    std::size_t mark = run_.journal().size();
    // Both flags start as the opposite of the expected answer, so neither check can pass without
    // the call writing it.
    bool clear = false;
    bool rebuild = true;
    EXPECT_EQ(d->isPdValidToClear(&clear), 0);
    EXPECT_EQ(d->isPdValidToStartRebuild(&rebuild), 0);
    EXPECT_TRUE(clear);
    EXPECT_FALSE(rebuild);
    std::vector<Frame> asked;
    for (const Frame& f : framesSince(run_, mark)) {
        if (f.opcode == FwCmd::kPdGetAllowedOps) {
            asked.push_back(f);
        }
    }
    // Two equal requests show that the second question was not answered from the first one's word.
    // The mailbox carries the device id alone, without a sequence number.
    EXPECT_EQ(asked,
              (std::vector<Frame>{{FwCmd::kPdGetAllowedOps, mbox({22}), 4}, {FwCmd::kPdGetAllowedOps, mbox({22}), 4}}));
    delete d;
}

TEST_F(DriveDataTest, MakeSpareMakesAGlobalSpare) {
    PdDataTdx* d = fresh(22);
    EXPECT_EQ(d->makeSpare(nullptr, false, false), 0);
    delete d;
    // Without this flag the loop would pass silently if drive 22 were not among the spares. Drive
    // 24 is listed there from the start, so the entry is looked up by id.
    bool listed = false;
    const nlohmann::json state = run_.state();
    for (const nlohmann::json& spare : state["controllers"][0]["spares"]) {
        if (spare["deviceId"] == 22) {
            listed = true;
            // A spare with no arrays field and one with an empty list both count as global.
            EXPECT_TRUE(spare.value("arrays", nlohmann::json::array()).empty());
        }
    }
    EXPECT_TRUE(listed);
}

// With no record to describe, all three blocks are empty rather than partly filled.
TEST_F(DriveDataTest, RecordlessDriveHasEmptyBlocks) {
    PdDataTdx* gone = fresh(77);
    EXPECT_STREQ(gone->toString().c_str(), "");
    EXPECT_STREQ(gone->toString1().c_str(), "");
    EXPECT_STREQ(gone->toString2().c_str(), "");
    delete gone;
}

}  // namespace
