// The simulated firmware's logical-drive operations in-process: start,
// abort, suspend and resume of checks and initialisations with the
// statuses a controller answers, what each leaves in the state, the
// progress record and the completions by the controller clock.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"

namespace {

using nlohmann::json;
using simtest::dcmd;
using simtest::read;
using simtest::Reply;
using simtest::SimDir;
using simtest::u16;
using simtest::u32;

// Mailbox: the reference of logical drive `target` with sequence number
// `seq` in word 0, the argument in byte 4.
std::vector<std::uint8_t> mbox(std::uint8_t target, std::uint16_t seq, std::uint8_t argument = 0) {
    // Byte 1 and everything after byte 4 stay zero.
    std::vector<std::uint8_t> m(12, 0);
    m[0] = target;
    std::memcpy(m.data() + 2, &seq, 2);
    m[4] = argument;
    return m;
}

// The built-in machine (logical drives 0, RAID 5, and 1, RAID 1, sequence
// number 2) written with `change`.
json prepare(SimDir& dir, const std::function<void(json&)>& change) {
    // Has to come before the state file is read, since this command is what creates it.
    read(0, FwCmd::kLdGetList);  // the simulator writes the built-in machine
    json m = json::parse(dir.read(dir.state()));
    if (change) change(m);
    dir.write(dir.state(), m.dump());
    // Without this the next command could answer from the state cached by the read above and miss
    // the change just written.
    tarnsim::SimStateStore::forgetCache();
    return m;
}

// Looks the drive up by target id in the state file, so the tests check what was stored and not
// just what was answered. An unknown target gives a null json, which the callers' lookups cannot
// use; the case that addresses drive 9 therefore inspects drive 0.
json ldAfter(SimDir& dir, unsigned target) {
    tarnsim::SimStateStore::forgetCache();
    json m = json::parse(dir.read(dir.state()));
    for (const json& ld : m["controllers"][0]["logicalDrives"])
        if (ld["targetId"] == target) return ld;
    return json();
}

// Indexes by position, unlike ldAfter(). The two agree because drives 0 and 1 stand at positions 0
// and 1; a position past the end would silently add null entries to the array.
json& ld(json& m, unsigned target) { return m["controllers"][0]["logicalDrives"][target]; }

// One command and what it leaves behind. The mailbox names the drive the command is sent to, while
// `target` names the drive inspected afterwards; they differ when the command addresses a drive
// that does not exist.
struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::uint32_t opcode;
    std::vector<std::uint8_t> mbox;
    std::uint32_t status;
    unsigned target;
    json operations;  // of the target afterwards
    json paused;      // of the target afterwards
    int consistent;   // of the target afterwards
};

