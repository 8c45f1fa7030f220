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
#include "TdxSimAttach.h"

namespace {

const std::uint16_t kEncl = 10;
const std::uint16_t kDrive = 20;  // online, sequence number 3, slot 0
const std::uint16_t kSpareDrive = 24;

clitest::StateBuilder machine() {
    clitest::StateBuilder b;
    b.controller(0).enclosure(kEncl, 6);
    b.drive(kDrive, kEncl, 0, "SAS", "HDD", 585937500, "online", {{"seqNum", 3}});
    b.drive(21, kEncl, 1, "SAS", "HDD", 585937500, "online");
    b.drive(22, kEncl, 2, "SAS", "HDD", 585937500, "unconfigured-good");
    b.drive(kSpareDrive, kEncl, 4, "SAS", "HDD", 585937500, "hotspare");
    b.drive(30, 0xFFFF, 0, "SATA", "SSD", 937703088, "unconfigured-good");
    b.array(0, {kDrive, 21});
    b.logicalDrive(0, 1, 0, "A");
    b.spare(kSpareDrive);
    return b;
}

struct Frame {
    std::string opcode;
    std::string mbox;
    std::uint32_t length;
};

bool operator==(const Frame& a, const Frame& b) {
    return a.opcode == b.opcode && a.mbox == b.mbox && a.length == b.length;
}

std::ostream& operator<<(std::ostream& os, const Frame& f) {
    return os << "{" << f.opcode << " [" << f.mbox << "] " << f.length << "}";
}

std::string mbox(std::vector<unsigned> bytes) {
    bytes.resize(12, 0);
    std::string text;
    char buf[4];
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::snprintf(buf, sizeof buf, k ? " %02X" : "%02X", bytes[k] & 0xFFu);
        text += buf;
    }
    return text;
}

// The DCMDs of the journal from `from` on, except the drive-record read.
std::vector<Frame> framesSince(const clitest::CliRun& run, std::size_t from, bool withRecord = false) {
    std::vector<Frame> frames;
    std::vector<nlohmann::json> journal = run.journal();
    for (std::size_t i = from; i < journal.size(); ++i) {
        const nlohmann::json& e = journal[i];
        if (!e.contains("opcode")) {
            continue;
        }
        std::string opcode = e["opcode"];
        if (!withRecord && opcode == TdxJournal::text(FwCmd::kPdGetInfo)) {
            continue;
        }
        frames.push_back({opcode, e.value("mbox", std::string()), e.value("length", 0u)});
    }
    return frames;
}

// Drive 20's reference (id 20, sequence number 3) as mailbox bytes 0-3.
const std::vector<unsigned> kRef = {20, 0, 3, 0};

std::vector<unsigned> refWith(std::vector<unsigned> extra) {
    std::vector<unsigned> bytes = kRef;
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    return bytes;
}

struct OpCase {
    const char* name;
    std::function<void(PdDataTdx&)> op;
    std::vector<Frame> frames;
};

