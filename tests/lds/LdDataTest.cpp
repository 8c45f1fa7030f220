// Every logical-drive operation against the simulated controller's model:
// what the getters answer for each logical drive of the built-in machine and
// of a machine with spanned, degraded and missing-member logical drives, and
// for each operation the commands it sends, its result and what it changed
// in the simulated machine.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Adapter.h"
#include "FwCommands.h"
#include "LdFixtures.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "TdxSentFrame.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "_CV_CONFIG_DATA.h"
#include "_CV_LD_ALLOWED_OPS.h"
#include "_CV_LD_SNAPSHOT_REPOSITORY_SPACE.h"
#include "_CV_LD_TARGETID_LIST.h"

namespace {

using nlohmann::json;

// ---------------------------------------------------------------------------
// Helpers

// The controller of the state and its logical drive with that target id.
const json& ctrlOf(const json& state) { return state["controllers"][0]; }

// The result refers into the state passed in, so that state must outlive it. A target that is not
// there gives an empty object, not a failure, which lets checks run on a deleted drive.
const json& ldOf(const json& state, unsigned target) {
    // Static because it is returned by reference: a local object would be gone when the caller
    // reads it.
    static const json kNone = json::object();
    for (const json& ld : ctrlOf(state)["logicalDrives"]) {
        if (ld.value("targetId", -1) == static_cast<int>(target)) return ld;
    }
    return kNone;
}

bool hasLd(const json& state, unsigned target) { return !ldOf(state, target).empty(); }

// A field that the state file may write as a number or as "0x.." text.
unsigned num(const json& value) {
    // Base 0 lets the prefix decide: "0x0D" and "13" both give 13. Text that does not start with a
    // number makes stoul throw, which fails the test.
    if (value.is_string()) return static_cast<unsigned>(std::stoul(value.get<std::string>(), nullptr, 0));
    // Null, booleans and other kinds of value count as 0.
    return value.is_number() ? value.get<unsigned>() : 0u;
}

// A logical-drive field, or the simulator's built-in value when the state
// file leaves it out.
unsigned field(const json& ld, const char* key) {
    // A key in the state file wins over the table below. One found in neither place, such as an
    // accessPolicy left out, reads as 0, so a getter is then expected to answer 0.
    if (ld.contains(key)) return num(ld[key]);
    static const struct {
        const char* key;
        unsigned value;
    } kDefaults[] = {
        {"stripeSize", 7}, {"consistent", 1}, {"defaultCachePolicy", 5}, {"currentCachePolicy", 5}, {"seqNum", 1}};
    for (const auto& d : kDefaults) {
        if (std::strcmp(d.key, key) == 0) return d.value;
    }
    return 0;
}

bool hasOperation(const json& ld, const char* name) {
    // The order matters: operator[] on a const json object is undefined for a key that is not
    // there, so "operations" must be known to exist before it is indexed.
    return ld.contains("operations") && ld["operations"].contains(name);
}

using Frame = TdxSentFrame;

std::string mbox(std::vector<unsigned> bytes) { return TdxSentFrame::mboxText(std::move(bytes)); }

// The logical drive a case works on, as the firmware names it.
struct Ld {
    // The sequence number is the one in the state before the case runs. Frames built from it are
    // the reference the program must have read from the controller itself.
    unsigned target;
    unsigned seq;
    // Mailbox word 0 = the reference, then further mailbox bytes from byte 4.
    std::string ref(std::vector<unsigned> more = {}) const {
        // The sequence number is split low byte first. Target 1 with sequence number 0x0102 gives
        // 1, 0, 2, 1, and ref({2, 0xAA}) puts 2 in byte 4 and 0xAA in byte 5.
        std::vector<unsigned> bytes = {target, 0, seq & 0xFFu, seq >> 8};
        bytes.insert(bytes.end(), more.begin(), more.end());
        return mbox(bytes);
    }
    // The queries name the drive by target id alone, without a sequence number, so their expected
    // mailbox differs from the one ref() builds.
    std::string byte0() const { return mbox({target}); }
};

// What an operation gets to work with. The pointers are borrowed from the attached manager and
// hold only while runCase is running; run is there for cases that inject a status themselves.
struct Context {
    clitest::CliRun& run;
    RaidManager* manager;
    VirtualDisk* vd;
    Ld ld;
};

// kSecurable: the built-in machine with drive security and a key, the
// drives of LD 0 able to encrypt.
enum Machine { kBuiltIn, kSpanned, kSecurable };

// One operation: the machine and logical drive it runs on, the operation
// (its result), the frames it must send and what the machine must show
// afterwards.
struct OpCase {
    // It also becomes the test's name through caseName, so two cases in one table must still
    // differ once their punctuation is replaced.
    const char* name;
    Machine machine;
    unsigned target;
    std::function<int(Context&)> op;
    // In these tables -1 marks a refusal by the program before anything is sent, so it goes with
    // an empty frame list. A positive value is a status answered to a command, and that command
    // must still appear among the frames.
    int result;
    // A function and not a plain list, because the sequence number in the mailbox is known only
    // after the machine's state has been written and read.
    std::function<std::vector<Frame>(const Ld&)> frames;
    // Gets the state from both sides of the operation, so a case can test for a new value or for
    // no change. It may be left empty.
    std::function<void(const json& before, const json& after, unsigned target)> check;
    // Changes the machine's state before the case runs (may be empty).
    std::function<void(json& controller)> prepare = nullptr;
    // False for a private command: the Solaris frame keeps the flags of the
    // ordinary command table, which names no such opcode, so the simulated
    // controller (which judges the frame) refuses its direction there.
    bool carriedOnSolaris = true;
};

std::vector<Frame> none(const Ld&) { return {}; }

_CV_TIME_STAMP stamp() {
    _CV_TIME_STAMP t;
    // Everything but the date below is zero, so each call gives the same bytes.
    std::memset(&t, 0, sizeof t);
    t.year = 2026;
    t.month = 12;
    t.day = 21;
    return t;
}

PhysicalDevice* pdWithId(RaidManager* manager, U16 deviceId) { return manager->getPd(deviceId); }

// A state for the snapshot cases: the built-in machine's RAID 5 has
// snapshots on, kept in the RAID 1 as its repository, with one point in
// time.
json snapshotMachine() {
    // This run only supplies the built-in state. The json is a copy, and runCase writes it into
    // the run that is really tested.
    clitest::CliRun seed;
    json state = seed.state();
    json& lds = state["controllers"][0]["logicalDrives"];
    lds[0]["snapshotEnabled"] = true;
    // The link is recorded at both ends: drive 0 names drive 1 as its repository, and drive 1 is
    // marked as one below. The case that turns snapshots off expects both marks to be gone.
    lds[0]["snapshotRepository"] = 1;
    lds[0]["pits"] = json::array({"daily"});
    lds[1]["repository"] = true;
    state["controllers"][0]["ldFeatures"] = {{"snapshots", true}};
    return state;
}

// ---------------------------------------------------------------------------
// Getters against the model

struct Expect {
    Machine machine;
    unsigned target;
    unsigned state;   // 0 offline .. 3 optimal
    // Members of one span, not of the whole drive: target 1 of the spanned machine has 3 here and
    // 2 spans, thus 6 disks.
    unsigned drives;  // per span
    unsigned spans;
    // Parity also counts mirror copies. In each row the two add up to drives times spans times the
    // disk size: 3 x 2 = 6 disks are 4 of data and 2 of parity.
    unsigned long long dataBlocks, parityBlocks;
};

// Coerced size of the test machines' drives: 600 GB disks coerced to whole
// GiB give 558 GiB (built-in) and 278 GiB (585937500 raw blocks).
const unsigned long long kGiB = 2097152ull;
// Sizes are in blocks of 512 bytes, 2097152 to the GiB, so a built-in disk is 558 x 2097152 =
// 1170210816 blocks.
const unsigned long long kBuiltInDisk = 558 * kGiB, kBuiltInSsd = 446 * kGiB, kFixtureDisk = 278 * kGiB;

// Each logical drive of the two machines needs a row here, since the getter test stops on a target
// it cannot find. Target ids need not run without gaps: the spanned machine goes from 3 to 5.
const Expect kExpect[] = {
    {kBuiltIn, 0, 3, 3, 1, 2 * kBuiltInDisk, kBuiltInDisk},
    {kBuiltIn, 1, 3, 2, 1, kBuiltInSsd, kBuiltInSsd},
    {kSpanned, 0, 3, 2, 2, 2 * kFixtureDisk, 2 * kFixtureDisk},
    {kSpanned, 1, 3, 3, 2, 4 * kFixtureDisk, 2 * kFixtureDisk},
    {kSpanned, 2, 2, 3, 1, 2 * kFixtureDisk, kFixtureDisk},
    {kSpanned, 3, 2, 2, 1, kFixtureDisk, kFixtureDisk},
    {kSpanned, 5, 1, 4, 1, 2 * kFixtureDisk, 2 * kFixtureDisk},
};

void writeMachine(clitest::CliRun& run, Machine machine) {
    // Nothing is written for kBuiltIn, because a new run already holds that machine.
    if (machine == kSpanned) run.writeState(ldtest::spannedDegradedMachine());
    if (machine == kSecurable) {
        // A copy is edited, so nothing reaches the simulated controller until writeState below.
        json state = run.state();
        json& c = state["controllers"][0];
        c["securityEnabled"] = true;
        c["lockKeyAssigned"] = true;
        c["lockKeyDigest"] = 1;
        for (json& d : c["drives"])
            if (d["deviceId"] == 8 || d["deviceId"] == 9 || d["deviceId"] == 10) d["security"] = 1;
        run.writeState(state);
    }
}

// The same machine on a controller that also offers snapshots, mirror
// breaking and secure erase.
void writeMachineWithFeatures(clitest::CliRun& run, Machine machine) {
    // The machine has to be written first: the state is then read back and only its feature list
    // replaced. In the other order the spanned machine would overwrite the features.
    writeMachine(run, machine);
    json state = run.state();
    state["controllers"][0]["ldFeatures"] = {{"snapshots", true}, {"mirrors", true}, {"secureErase", true}};
    run.writeState(state);
}

TEST(LdData, GettersMatchTheModel) {
    for (Machine machine : {kBuiltIn, kSpanned}) {
        clitest::CliRun run;
        writeMachine(run, machine);
        // Read before the manager attaches, so the expected values come from the state file and
        // not from what the program made of it.
        json state = run.state();
        TdxSimAttach sim(run);
        RaidManager* rm = ldtest::manager(sim);
        ASSERT_NE(rm, nullptr);
        std::vector<VirtualDisk*> vds = ldtest::logicalDrives(rm);
        // Together with the lookup by target id below, this also catches a logical drive that the
        // program leaves out.
        ASSERT_EQ(vds.size(), ctrlOf(state)["logicalDrives"].size());
        for (VirtualDisk* vd : vds) {
            const unsigned target = ldtest::targetIdOf(vd);
            const json& ld = ldOf(state, target);
            const Expect* e = nullptr;
            for (const Expect& x : kExpect) {
                if (x.machine == machine && x.target == target) e = &x;
            }
            ASSERT_NE(e, nullptr) << target;
            SCOPED_TRACE(ld.value("name", std::string()));
            char* name = nullptr;
            EXPECT_EQ(vd->getName(&name), 0);
            EXPECT_EQ(std::string(name), ld.value("name", std::string()));
            // The one-byte getters share a signature, so a table of member pointers lets one loop
            // test them all, each labelled with its name on failure. A new getter of that kind
            // needs only a row.
            struct Field {
                const char* what;
                int (VirtualDisk::*get)(U8*);
                unsigned expected;
            } fields[] = {
                {"raidLevel", &VirtualDisk::getPrl, field(ld, "raidLevel")},
                {"rlq", &VirtualDisk::getRlq, field(ld, "rlq")},
                {"srl", &VirtualDisk::getSrl, field(ld, "srl")},
                {"stripeSize", &VirtualDisk::getStripeSize, field(ld, "stripeSize")},
                {"drives", &VirtualDisk::getNumDrivesPerSpan, e->drives},
                {"spans", &VirtualDisk::getSpanDepth, e->spans},
                {"state", &VirtualDisk::getState, e->state},
                {"consistent", &VirtualDisk::getConsistentState, field(ld, "consistent")},
                {"defaultCachePolicy", &VirtualDisk::getDefaultCachePolicy, field(ld, "defaultCachePolicy")},
                {"currentCachePolicy", &VirtualDisk::getCurrentCachePolicy, field(ld, "currentCachePolicy")},
                {"accessPolicy", &VirtualDisk::getAccessPolicy, field(ld, "accessPolicy")},
                {"diskCachePolicy", &VirtualDisk::getDiskCachePolicy, field(ld, "diskCachePolicy")},
                {"noBgi", &VirtualDisk::getNoBgi, field(ld, "noBgi")},
                {"encryptionType", &VirtualDisk::getEncryptionType, field(ld, "encryptionType")},
                {"badBlocks", &VirtualDisk::getBadBlockStatus, field(ld, "badBlocks")},
            };
            for (const Field& f : fields) {
                // None of the expected values is 0xEE, so a getter that returns 0 without writing
                // its answer is caught.
                U8 value = 0xEE;
                EXPECT_EQ((vd->*f.get)(&value), 0) << f.what;
                EXPECT_EQ(value, f.expected) << f.what;
            }
            // The two overloads must agree: the one with two references gives data and parity
            // apart, and the one with a pointer gives the data blocks alone.
            U64 data = 0, parity = 0, size = 0;
            EXPECT_EQ(vd->getSize(data, parity), 0);
            EXPECT_EQ(vd->getSize(&size), 0);
            EXPECT_EQ(data, e->dataBlocks);
            EXPECT_EQ(parity, e->parityBlocks);
            EXPECT_EQ(size, e->dataBlocks);
            for (unsigned s = 0; s < e->spans; ++s) {
                U64 blocks = 0;
                EXPECT_EQ(vd->getNumOfBlocks(&blocks, static_cast<U8>(s)), 0);
                EXPECT_GT(blocks, 0u);
            }
            U64 blocks = 0;
            // Span numbers start at 0, so the span count itself is the first one out of range.
            // With two spans, 0 and 1 answer and 2 gives -1.
            EXPECT_EQ(vd->getNumOfBlocks(&blocks, static_cast<U8>(e->spans)), -1);
            U16 blockSize = 0;
            EXPECT_EQ(vd->getBlockSizeOfVd(&blockSize), 0);
            EXPECT_EQ(blockSize, 512);  // the missing member of "gone1" is passed over
            // Starts at a value that is not the answer, so the 0 expected below must have been
            // written by the call.
            U16 emulated = 7;
            EXPECT_EQ(vd->isVdEmulated(&emulated), 0);
            EXPECT_EQ(emulated, 0);
            EXPECT_EQ(vd->isLDSnapshotRepository(), 0);
            EXPECT_EQ(vd->isSnapshotEnabled(), 0);
            EXPECT_FALSE(vd->isVdSSCD());
        }
    }
}

// ---------------------------------------------------------------------------
// Operations

auto noChange = [](const json& before, const json& after, unsigned target) {
    // Compares the whole record of the case's own drive, including fields no test names, but not
    // the other drives or the controller.
    EXPECT_EQ(ldOf(after, target), ldOf(before, target));
};

auto allowedQuery = [](int (VirtualDisk::*query)(bool*), bool expected) {
    return [query, expected](Context& c) {
        // Starting from the opposite answer makes a query that succeeds without writing fail here.
        // The status is handed back so that the case's result covers it as well.
        bool answer = !expected;
        int status = (c.vd->*query)(&answer);
        EXPECT_EQ(answer, expected);
        return status;
    };
};

// One query for the allowed-operations word: the target id in the mailbox and 4 bytes of data.
// Cases that ask several questions list this frame once for each, as the word is fetched anew
// every time.
auto allowedFrames = [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdGetAllowedOps, ld.byte0(), 4}}; };