TEST(SimLdOperation, StatusesAndEffects) {
    // The returned lambda outlives this call, so it captures by value; the captured pointer is to
    // a string literal and stays valid.
    const auto running = [](const char* op, unsigned t) {
        return [op, t](json& m) { ld(m, t)["operations"] = {{op, 1000}}; };
    };
    // The braces decide the json type: {{op, 1000}} becomes an object with one key, {op} an array
    // with one string. A suspended operation stands in both `operations` and `paused`.
    const auto pausedOp = [](const char* op, unsigned t) {
        return [op, t](json& m) {
            ld(m, t)["operations"] = {{op, 1000}};
            ld(m, t)["operationSecs"] = {{op, 30}};
            ld(m, t)["paused"] = {op};
        };
    };
    // Spelled out because an empty json is null, which equals neither an empty object nor an empty
    // array.
    const json none = json::object();
    const json unpaused = json::array();
    // Status 3 answers a bad argument or a start while another operation runs, 4 a sequence number
    // other than the drive's 2, 12 a missing drive, and 5 an abort, suspend or resume that finds
    // nothing in the state it needs. Refusals leave the drive as it was. Starting an
    // initialisation clears `consistent` at once, while starting or aborting a check leaves it
    // alone. Suspending keeps the progress of 1000 and only adds the name to `paused`.
    const std::vector<Case> cases = {
        {"check started", nullptr, FwCmd::kLdStartCc, mbox(0, 2), 0, 0, {{"cc", 0}}, unpaused, 1},
        {"check on a drive not consistent",
         [](json& m) { ld(m, 1)["consistent"] = 0; },
         FwCmd::kLdStartCc,
         mbox(1, 2),
         0,
         1,
         {{"cc", 0}},
         unpaused,
         0},
        {"check with an argument", nullptr, FwCmd::kLdStartCc, mbox(0, 2, 1), 3, 0, none, unpaused, 1},
        {"check with a stale sequence number", nullptr, FwCmd::kLdStartCc, mbox(0, 3), 4, 0, none, unpaused, 1},
        {"check of no drive", nullptr, FwCmd::kLdStartCc, mbox(9, 2), 12, 0, none, unpaused, 1},
        {"check while initialising",
         running("bgi", 0),
         FwCmd::kLdStartCc,
         mbox(0, 2),
         3,
         0,
         {{"bgi", 1000}},
         unpaused,
         1},
        {"the check's abort stops a background initialisation", running("bgi", 1), FwCmd::kLdAbortCc, mbox(1, 2), 0, 1,
         none, unpaused, 1},
        {"a suspended check aborted leaves nothing behind", pausedOp("cc", 0), FwCmd::kLdAbortCc, mbox(0, 2), 0, 0,
         none, unpaused, 1},
        {"nothing to abort", nullptr, FwCmd::kLdAbortCc, mbox(0, 2), 5, 0, none, unpaused, 1},
        {"fast initialisation, then a background one",
         nullptr,
         FwCmd::kLdStartInit,
         mbox(1, 2, 0),
         0,
         1,
         {{"bgi", 0}},
         unpaused,
         0},
        {"fast initialisation without background initialisation", [](json& m) { ld(m, 1)["noBgi"] = 1; },
         FwCmd::kLdStartInit, mbox(1, 2, 0), 0, 1, none, unpaused, 0},
        {"full initialisation", nullptr, FwCmd::kLdStartInit, mbox(0, 2, 1), 0, 0, {{"fgi", 0}}, unpaused, 0},
        {"initialisation of another kind", nullptr, FwCmd::kLdStartInit, mbox(0, 2, 2), 3, 0, none, unpaused, 1},
        {"initialisation while checking",
         running("cc", 0),
         FwCmd::kLdStartInit,
         mbox(0, 2, 1),
         3,
         0,
         {{"cc", 1000}},
         unpaused,
         1},
        {"initialisation stopped", running("fgi", 0), FwCmd::kLdAbortInit, mbox(0, 2), 0, 0, none, unpaused, 1},
        {"no initialisation to stop",
         running("bgi", 0),
         FwCmd::kLdAbortInit,
         mbox(0, 2),
         5,
         0,
         {{"bgi", 1000}},
         unpaused,
         1},
        {"background initialisation suspended",
         running("bgi", 1),
         FwCmd::kLdSuspendResumeCcBgi,
         mbox(1, 2, 0),
         0,
         1,
         {{"bgi", 1000}},
         {"bgi"},
         1},
        {"suspended twice",
         pausedOp("cc", 0),
         FwCmd::kLdSuspendResumeCcBgi,
         mbox(0, 2, 0),
         5,
         0,
         {{"cc", 1000}},
         {"cc"},
         1},
        {"resumed", pausedOp("cc", 0), FwCmd::kLdSuspendResumeCcBgi, mbox(0, 2, 1), 0, 0, {{"cc", 1000}}, unpaused, 1},
        {"nothing suspended to resume",
         running("cc", 0),
         FwCmd::kLdSuspendResumeCcBgi,
         mbox(0, 2, 1),
         5,
         0,
         {{"cc", 1000}},
         unpaused,
         1},
        {"an initialisation is not suspended here",
         running("fgi", 0),
         FwCmd::kLdSuspendResumeCcBgi,
         mbox(0, 2, 0),
         5,
         0,
         {{"fgi", 1000}},
         unpaused,
         1},
        {"suspend with another argument",
         running("cc", 0),
         FwCmd::kLdSuspendResumeCcBgi,
         mbox(0, 2, 2),
         3,
         0,
         {{"cc", 1000}},
         unpaused,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, so that no operation left by one case can make the next
        // one fail.
        SimDir dir;
        prepare(dir, c.change);
        EXPECT_EQ(dcmd(0, c.opcode, 0, 0, c.mbox).status, c.status);
        const json after = ldAfter(dir, c.target);
        EXPECT_EQ(after["operations"], c.operations);
        // A drive with no `paused` key counts as having nothing suspended. The other two keys are
        // read with [] on a const json and so must be present.
        EXPECT_EQ(after.value("paused", json::array()), c.paused);
        EXPECT_EQ(after["consistent"], c.consistent);
    }
}

// The progress record: active and suspended bits, progress and elapsed
// time of each operation.
TEST(SimLdOperation, ProgressRecord) {
    SimDir dir;
    prepare(dir, [](json& m) {
        // Both operations are written straight into the state, because the start commands refuse a
        // second one while the first runs.
        ld(m, 1)["operations"] = {{"bgi", 16384}, {"cc", 100}};
        ld(m, 1)["operationSecs"] = {{"bgi", 120}, {"cc", 7}};
        ld(m, 1)["paused"] = {"bgi"};
    });
    // Sequence number 0 is accepted although the drive's is 2: reading progress does not depend on
    // it, unlike the start of a check.
    Reply p = read(0, FwCmd::kLdGetProgress, 0, mbox(1, 0));
    ASSERT_EQ(p.status, 0u);
    // An assertion, since the checks below read at fixed offsets up to byte 27.
    ASSERT_EQ(p.data.size(), 36u);
    // The bits are 1 for cc, 2 for bgi and 4 for fgi. A suspended operation keeps its active bit
    // and is marked again in the word at 24. From byte 4 on, each operation has four bytes in bit
    // order, progress and then seconds, which puts fgi at 4 + 2 * 4 = 12.
    EXPECT_EQ(u32(p.data, 0), 0x3u);  // cc, bgi
    EXPECT_EQ(u16(p.data, 4), 100u);  // cc
    EXPECT_EQ(u16(p.data, 6), 7u);
    EXPECT_EQ(u16(p.data, 8), 16384u);  // bgi
    EXPECT_EQ(u16(p.data, 10), 120u);
    EXPECT_EQ(u32(p.data, 24), 0x2u);  // bgi suspended
    EXPECT_EQ(read(0, FwCmd::kLdGetProgress, 0, mbox(9, 0)).status, 12u);
    prepare(dir, [](json& m) {
        ld(m, 0)["operations"] = {{"fgi", 300}};
        ld(m, 0)["paused"] = {"fgi"};
    });
    p = read(0, FwCmd::kLdGetProgress, 0, mbox(0, 0));
    EXPECT_EQ(u32(p.data, 0), 0x4u);  // fgi
    EXPECT_EQ(u16(p.data, 12), 300u);
    EXPECT_EQ(u32(p.data, 24), 0x4u);  // fgi suspended
}

// Completed by the clock, a check, an initialisation and a background
// initialisation leave the drive consistent; a suspended one stands.
TEST(SimLdOperation, CompletionsLeaveTheDriveConsistent) {
    for (const char* op : {"cc", "fgi", "bgi"}) {
        SCOPED_TRACE(op);
        SimDir dir;
        prepare(dir, [op](json& m) {
            json& c = m["controllers"][0];
            // Puts the last move 60 seconds behind the clock, so the next command has a minute of
            // progress to catch up on. That minute must cover the 535 steps from 65000 to 65535.
            c["operationsMovedAt"] = c["fwTime"].get<std::uint64_t>() - 60;
            ld(m, 0)["operations"] = {{op, 65000}};
            // Starts at 0, so that the 1 expected below can only come from the completion.
            ld(m, 0)["consistent"] = 0;
            ld(m, 1)["operations"] = {{op, 65000}};
            ld(m, 1)["consistent"] = 0;
            // Drive 1 differs from drive 0 only in being suspended, so the same minute must leave
            // it at exactly 65000 and still not consistent.
            ld(m, 1)["paused"] = {op};
        });
        // This read triggers the catching up: the finished operation is already gone from the
        // answer, and the result is in the state file for ldAfter() to find.
        Reply p = read(0, FwCmd::kLdGetProgress, 0, mbox(0, 0));
        EXPECT_EQ(u32(p.data, 0), 0u);
        EXPECT_EQ(ldAfter(dir, 0)["consistent"], 1);
        EXPECT_EQ(ldAfter(dir, 1)["consistent"], 0);
        EXPECT_EQ(ldAfter(dir, 1)["operations"], json({{op, 65000}}));
    }
}

}  // namespace