const OpCase kOps[] = {
    {"start rebuild",
     [](PdDataTdx& d) { d.startRebuild(); },
     {{TdxJournal::text(FwCmd::kPdStartRebuild), mbox(kRef), 0}}},
    {"abort rebuild",
     [](PdDataTdx& d) { d.abortRebuild(); },
     {{TdxJournal::text(FwCmd::kPdAbortRebuild), mbox(kRef), 0}}},
    {"start clear", [](PdDataTdx& d) { d.startClear(); }, {{TdxJournal::text(FwCmd::kPdStartClear), mbox(kRef), 0}}},
    {"abort clear", [](PdDataTdx& d) { d.abortClear(); }, {{TdxJournal::text(FwCmd::kPdAbortClear), mbox(kRef), 0}}},
    {"locate for 0 seconds sends s1 = 0",
     [](PdDataTdx& d) { d.startLocate(0); },
     {{TdxJournal::text(FwCmd::kPdStartLocate), mbox({20}), 0}}},
    {"locate for 300 seconds",
     [](PdDataTdx& d) { d.startLocate(300); },
     {{TdxJournal::text(FwCmd::kPdStartLocate), mbox({20, 0, 0x2C, 1}), 0}}},
    {"stop locate sends only the device id",
     [](PdDataTdx& d) { d.stopLocate(); },
     {{TdxJournal::text(FwCmd::kPdStopLocate), mbox({20}), 0}}},
    {"mark missing", [](PdDataTdx& d) { d.markMissing(); }, {{TdxJournal::text(FwCmd::kPdMarkMissing), mbox(kRef), 0}}},
    {"prepare for removal",
     [](PdDataTdx& d) { d.prepareForRemoval(); },
     {{TdxJournal::text(FwCmd::kPdPrepareRemoval), mbox(kRef), 0}}},
    {"undo prepare for removal",
     [](PdDataTdx& d) { d.undoPrepareForRemoval(); },
     {{TdxJournal::text(FwCmd::kPdUndoPrepareRemoval), mbox(kRef), 0}}},
    {"progress",
     [](PdDataTdx& d) {
         _PD_PROGRESS p;
         d.getProgress(&p);
     },
     {{TdxJournal::text(FwCmd::kPdGetProgress), mbox({20}), 32}}},
    {"remove hot spare",
     [](PdDataTdx& d) { d.removeHsp(); },
     {{TdxJournal::text(FwCmd::kCfgRemoveHotSpare), mbox(kRef), 0}}},
    {"abort copyback",
     [](PdDataTdx& d) { d.abortCopyBack(); },
     {{TdxJournal::text(FwCmd::kPdAbortCopyback), mbox(kRef), 0}}},
    {"reprovision",
     [](PdDataTdx& d) { d.pdReprovision(); },
     {{TdxJournal::text(FwCmd::kPdReprovision), mbox(kRef), 0}}},
    {"recover locked",
     [](PdDataTdx& d) { d.RecoverLocked(); },
     {{TdxJournal::text(FwCmd::kPdRecoverLocked), mbox(kRef), 0}}},
    {"secure erase: zero patterns become 0xAA and 0x55",
     [](PdDataTdx& d) { d.startSecureErase(2, 0, 0); },
     {{TdxJournal::text(FwCmd::kPdStartSecureErase), mbox(refWith({2, 0xAA, 0x55})), 0}}},
    {"secure erase: patterns as given",
     [](PdDataTdx& d) { d.startSecureErase(1, 0x11, 0x22); },
     {{TdxJournal::text(FwCmd::kPdStartSecureErase), mbox(refWith({1, 0x11, 0x22})), 0}}},
    {"stop secure erase",
     [](PdDataTdx& d) { d.stopSecureErase(); },
     {{TdxJournal::text(FwCmd::kPdStopSecureErase), mbox(kRef), 0}}},
    {"suspend rebuild",
     [](PdDataTdx& d) { d.suspendRebuild(); },
     {{TdxJournal::text(FwCmd::kPdSuspendResumeRebuild), mbox(refWith({0})), 0}}},
    {"resume rebuild",
     [](PdDataTdx& d) { d.resumeRebuild(); },
     {{TdxJournal::text(FwCmd::kPdSuspendResumeRebuild), mbox(refWith({1})), 0}}},
    {"suspend copyback",
     [](PdDataTdx& d) { d.suspendCopyBack(); },
     {{TdxJournal::text(FwCmd::kPdSuspendResumeCopyback), mbox(refWith({0})), 0}}},
    {"resume copyback",
     [](PdDataTdx& d) { d.resumeCopyBack(); },
     {{TdxJournal::text(FwCmd::kPdSuspendResumeCopyback), mbox(refWith({1})), 0}}},
    {"state change carries the reference and the target",
     [](PdDataTdx& d) { d.setState(0x10); },
     {{TdxJournal::text(FwCmd::kPdSetState), mbox(refWith({0x10})), 0}}},
    {"a state change to the state the drive has sends nothing",
     [](PdDataTdx& d) { EXPECT_EQ(d.setState(0x18), -1); },
     {}},
    {"performance summary names the reference and the data type",
     [](PdDataTdx& d) {
         _PD_PERFMON_SUMMARY_* none = nullptr;
         EXPECT_EQ(d.getDpmDataSum(1, none), -1);
         U32 history[38];
         d.getDpmHistDataSum(history);
     },
     {{TdxJournal::text(FwCmd::kPdpmGetData), mbox(refWith({3})), 152}}},
    {"key id by device id",
     [](PdDataTdx& d) {
         string key("");
         d.getKeyID(key);
     },
     {{TdxJournal::text(FwCmd::kCtrlGetLockKeyId), "", 256}}},
};

class DriveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.writeState(machine().json());
        run_.enableJournal();
        sim_ = new TdxSimAttach(run_);
        ASSERT_EQ(sim_->count(), 1u);
        manager_ = RaidManager::getInstance(sim_->controller(0));
        ASSERT_NE(manager_, nullptr);
        manager_->initialize();
    }
    void TearDown() override { delete sim_; }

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
        state["journal"] = true;
        run_.writeState(state);
        PdDataTdx* d = fresh(kDrive);
        std::size_t mark = run_.journal().size();
        c.op(*d);
        std::vector<Frame> got = framesSince(run_, mark);
        EXPECT_EQ(got, c.frames) << c.name;
        delete d;
    }
}

TEST_F(DriveDataTest, RecordIsReadOnceAndAFailedReadIsRetried) {
    run_.injectStatus(TdxJournal::text(FwCmd::kPdGetInfo), 12, 1);
    PdDataTdx* d = fresh(kDrive);
    std::size_t mark = run_.journal().size();
    U16 state = 0;
    U8 slot = 9;
    EXPECT_EQ(d->getFwState(&state), 12);
    EXPECT_EQ(d->getFwState(&state), 0);
    EXPECT_EQ(d->getSlotNumber(&slot), 0);
    EXPECT_EQ(state, 0x18);
    EXPECT_EQ(slot, 0);
    std::vector<Frame> reads = framesSince(run_, mark, true);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], (Frame{TdxJournal::text(FwCmd::kPdGetInfo), mbox({20}), 512}));
    EXPECT_EQ(reads[1], reads[0]);
    delete d;
}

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
    EXPECT_TRUE(encl->isPdInEnclosure());
    EXPECT_TRUE(inEncl->isPdInEnclosure());
    EXPECT_FALSE(outside->isPdInEnclosure());
    U8 position = 0;
    U8 outsidePosition = 7;
    EXPECT_EQ(outside->getEnclosurePosition(&outsidePosition), -1);
    EXPECT_EQ(outsidePosition, 7);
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
    PdDataTdx* gone = fresh(77);
    bool missing = false;
    SET_OSTERROR(0x1000C);
    EXPECT_EQ(gone->isPdMissing(&missing), 0);
    EXPECT_TRUE(missing);
    EXPECT_EQ(GET_OSTERROR(), 0u);
    PdDataTdx* here = fresh(kDrive);
    EXPECT_EQ(here->isPdMissing(&missing), 0);
    EXPECT_FALSE(missing);
    delete gone;
    delete here;
}

TEST_F(DriveDataTest, RecordlessDriveHasEmptyBlocks) {
    PdDataTdx* gone = fresh(77);
    EXPECT_STREQ(gone->toString().c_str(), "");
    EXPECT_STREQ(gone->toString1().c_str(), "");
    EXPECT_STREQ(gone->toString2().c_str(), "");
    delete gone;
}

}  // namespace