// Each case runs on a machine of its own, so their order does not matter and none relies on what
// another changed. Columns: name, machine, target, operation, result, frames and check, then for
// some a preparation and the Solaris flag.
const OpCase kOps[] = {
    {"name written once by the update bracket", kBuiltIn, 0,
     [](Context& c) {
         // Between beginUpdate and endUpdate a setter only notes its change. The whole record goes
         // out in the single 32-byte write that endUpdate sends.
         EXPECT_EQ(c.vd->beginUpdate(), 0);
         EXPECT_EQ(c.vd->setName("renamed"), 0);
         int status = c.vd->endUpdate();
         EXPECT_EQ(c.vd->endUpdate(), 0);  // nothing changed since: nothing sent
         return status;
     },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdSetProp, ld.ref(), 32}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(ldOf(after, t)["name"], "renamed"); }},
    {"a name longer than 15 characters is refused", kBuiltIn, 0,
     [](Context& c) {
         // The text has 16 characters, one more than allowed. The endUpdate after it must send
         // nothing, which shows that the refused name was not kept as a pending change.
         int status = c.vd->setName("sixteen-letters!");
         EXPECT_EQ(c.vd->endUpdate(), 0);
         return status;
     },
     -1, none, noChange},
    {"policies written back together", kSpanned, 2,
     [](Context& c) {
         // Five setters give one frame. Writing each at once would send five.
         EXPECT_EQ(c.vd->beginUpdate(), 0);
         EXPECT_EQ(c.vd->setdefaultCachePolicy(0x0D), 0);
         EXPECT_EQ(c.vd->setCurrentCachePolicy(0x0C), 0);
         EXPECT_EQ(c.vd->setAccessPolicy(2), 0);
         EXPECT_EQ(c.vd->setDiskCachePolicy(1), 0);
         EXPECT_EQ(c.vd->setNoBgi(1), 0);
         return c.vd->endUpdate();
     },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdSetProp, ld.ref(), 32}}; },
     [](const json&, const json& after, unsigned t) {
         const json& ld = ldOf(after, t);
         // The default and current policies differ (0x0D and 0x0C), so a record with the two
         // fields exchanged would fail.
         EXPECT_EQ(field(ld, "defaultCachePolicy"), 0x0Du);
         EXPECT_EQ(field(ld, "currentCachePolicy"), 0x0Cu);
         EXPECT_EQ(field(ld, "accessPolicy"), 2u);
         EXPECT_EQ(field(ld, "diskCachePolicy"), 1u);
         EXPECT_EQ(field(ld, "noBgi"), 1u);
     }},
    {"consistency check started", kBuiltIn, 0, [](Context& c) { return c.vd->startCc(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartCc, ld.ref(), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_TRUE(hasOperation(ldOf(after, t), "cc")); }},
    {"consistency check refused on a degraded drive", kSpanned, 2, [](Context& c) { return c.vd->startCc(); }, 3,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartCc, ld.ref(), 0}}; }, noChange},
    {"consistency check stopped", kSpanned, 1, [](Context& c) { return c.vd->abortCc(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdAbortCc, ld.ref(), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_FALSE(hasOperation(ldOf(after, t), "cc")); }},
    {"stopping a check that is not running", kBuiltIn, 0, [](Context& c) { return c.vd->abortCc(); }, 5,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdAbortCc, ld.ref(), 0}}; }, noChange},
    {"fast initialisation is over at once", kBuiltIn, 1, [](Context& c) { return c.vd->startFastInit(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartInit, ld.ref({0}), 0}}; },
     [](const json&, const json& after, unsigned t) {
         // The fast form leaves no running operation behind, only a drive no longer marked
         // consistent. The full form in the next case differs in the request by mailbox byte 4
         // alone, 1 instead of 0, and stays listed as running.
         EXPECT_FALSE(hasOperation(ldOf(after, t), "fgi"));
         EXPECT_EQ(field(ldOf(after, t), "consistent"), 0u);
     }},
    {"full initialisation runs", kBuiltIn, 1, [](Context& c) { return c.vd->startFullInit(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartInit, ld.ref({1}), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_TRUE(hasOperation(ldOf(after, t), "fgi")); }},
    {"stopping an initialisation that is not running", kBuiltIn, 1, [](Context& c) { return c.vd->abortInit(); },
     5, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdAbortInit, ld.ref({0}), 0}}; }, noChange},
    {"progress of the running check", kSpanned, 1,
     [](Context& c) {
         _VD_PROGRESS progress;
         // Filled with 0xEE so that the values tested below must come from the reply and not from
         // zeroed memory.
         std::memset(&progress, 0xEE, sizeof progress);
         int status = c.vd->getProgress(&progress);
         // Masked, because other bits of the word may be set too; only the check's own bit is of
         // interest.
         EXPECT_EQ(progress.active & _CV_LD_PROGRESS::kCc, _CV_LD_PROGRESS::kCc);
         EXPECT_EQ(progress.cc.progress, 32768);
         return status;
     },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdGetProgress, ld.byte0(), 36}}; }, noChange},
    {"consistency state set through the private command", kBuiltIn, 0,
     [](Context& c) { return c.vd->setConsistentState(0); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kPrvLdOpE1, mbox({ld.target}), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(field(ldOf(after, t), "consistent"), 0u); },
     nullptr, false},
    {"bad-block table cleared", kSpanned, 3, [](Context& c) { return c.vd->clearVdBadBlock(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdClearBbt, ld.ref(), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(field(ldOf(after, t), "badBlocks"), 0u); }},
    {"blocked access removed from one drive", kSpanned, 5, [](Context& c) { return c.vd->setRemoveBlockedAccess(0); },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdRemoveBlockedAccess, ld.ref(), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(field(ldOf(after, t), "accessPolicy"), 0u); }},
    {"blocked access removed from all drives", kSpanned, 0,
     [](Context& c) { return c.vd->setRemoveBlockedAccess(1); }, 0,
     [](const Ld& ld) {
         // Target 0xFF stands for all drives, while the sequence number is still that of the drive
         // the call was made on. The case runs on drive 0 but looks at drive 5, the one whose
         // access was blocked.
         return std::vector<Frame>{{FwCmd::kLdRemoveBlockedAccess, mbox({0xFF, 0, ld.seq & 0xFFu, ld.seq >> 8}), 0}};
     },
     [](const json&, const json& after, unsigned) { EXPECT_EQ(field(ldOf(after, 5), "accessPolicy"), 0u); }},
    {"reconstruction adds a drive", kBuiltIn, 0,
     [](Context& c) {
         // The list holds the one disk to be added, device id 15. The preparation at the end of
         // this case changes that disk's interface to match the members.
         PdList drives(1);
         drives.add(pdWithId(c.manager, 15));
         return c.vd->startRecons(5, 1, &drives, 0);
     },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartRecon, ld.ref(), 136}}; },
     [](const json&, const json& after, unsigned t) {
         const json& ld = ldOf(after, t);
         EXPECT_TRUE(hasOperation(ld, "recon"));
         // The first two arguments of startRecons arrive as raidLevel 5 and operation 1, and the
         // list as device ids. At percent 0 the operation has been recorded but has not advanced.
         EXPECT_EQ(ld["recon"], json({{"operation", 1}, {"raidLevel", 5}, {"drives", {15}}, {"percent", 0}}));
     },
     // 252:7 a SAS disk, as the members are.
     [](json& c) { c["drives"][7]["interface"] = "SAS"; }},
    {"reconstruction refused on a degraded drive", kSpanned, 2,
     [](Context& c) { return c.vd->startRecons(5, 0, nullptr, 20); }, 3,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartRecon, ld.ref(), 136}}; }, noChange},
    {"allowed: check on an optimal drive", kBuiltIn, 0, allowedQuery(&VirtualDisk::isVdValidToStartCC, true), 0,
     allowedFrames, noChange},
    {"allowed: no check on a degraded drive", kSpanned, 2, allowedQuery(&VirtualDisk::isVdValidToStartCC, false), 0,
     allowedFrames, noChange},
    {"allowed: stopping the running check", kSpanned, 1, allowedQuery(&VirtualDisk::isVdValidToStopCC, true), 0,
     allowedFrames, noChange},
    {"allowed: no initialisation to stop", kBuiltIn, 0, allowedQuery(&VirtualDisk::isVdValidToStopInit, false), 0,
     allowedFrames, noChange},
    {"allowed: initialisation, reconstruction and delete", kBuiltIn, 1,
     [](Context& c) {
         // Each flag starts at the opposite of its expected answer. isVdValidToFullFGInit reads
         // the other way round from its neighbours, so it starts true and has to come back false.
         bool init = false, recon = false, del = false, full = true;
         EXPECT_EQ(c.vd->isVdValidToStartInit(&init), 0);
         EXPECT_EQ(c.vd->isVdValidToStartRecon(&recon), 0);
         EXPECT_EQ(c.vd->isVdValidToDelete(&del), 0);
         EXPECT_EQ(c.vd->isVdValidToFullFGInit(&full), 0);
         EXPECT_TRUE(init && recon && del);
         EXPECT_FALSE(full);  // a full initialisation is not refused
         return 0;
     },
     0,
     [](const Ld& ld) {
         // Four questions, four identical reads: an answer is not kept from one question to the
         // next.
         return std::vector<Frame>(4, Frame{FwCmd::kLdGetAllowedOps, ld.byte0(), 4});
     },
     noChange},
    {"allowed-operations word", kBuiltIn, 0,
     [](Context& c) {
         // The filler has many bits set, so the test that stopCC is clear would fail on a word the
         // call left alone or only partly wrote.
         _CV_LD_ALLOWED_OPS ops{0xEEEEEEEEu};
         int status = c.vd->getVdAllowedOperations(&ops);
         EXPECT_TRUE(ops.has(_CV_LD_ALLOWED_OPS::startCC));
         EXPECT_FALSE(ops.has(_CV_LD_ALLOWED_OPS::stopCC));
         return status;
     },
     0, allowedFrames, noChange},
    {"made secure", kSecurable, 0, [](Context& c) { return c.vd->LdMakeSecure(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdMakeSecure, ld.ref({0}), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(field(ldOf(after, t), "encryptionType"), 1u); }},
    {"snapshots turned on with a repository", kBuiltIn, 0,
     [](Context& c) { return c.vd->enableSnapshot(1000, 1, true); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdEnableSnapshot, ld.ref(), 16}}; },
     [](const json&, const json& after, unsigned t) {
         // The second and third arguments of enableSnapshot arrive as the repository's target id
         // and the automatic flag. The repository, drive 1, has to be marked as well, which is why
         // a second drive is looked at.
         EXPECT_EQ(ldOf(after, t)["snapshotEnabled"], true);
         EXPECT_EQ(ldOf(after, t)["snapshotRepository"], 1);
         EXPECT_EQ(ldOf(after, t)["autoSnapshot"], true);
         EXPECT_EQ(ldOf(after, 1)["repository"], true);
     }},
    {"no point in time without snapshots", kBuiltIn, 0, [](Context& c) { return c.vd->CreatePIT("daily"); }, -1,
     none, noChange},
    {"snapshots turned off only when on", kBuiltIn, 0, [](Context& c) { return c.vd->DisableSnapShot(); }, 0, none,
     noChange},
    {"allowed: snapshots can be turned on", kBuiltIn, 0,
     [](Context& c) {
         EXPECT_TRUE(c.vd->isEnableSnapshotAllowed());
         EXPECT_FALSE(c.vd->isDisableSnapshotAllowed());
         EXPECT_FALSE(c.vd->isRollbackPITAllowed());
         return 0;
     },
     0, [](const Ld& ld) { return std::vector<Frame>(3, Frame{FwCmd::kLdGetAllowedOps, ld.byte0(), 4}); }, noChange},
    {"mirror broken off", kBuiltIn, 1,
     [](Context& c) {
         // Each of the two questions sends its own query, so the expected frames are two queries
         // and then the break, in that order.
         EXPECT_TRUE(c.vd->isBreakMirrorSet());
         EXPECT_FALSE(c.vd->isJoinMirrorSet());
         return c.vd->VdBreakMirror();
     },
     0,
     [](const Ld& ld) {
         return std::vector<Frame>{
             {FwCmd::kLdGetAllowedOps, ld.byte0(), 4}, {FwCmd::kLdGetAllowedOps, ld.byte0(), 4}, {FwCmd::kLdBreakMirror, ld.ref({0}), 0}};
     },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(ldOf(after, t)["mirrorBroken"], true); }},
    {"no mirror to break on a RAID 5", kBuiltIn, 0, [](Context& c) { return c.vd->isBreakMirrorSet() ? 1 : 0; }, 0,
     allowedFrames, noChange},
    {"mirror configuration read whole from its header", kBuiltIn, 1,
     [](Context& c) {
         _CV_CONFIG_DATA* cfg = nullptr;
         int status = c.vd->VdViewMirror(&cfg);
         EXPECT_NE(cfg, nullptr);
         if (cfg != nullptr) {
             EXPECT_EQ(cfg->logDrvCount, 0u);
         }
         // VdViewMirror hands over a byte array that the caller must free. It is variable in
         // length, so it is released through the byte type and not as a _CV_CONFIG_DATA; a null
         // pointer does no harm here.
         delete[] reinterpret_cast<std::uint8_t*>(cfg);
         return status;
     },
     0, [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdGetMirrorView, ld.ref(), 616}}; }, noChange},
    {"joining a mirror that was never broken", kBuiltIn, 1, [](Context& c) { return c.vd->VdJoinMirror(1); }, 3,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdJoinMirror, ld.ref({1}), 0}}; }, noChange},
    {"secure erase with the default patterns", kBuiltIn, 1,
     [](Context& c) { return c.vd->startSecureErase(2, 1, 0, 0); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStartSecureErase, ld.ref({2, 0xAA, 0x55, 1}), 0}}; },
     [](const json&, const json& after, unsigned t) {
         EXPECT_TRUE(hasOperation(ldOf(after, t), "erase"));
         // The two zero patterns passed in were replaced by 0xAA and 0x55 before sending. In the
         // mailbox, bytes 4 to 7 are then the type 2, both patterns and the delete-after flag 1.
         EXPECT_EQ(ldOf(after, t)["erase"], json({{"type", 2}, {"patterns", {0xAA, 0x55}}, {"deleteAfter", 1}}));
     }},
    {"allowed: a failed query permits nothing", kBuiltIn, 1,
     [](Context& c) {
         // Injected inside the operation, after the manager has attached, so the setup in runCase
         // still gets proper answers.
         c.run.injectStatus("0x030B0000", 12);
         // The forms that return bool cannot report an error, so a failed query reads as "not
         // allowed". The form with a pointer returns the status 12 and leaves the caller's flag
         // alone, so its caller must look at the status first.
         EXPECT_FALSE(c.vd->isStartSecureEraseAllowed());
         EXPECT_FALSE(c.vd->isBreakMirrorSet());
         bool start = true;
         EXPECT_EQ(c.vd->isVdValidToStartCC(&start), 12);
         EXPECT_TRUE(start);  // left as it was
         return 0;
     },
     0, [](const Ld& ld) { return std::vector<Frame>(3, Frame{FwCmd::kLdGetAllowedOps, ld.byte0(), 4}); },
     noChange},
    {"stopping an erase that is not running", kBuiltIn, 1, [](Context& c) { return c.vd->stopSecureErase(); }, 5,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdStopSecureErase, ld.ref({0}), 0}}; }, noChange},
    {"allowed: erase can start, not stop", kBuiltIn, 1,
     [](Context& c) {
         EXPECT_TRUE(c.vd->isStartSecureEraseAllowed());
         EXPECT_FALSE(c.vd->isStopSecureEraseAllowed());
         EXPECT_FALSE(c.vd->isDisablePIAllowed());
         return 0;
     },
     0, [](const Ld& ld) { return std::vector<Frame>(3, Frame{FwCmd::kLdGetAllowedOps, ld.byte0(), 4}); }, noChange},
    {"protection information turned off", kBuiltIn, 0,
     [](Context& c) {
         // Allowed only because the preparation of this case gives the drive piType 1; the erase
         // case above expects the same question to be answered with no on a drive without it.
         EXPECT_TRUE(c.vd->isDisablePIAllowed());
         return c.vd->disablePI();
     },
     0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdGetAllowedOps, ld.byte0(), 4},
                                   {FwCmd::kLdDisablePi, ld.ref({0}), 0}};
     },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(field(ldOf(after, t), "piType"), 0u); },
     [](json& c) { c["logicalDrives"][0]["piType"] = 1; }},
    {"allowed: every operation on a controller that does not validate them", kBuiltIn, 0,
     [](Context& c) {
         // With allowedOps switched off there is no word to ask for, so these questions are
         // answered without a command. They default to yes, except for protection information,
         // which stays no.
         bool cc = false, stop = false;
         EXPECT_EQ(c.vd->isVdValidToStartCC(&cc), 0);
         EXPECT_EQ(c.vd->isVdValidToStopCC(&stop), 0);
         EXPECT_TRUE(cc && stop);
         EXPECT_TRUE(c.vd->isJoinMirrorSet());
         EXPECT_TRUE(c.vd->isRollbackPITAllowed());
         EXPECT_FALSE(c.vd->isDisablePIAllowed());
         // An arbitrary pattern: the call succeeds without touching it, so a return of 0 alone
         // does not mean that the word was filled in.
         _CV_LD_ALLOWED_OPS ops{0x12345678u};
         EXPECT_EQ(c.vd->getVdAllowedOperations(&ops), 0);
         EXPECT_EQ(ops.word, 0x12345678u);  // nothing written
         return 0;
     },
     0, none, noChange, [](json& c) { c["ldFeatures"]["allowedOps"] = false; }},
    {"running check suspended", kSpanned, 1, [](Context& c) { return c.vd->suspendCCBGI(); }, 0,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdSuspendResumeCcBgi, ld.ref({0}), 0}}; },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(ldOf(after, t)["paused"], json({"cc"})); }},
    {"resuming what is not suspended", kSpanned, 1, [](Context& c) { return c.vd->resumeCCBGI(); }, 5,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdSuspendResumeCcBgi, ld.ref({1}), 0}}; }, noChange},
    {"no reconstruction to suspend", kBuiltIn, 0, [](Context& c) { return c.vd->suspendReconstruction(); }, 5,
     [](const Ld& ld) { return std::vector<Frame>{{FwCmd::kLdSuspendResumeRecon, ld.ref({0}), 0}}; }, noChange},
    {"no SSD-cache association", kBuiltIn, 0,
     [](Context& c) {
         _CV_LD_TARGETID_LIST* list = nullptr;
         int status = c.vd->getSscdTargetIdsList(&list);
         EXPECT_NE(list, nullptr);
         if (list != nullptr) {
             EXPECT_EQ(list->count, 0u);
         }
         // The list was allocated as bytes by the call and belongs to the caller, even when it has
         // no entries.
         delete[] reinterpret_cast<std::uint8_t*>(list);
         bool cacheable = true;
         EXPECT_EQ(c.vd->canBeAsstdToSSC(&cacheable), 0);
         EXPECT_FALSE(cacheable);  // the controller has no SSD caching
         bool disassociated = true;
         EXPECT_EQ(c.vd->isDisassociatedSSC(&disassociated), 0);
         EXPECT_FALSE(disassociated);
         return status;
     },
     0,
     [](const Ld& ld) {
         // One frame for the list, then one for each of the two yes-or-no questions, in the order
         // asked.
         return std::vector<Frame>{
             {FwCmd::kLdGetSscdList, ld.byte0(), 12}, {FwCmd::kLdGetAllowedOps, ld.byte0(), 4}, {FwCmd::kLdGetAllowedOps, ld.byte0(), 4}};
     },
     noChange},
    {"no repository: no map, nothing sent", kBuiltIn, 1,
     [](Context& c) {
         // The -1 values show that nothing is written: for a drive that is no repository the call
         // returns 0 and leaves both the array and the count as they were.
         int ids[4] = {-1, -1, -1, -1};
         int count = -1;
         int status = c.vd->SnapshotRepMapInfo(ids, &count);
         EXPECT_EQ(count, -1);
         return status;
     },
     0, none, noChange},
    {"logical drive deleted", kBuiltIn, 1,
     [](Context& c) { return c.manager->deleteVd(dynamic_cast<VdId*>(c.vd->getId()), 0, 0); }, 0,
     [](const Ld& ld) {
         // The list of logical drives is read again before the delete, and only then is the drive
         // named by its reference.
         return std::vector<Frame>{{FwCmd::kLdGetList, mbox({}), 1032}, {FwCmd::kLdDelete, ld.ref(), 0}};
     },
     [](const json&, const json& after, unsigned t) { EXPECT_FALSE(hasLd(after, t)); }},
};

// Operations on the snapshot machine.
const OpCase kSnapshotOps[] = {
    {"point in time taken", kBuiltIn, 0, [](Context& c) { return c.vd->CreatePIT("weekly"); }, 0,
     [](const Ld&) {
         // This mailbox carries just the byte 1 and no reference to the drive, unlike the view and
         // delete commands below.
         return std::vector<Frame>{{FwCmd::kLdTakeSnapshot, mbox({1}), 72}};
     },
     [](const json&, const json& after, unsigned t) {
         // The new name goes after the one that snapshotMachine put there, and the order is part
         // of the comparison.
         EXPECT_EQ(ldOf(after, t)["pits"], json({"daily", "weekly"}));
     }},
    {"a point-in-time name of 17 characters is refused", kBuiltIn, 0,
     [](Context& c) { return c.vd->CreatePIT("seventeen-letters"); }, -1, none, noChange},
    {"a point-in-time name of 16 characters fills the field", kBuiltIn, 0,
     [](Context& c) { return c.vd->CreatePIT("sixteen-letters!"); }, 0,
     [](const Ld&) {
         return std::vector<Frame>{{FwCmd::kLdTakeSnapshot, mbox({1}), 72}};
     },
     [](const json&, const json& after, unsigned t) {
         // The same 16 characters are refused as a drive name, which stops at 15. Here the name
         // may use every byte of its field, and it has to come back whole although no byte is left
         // for a terminator.
         EXPECT_EQ(ldOf(after, t)["pits"], json({"daily", "sixteen-letters!"}));
     }},
    {"view of a point in time", kBuiltIn, 0,
     [](Context& c) { return c.vd->CreateView("look", "daily", 2, 100, stamp()); }, 0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdCreateView, ld.ref(), 72}};
     },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(ldOf(after, t)["views"], json({"look"})); }},
    {"a view name longer than its field is refused", kBuiltIn, 0,
     [](Context& c) { return c.vd->CreateView("a-view-name-too-long", "daily", 2, 100, stamp()); }, -1, none, noChange},
    {"every point in time deleted", kBuiltIn, 0, [](Context& c) { return c.vd->pitDelete(true, stamp()); }, 0,
     [](const Ld& ld) {
         // The first argument, true, becomes the 1 in mailbox byte 4. A time stamp is passed in
         // the same call, and 8 bytes of data go with the command.
         return std::vector<Frame>{{FwCmd::kLdDeletePit, ld.ref({1}), 8}};
     },
     [](const json&, const json& after, unsigned t) { EXPECT_EQ(ldOf(after, t)["pits"], json::array()); }},
    {"rolled back to a point in time", kBuiltIn, 0,
     [](Context& c) {
         // The question sends a query of its own, so it comes before the rollback in the expected
         // frames.
         EXPECT_TRUE(c.vd->isRollbackPITAllowed());
         return c.vd->pitRollback(stamp());
     },
     0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdGetAllowedOps, ld.byte0(), 4}, {FwCmd::kLdRollbackPit, ld.ref(), 8}};
     },
     noChange},
    {"deleting a view that does not exist", kBuiltIn, 0, [](Context& c) { return c.vd->viewDelete(stamp()); }, 3,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdDeleteView, ld.ref(), 8}};
     },
     noChange},
    {"snapshots turned off", kBuiltIn, 0, [](Context& c) { return c.vd->DisableSnapShot(); }, 0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdDisableSnapshot, ld.ref(), 0}};
     },
     [](const json&, const json& after, unsigned t) {
         // The default of false accepts either way of recording it: the key set to false or
         // removed. Both ends of the link must be cleared, the drive's own mark and the
         // repository's.
         EXPECT_FALSE(ldOf(after, t).value("snapshotEnabled", false));
         EXPECT_FALSE(ldOf(after, 1).value("repository", false));
     }},
    {"repository garbage collected", kBuiltIn, 1, [](Context& c) { return c.vd->collectGarbage(); }, 0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdCollectSnapshotGarbage, ld.ref({0xFF}), 0}};
     },
     noChange},
    {"repository map names the drives it serves", kBuiltIn, 1,
     [](Context& c) {
         EXPECT_EQ(c.vd->isLDSnapshotRepository(), 1);
         // Only as many entries as the count says are written. One drive is served, so ids[0]
         // becomes its target id 0 and ids[1] keeps its -1.
         int ids[4] = {-1, -1, -1, -1};
         int count = -1;
         int status = c.vd->SnapshotRepMapInfo(ids, &count);
         EXPECT_EQ(count, 1);
         EXPECT_EQ(ids[0], 0);
         EXPECT_EQ(ids[1], -1);
         _CV_LD_TARGETID_LIST* map = nullptr;
         EXPECT_EQ(c.vd->getSnapshotRepoMapInfo(&map), 0);
         EXPECT_NE(map, nullptr);
         if (map != nullptr) {
             EXPECT_EQ(map->count, 1u);
         }
         delete[] reinterpret_cast<std::uint8_t*>(map);
         return status;
     },
     0,
     [](const Ld& ld) {
         // Four reads for three calls: the map is not kept between calls, and at least one call
         // reads it more than once.
         return std::vector<Frame>{{FwCmd::kLdGetSnapshotRepoMap, ld.byte0(), 12},
                                   {FwCmd::kLdGetSnapshotRepoMap, ld.byte0(), 12},
                                   {FwCmd::kLdGetSnapshotRepoMap, ld.byte0(), 12},
                                   {FwCmd::kLdGetSnapshotRepoMap, ld.byte0(), 12}};
     },
     noChange},
    {"repository without holes: nothing handed out", kBuiltIn, 1,
     [](Context& c) {
         _CV_LD_SNAPSHOT_REPOSITORY_SPACE* space = nullptr;
         int status = c.vd->getSnapshotRepoSpaceInfo(&space);
         // Success with a null pointer is the normal answer when there is nothing to list, so a
         // caller has to test the pointer as well as the status. The read itself is still sent.
         EXPECT_EQ(space, nullptr);
         return status;
     },
     0,
     [](const Ld& ld) {
         return std::vector<Frame>{{FwCmd::kLdGetSnapshotRepoSpace, ld.byte0(), 40}};
     },
     noChange},
};

// GoogleTest takes only letters, digits and underscores in a parameter name, so each other
// character becomes an underscore: "allowed: erase can start, not stop" gives
// "allowed__erase_can_start__not_stop".
std::string caseName(const char* text) {
    std::string name;
    for (const char* p = text; *p != '\0'; ++p) {
        // The cast is needed because isalnum is undefined for a negative char.
        name += (std::isalnum(static_cast<unsigned char>(*p)) != 0) ? *p : '_';
    }
    return name;
}

// The boot-sector test and RAID-management data's question whether any
// logical drive holds a system. The Solaris build reads block 0 of the
// logical drive (READ(10) to its target id). The Linux transport carries no
// pass-through command to a logical drive, so there the first block can
// never be read and every logical drive counts as holding a system; the
// simulated controller's answer to READ(10) itself is tested in
// SimLdReadTest.cpp.
TEST(LdBootSector, FirstBlockOrNoRead) {
    // Both values are tried, so an answer that is fixed whatever the disk holds can be told from
    // one that was read.
    for (bool bootSector : {true, false}) {
        clitest::CliRun run;
        json state = run.state();
        state["controllers"][0]["logicalDrives"][0]["bootSector"] = bootSector;
        run.writeState(state);
        // Switched on before the manager attaches, so a read sent while attaching would be seen
        // too.
        run.enableJournal();
        TdxSimAttach sim(run);
        RaidManager* rm = ldtest::manager(sim);
        ASSERT_NE(rm, nullptr);
        std::vector<VirtualDisk*> vds = ldtest::logicalDrives(rm);
        ASSERT_EQ(vds.size(), 2u);
        // The READ(10) commands the simulated controller received.
        auto reads = [&run] {
            // The journal is read anew at each call, so the result covers all that was sent up to
            // then. Entries without a "cdb" give an empty string and never match.
            std::vector<std::string> found;
            for (const json& entry : run.journal()) {
                const std::string cdb = entry.value("cdb", std::string());
                if (cdb.rfind("28", 0) == 0) found.push_back(cdb);
            }
            return found;
        };
#ifdef BREVANT_SOLARIS
        EXPECT_EQ(vds[0]->isOSVD(), bootSector);
        EXPECT_FALSE(vds[1]->isOSVD());
        EXPECT_EQ(rm->isAnyVDhasOS(), bootSector);
        ASSERT_FALSE(reads().empty());
        // The first read asks for one block at address 0: the four bytes after the first two are
        // the address, and the 00 01 near the end is the block count.
        EXPECT_EQ(reads()[0], "28 00 00 00 00 00 00 00 01 00");
#else
        // Both drives answer yes in both rounds of the loop, whatever bootSector says, because no
        // read was sent.
        EXPECT_TRUE(vds[0]->isOSVD());
        EXPECT_TRUE(vds[1]->isOSVD());
        EXPECT_TRUE(rm->isAnyVDhasOS());
        EXPECT_TRUE(reads().empty());
#endif
    }
}

// The SSD-cache association list written and read back, and the
// preserved-cache list in both of the program's forms.
TEST(LdLists, AssociationsAndPreservedCache) {
    clitest::CliRun run;
    json state = run.state();
    // Pins cache for drive 1 only, which is what the pinned list further down must show: one
    // entry, target id 1.
    state["controllers"][0]["logicalDrives"][1]["cachePinned"] = true;
    run.writeState(state);
    TdxSimAttach sim(run);
    RaidManager* rm = ldtest::manager(sim);
    ASSERT_NE(rm, nullptr);
    bool cached = true;
    EXPECT_EQ(rm->getSSDCachingStatus(1, &cached), 0);
    EXPECT_FALSE(cached);
    EXPECT_EQ(rm->setSscdTargetIdsList(1, true), 0);
    EXPECT_EQ(rm->setSscdTargetIdsList(1, true), 0);  // already there: nothing sent
    EXPECT_EQ(rm->setSscdTargetIdsList(0, true), 0);
    // Ids are kept in the order they were added, 1 before 0, and the repeated call did not add a
    // second 1.
    EXPECT_EQ(run.state()["controllers"][0]["cachedLds"], json({1, 0}));
    EXPECT_EQ(rm->getSSDCachingStatus(1, &cached), 0);
    EXPECT_TRUE(cached);
    EXPECT_EQ(rm->setSscdTargetIdsList(1, false), 0);
    EXPECT_EQ(run.state()["controllers"][0]["cachedLds"], json({0}));
    // A target id the controller does not know is refused by it.
    EXPECT_EQ(rm->setSscdTargetIdsList(9, true), 12);

    _CV_LD_TARGETID_LIST* pinned = nullptr;
    ASSERT_EQ(rm->getPinnedTargetIdsList(&pinned), 0);
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(pinned->count, 1u);
    EXPECT_EQ(pinned->targetId[0], 1);
    delete[] reinterpret_cast<std::uint8_t*>(pinned);
    // Both start at 7, so the zeros expected below must have been written by the calls.
    U8 count = 7, tier = 7;
    EXPECT_EQ(rm->getQuicktierVdCount(&count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(rm->getQuicktierState(&tier), 0);
    EXPECT_EQ(tier, 0);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of OpCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

// Runs one case: write the machine, attach the manager, do the operation, then compare its result,
// the frames sent and the state. With a state given, that state is used and the case's machine
// field plays no part.
void runCase(const OpCase& op, const json* state) {
#ifdef BREVANT_SOLARIS
    // The skip leaves only this function, so the test bodies that call it must do nothing after
    // it.
    if (!op.carriedOnSolaris) GTEST_SKIP() << "private command: not carried by the Solaris frame";
#endif
    clitest::CliRun run;
    if (state != nullptr) {
        run.writeState(*state);
    } else {
        writeMachineWithFeatures(run, op.machine);
    }
    // Applied on top of the finished machine and before the manager attaches, so the program meets
    // the changed state from the start.
    if (op.prepare) {
        json state = run.state();
        op.prepare(state["controllers"][0]);
        run.writeState(state);
    }
    run.enableJournal();
    // Taken after the preparation, so a case that expects no change is measured against the
    // prepared machine.
    json before = run.state();
    TdxSimAttach sim(run);
    RaidManager* rm = ldtest::manager(sim);
    ASSERT_NE(rm, nullptr);
    VirtualDisk* vd = nullptr;
    for (VirtualDisk* v : ldtest::logicalDrives(rm)) {
        if (ldtest::targetIdOf(v) == op.target) vd = v;
    }
    ASSERT_NE(vd, nullptr);
    Adapter* adapter = nullptr;
    ASSERT_EQ(rm->getAdapter(&adapter), 0);
    bool validates = false;
    // The answer is not used here. Asking now puts any command it needs ahead of the mark below,
    // out of the case's own frames.
    ASSERT_EQ(adapter->doesFWSupportAllowedOpValdation(&validates), 0);
    // The logical drive's information record is read before the case
    // begins, so that the case sees only its own commands.
    U64 size = 0;
    ASSERT_EQ(vd->getSscVdSize(&size), 0);
    // The sequence number comes from the state file, or is 1 when the file leaves it out, and not
    // from the program under test.
    const Ld ld{op.target, field(ldOf(before, op.target), "seqNum")};
    // Everything journalled up to here belongs to the setup. Moving this line above one of the
    // reads would count their commands as the case's own.
    std::size_t mark = run.journal().size();

    Context context{run, rm, vd, ld};
    EXPECT_EQ(op.op(context), op.result);

    // The lists must be equal in content, number and order, so an extra or repeated command fails
    // the case just as a missing one does.
    EXPECT_EQ(TdxSentFrame::sentSince(run, mark), op.frames(ld));
    json after = run.state();
    if (op.check) op.check(before, after, op.target);
}

class LdOperation : public ::testing::TestWithParam<OpCase> {};

TEST_P(LdOperation, FramesResultAndModel) { runCase(GetParam(), nullptr); }

INSTANTIATE_TEST_SUITE_P(Ld, LdOperation, ::testing::ValuesIn(kOps),
                         [](const ::testing::TestParamInfo<OpCase>& info) { return caseName(info.param.name); });

// A fixture of its own lets this table be instantiated apart from kOps and started from the
// snapshot machine. Both use the prefix "Ld" and are told apart by the suite name.
class LdSnapshotOperation : public ::testing::TestWithParam<OpCase> {};

TEST_P(LdSnapshotOperation, FramesResultAndModel) {
    // Built anew for each case and passed by pointer, so runCase does not add the mirror and erase
    // features; this controller offers snapshots only.
    json state = snapshotMachine();
    runCase(GetParam(), &state);
}

INSTANTIATE_TEST_SUITE_P(Ld, LdSnapshotOperation, ::testing::ValuesIn(kSnapshotOps),
                         [](const ::testing::TestParamInfo<OpCase>& info) { return caseName(info.param.name); });

}  // namespace
