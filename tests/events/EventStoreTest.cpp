// The simulated controller's event store, in-process: records of every
// argument type, the filters of count and list, clear, the log's capacity,
// damaged logs, and the events of what commands change.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_PD_STATE.h"

using namespace simtest;
using nlohmann::json;

namespace {

std::string dataFile(const std::string& name) {
    std::ifstream in(std::string(BREVANT_EVENTS_DIR) + "/data/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint8_t> mbox(std::uint32_t w0, std::uint32_t w1 = 0, std::uint32_t w2 = 0) {
    std::vector<std::uint8_t> m(12, 0);
    std::memcpy(&m[0], &w0, 4);
    std::memcpy(&m[4], &w1, 4);
    std::memcpy(&m[8], &w2, 4);
    return m;
}

// The records of an event list from `start`, as many as `room` holds.
std::vector<_CV_EVT_DETAIL> list(std::uint32_t start, std::uint32_t classLocale, std::uint32_t room,
                                 std::uint32_t* status = nullptr) {
    Reply r = read(0, FwCmd::kCtrlGetEvents, 8 + 256 * room, mbox(start, classLocale));
    if (status != nullptr) *status = r.status;
    std::vector<_CV_EVT_DETAIL> out;
    if (r.status != 0) return out;
    for (std::uint32_t k = 0; k < u32(r.data, 0); ++k) {
        _CV_EVT_DETAIL d;
        std::memcpy(&d, &r.data[8 + 256 * k], sizeof d);
        out.push_back(d);
    }
    return out;
}

Reply count(std::uint32_t start, std::uint32_t classLocale) {
    return read(0, FwCmd::kCtrlGetEventCount, 0, mbox(start, classLocale));
}

std::vector<std::uint32_t> seqs(const std::vector<_CV_EVT_DETAIL>& records) {
    std::vector<std::uint32_t> out;
    for (const auto& d : records) out.push_back(d.seqNum);
    return out;
}

json stateJson(const SimDir& dir) { return json::parse(dir.read(dir.state())); }

// The events of the state file, without their time (the clock's).
json eventsOf(const SimDir& dir) {
    json ev = stateJson(dir)["controllers"][0]["events"];
    for (auto& e : ev) e.erase("time");
    return ev;
}

}  // namespace

// Every kind of argument block goes from the state file into the record at
// the firmware's offsets, and back into the same state.
TEST(EventStore, RecordsOfEveryArgumentTypeRoundTrip) {
    SimDir dir;
    const json fixture = json::parse(dataFile("every-arg-type.json"));
    dir.write(dir.state(), fixture.dump());
    tarnsim::SimStateStore::forgetCache();

    const std::vector<_CV_EVT_DETAIL> all = list(0, 0xFE00FFFFu, 128);
    ASSERT_EQ(all.size(), fixture["controllers"][0]["events"].size());
    for (const _CV_EVT_DETAIL& d : all) {
        SCOPED_TRACE("seqNum " + std::to_string(d.seqNum));
        const json& e = fixture["controllers"][0]["events"][d.seqNum - 1];
        EXPECT_EQ(d.argType, e.value("argType", 0));
        EXPECT_EQ(d.eventClass, e["class"].get<int>());
        EXPECT_EQ(d.timeStamp, e["time"].get<std::uint32_t>());
        EXPECT_EQ(d.code, std::stoul(e["code"].get<std::string>(), nullptr, 16));
        EXPECT_EQ(std::string(d.description, strnlen(d.description, 128)), e["text"].get<std::string>().substr(0, 127));
    }
    // Fields at the offsets the host reads them from.
    struct Check {
        std::uint32_t seq;
        std::size_t offset;  // in the record
        std::size_t width;
        std::uint64_t value;
    } checks[] = {
        {2, 36, 1, 10},                   // cdbSense.cdbLength
        {2, 40, 1, 0x28},                 // cdb[0]
        {7, 40, 8, 2684354560ull},        // ldLbaPdLba.pdLba
        {7, 52, 2, 9},                    // its drive
        {10, 32, 8, 4294967298ull},       // ldStrip.strip
        {10, 40, 2, 0},                   // its logical drive
        {22, 56, 1, 1},                   // ldProp: previous default cache policy
        {22, 72, 1, 's'},                 // new name
        {23, 40, 1, 7},                   // spare type
        {23, 46, 2, 1},                   // second array
        {30, 48, 8, 0x3A5C0000A10000C1},  // second SAS address
        {35, 36, 4, 1},                   // path
    };
    for (const Check& k : checks) {
        SCOPED_TRACE("seqNum " + std::to_string(k.seq) + " offset " + std::to_string(k.offset));
        std::uint64_t v = 0;
        std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&all[k.seq - 1]) + k.offset, k.width);
        EXPECT_EQ(v, k.value);
    }

    // A command that changes the log writes it back as it was read.
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlClearEventLog, 0, 0).status, 0u);
    json written = stateJson(dir)["controllers"][0]["events"];
    ASSERT_EQ(written.size(), fixture["controllers"][0]["events"].size() + 1);
    written.erase(written.size() - 1);
    EXPECT_EQ(written, fixture["controllers"][0]["events"]);
}

// Count and list take the start, the locale bits and the lowest class of
// the mailbox; a count that finds nothing answers status 35, a list past the
// newest event no record.
TEST(EventStore, CountAndListFilterByStartLocaleAndClass) {
    SimDir dir;
    dir.write(dir.state(), dataFile("every-arg-type.json"));
    tarnsim::SimStateStore::forgetCache();
    struct Case {
        const char* what;
        std::uint32_t start;
        std::uint32_t classLocale;
        std::uint32_t room;
        std::vector<std::uint32_t> seqs;  // what the list returns
        std::uint32_t count;              // what the count says (35: status 35)
    } cases[] = {
        {"everything", 1, 0xFE00FFFF, 64, {}, 39},
        {"room for three", 30, 0xFE00FFFF, 3, {30, 31, 32}, 10},
        {"information and up", 30, 0x0000FFFF, 64, {30, 31, 32, 33, 34, 35, 36, 37}, 8},
        {"critical and up",
         1,
         0x0200FFFF,
         64,
         {3, 4, 5, 8, 9, 10, 13, 14, 15, 18, 19, 20, 23, 24, 25, 28, 29, 30, 33, 34, 35},
         21},
        {"logical drives (and every locale)",
         1,
         0xFE000001,
         64,
         {3, 4, 6, 9, 10, 12, 15, 16, 18, 21, 22, 24, 27, 28, 30, 33, 34},
         17},
        {"past the newest", 40, 0xFE00FFFF, 64, {}, 35},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::uint32_t status = 1;
        const std::vector<_CV_EVT_DETAIL> got = list(k.start, k.classLocale, k.room, &status);
        EXPECT_EQ(status, 0u);
        if (!k.seqs.empty() || k.start == 40) {
            EXPECT_EQ(seqs(got), k.seqs);
        }
        Reply c = count(k.start, k.classLocale);
        if (k.count == 35) {
            EXPECT_EQ(c.status, 35u);
        } else {
            ASSERT_EQ(c.status, 0u);
            EXPECT_EQ(u32(c.data, 0), k.count);
            if (k.seqs.empty()) {
                EXPECT_EQ(got.size(), std::min<std::size_t>(k.count, k.room));
            }
        }
    }
}

// A clear logs itself and moves the clear marker to that event; the events
// before it stay readable from the oldest on.
TEST(EventStore, ClearKeepsTheDeletedEventsBelowItsMarker) {
    SimDir dir;
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlClearEventLog, 0, 0).status, 0u);
    tarnsim::SimStateStore::forgetCache();
    Reply info = read(0, FwCmd::kCtrlGetEventLogInfo);
    ASSERT_EQ(info.status, 0u);
    EXPECT_EQ(u32(info.data, 0), 5u) << "newest: the clear";
    EXPECT_EQ(u32(info.data, 4), 1u) << "oldest";
    EXPECT_EQ(u32(info.data, 8), 5u) << "clear marker";
    const std::vector<_CV_EVT_DETAIL> since = list(5, 0x0000FFFF, 8);
    ASSERT_EQ(since.size(), 1u);
    EXPECT_STREQ(since[0].description, "Event log cleared");
    EXPECT_EQ(list(1, 0x0000FFFF, 8).size(), 5u);
}

// A full log drops its oldest event for a new one.
TEST(EventStore, AFullLogDropsItsOldestEvents) {
    SimDir dir;
    dir.write(dir.state(), R"({"controllers": [{"libId": 0, "eventLog": {"capacity": 2},
        "events": [{"seqNum": 7, "time": 100, "code": 1, "text": "a"}, {"seqNum": 8, "time": 101, "code": 2, "text": "b"}]}]})");
    tarnsim::SimStateStore::forgetCache();
    ASSERT_EQ(dcmd(0, FwCmd::kCtrlClearEventLog, 0, 0).status, 0u);
    Reply info = read(0, FwCmd::kCtrlGetEventLogInfo);
    EXPECT_EQ(u32(info.data, 0), 9u);
    EXPECT_EQ(u32(info.data, 4), 8u) << "event 7 went";
}

// A log the firmware could not have written is refused, naming the field.
TEST(EventStore, DamagedLogsAreRefused) {
    struct Case {
        const char* what;
        const char* controller;  // the controller's fields besides libId
        const char* field;       // named in the complaint
    } cases[] = {
        {"sequence numbers going back", R"("events": [{"seqNum": 5}, {"seqNum": 5}])", "events[1].seqNum"},
        {"class beyond a byte", R"("events": [{"seqNum": 1, "class": 200}])", "events[0].class"},
        {"field of another kind", R"("events": [{"seqNum": 1, "argType": 2, "args": {"deviceId": 3}}])",
         "events[0].args.deviceId"},
        {"argument without a kind", R"("events": [{"seqNum": 1, "args": {"targetId": 3}}])", "events[0].args.targetId"},
        {"number too wide", R"("events": [{"seqNum": 1, "argType": 10, "args": {"slotNumber": 256}}])",
         "events[0].args.slotNumber"},
        {"text too long",
         R"("events": [{"seqNum": 1, "argType": 24, "args": {"str": ")"
         "0123456789012345678901234567890123456789012345678901234567890123456789"
         R"("}}])",
         "events[0].args.str"},
        {"bytes not hexadecimal", R"("events": [{"seqNum": 1, "argType": 1, "args": {"cdb": "12G4"}}])",
         "events[0].args.cdb"},
        {"more events than room", R"("eventLog": {"capacity": 1}, "events": [{"seqNum": 1}, {"seqNum": 2}])", "events"},
        {"no room at all", R"("eventLog": {"capacity": 0})", "eventLog.capacity"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        const std::string state = std::string(R"({"controllers": [{"libId": 0, )") + k.controller + "}]}";
        dir.write(dir.state(), state);
        tarnsim::SimStateStore::forgetCache();
        testing::internal::CaptureStderr();
        EXPECT_EQ(read(0, FwCmd::kCtrlGetEventLogInfo).status, 0x8010u);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("controllers[0].") + k.field + " "), std::string::npos) << err;
        EXPECT_EQ(dir.read(dir.state()), state) << "left as it was";
    }
}

// What commands change on drives and logical drives is logged: a drive
// taken offline (before the spare takes its place), the spare's rebuild,
// logical drives deleted and created.
TEST(EventStore, ChangesOfDrivesAndLogicalDrivesAreLogged) {
    SimDir dir;
    // Drive 9 (RAID 5 member, slot 1) offline: the hot spare 13 takes over.
    Reply pd = read(0, FwCmd::kPdGetInfo, 0, mbox(9));
    ASSERT_EQ(pd.status, 0u);
    const std::uint32_t ref = 9u | (std::uint32_t(u16(pd.data, 2)) << 16);
    ASSERT_EQ(dcmd(0, FwCmd::kPdSetState, 0, 0, mbox(ref, kPdOffline)).status, 0u);
    // Logical drive 1 deleted.
    Reply ldList = read(0, FwCmd::kLdGetList);
    ASSERT_EQ(ldList.status, 0u);
    std::uint32_t ldRef = 0;
    for (std::uint32_t k = 0; k < u32(ldList.data, 0); ++k)
        if (ldList.data[8 + 16 * k] == 1) ldRef = 1u | (std::uint32_t(u16(ldList.data, 8 + 16 * k + 2)) << 16);
    ASSERT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, mbox(ldRef)).status, 0u);

    const json ev = eventsOf(dir);
    const json expected = json::parse(R"json([
      {"seqNum": 5, "code": "0x00000072", "locale": 2, "class": 1, "argType": 15,
       "args": {"deviceId": 9, "enclIndex": 0, "slotNumber": 1, "prevState": 24, "newState": 16},
       "text": "State change on PD 09(e0xfc/s1) from ONLINE(18) to OFFLINE(10)"},
      {"seqNum": 6, "code": "0x00000051", "locale": 1, "class": 1, "argType": 8,
       "args": {"targetId": 0, "ldIndex": 0, "ldFlags": 0, "prevState": 3, "newState": 2},
       "text": "State change on VD 00/0 from OPTIMAL(3) to DEGRADED(2)"},
      {"seqNum": 7, "code": "0x00000072", "locale": 2, "class": 1, "argType": 15,
       "args": {"deviceId": 9, "enclIndex": 0, "slotNumber": 1, "prevState": 16, "newState": 1},
       "text": "State change on PD 09(e0xfc/s1) from OFFLINE(10) to UNCONFIGURED_BAD(1)"},
      {"seqNum": 8, "code": "0x00000072", "locale": 2, "class": 0, "argType": 15,
       "args": {"deviceId": 13, "enclIndex": 0, "slotNumber": 5, "prevState": 2, "newState": 20},
       "text": "State change on PD 0d(e0xfc/s5) from HOT SPARE(2) to REBUILD(14)"},
      {"seqNum": 9, "code": "0x00000064", "locale": 2, "class": 0, "argType": 10,
       "args": {"deviceId": 13, "enclIndex": 0, "slotNumber": 5},
       "text": "Rebuild started on PD 0d(e0xfc/s5)"},
      {"seqNum": 10, "code": "0x0000008B", "locale": 65, "class": 0, "argType": 2,
       "args": {"targetId": 1, "ldIndex": 1, "ldFlags": 0},
       "text": "Deleted VD 01/1"},
      {"seqNum": 11, "code": "0x00000072", "locale": 2, "class": 0, "argType": 15,
       "args": {"deviceId": 11, "enclIndex": 0, "slotNumber": 3, "prevState": 24, "newState": 0},
       "text": "State change on PD 0b(e0xfc/s3) from ONLINE(18) to UNCONFIGURED_GOOD(0)"},
      {"seqNum": 12, "code": "0x00000072", "locale": 2, "class": 0, "argType": 15,
       "args": {"deviceId": 12, "enclIndex": 0, "slotNumber": 4, "prevState": 24, "newState": 0},
       "text": "State change on PD 0c(e0xfc/s4) from ONLINE(18) to UNCONFIGURED_GOOD(0)"}
    ])json");
    ASSERT_GE(ev.size(), 4u);
    EXPECT_EQ(json(std::vector<json>(ev.begin() + 4, ev.end())), expected);
}

// A command logs only what it changed itself: a drive another program took
// offline in the state file after this process last read it is not logged
// as a change of the next command (here a logical drive deleted).
TEST(EventStore, AChangeWrittenByAnotherProgramIsNotLoggedAsACommandsOwn) {
    SimDir dir;
    Reply ldList = read(0, FwCmd::kLdGetList);
    ASSERT_EQ(ldList.status, 0u);
    ASSERT_EQ(read(0, FwCmd::kPdGetList).status, 0u);
    json s = stateJson(dir);
    for (auto& d : s["controllers"][0]["drives"])
        if (d["deviceId"] == 9) d["state"] = "offline";
    dir.write(dir.state(), s.dump(2));
    const std::size_t before = eventsOf(dir).size();

    std::uint32_t ldRef = 0;
    for (std::uint32_t k = 0; k < u32(ldList.data, 0); ++k)
        if (ldList.data[8 + 16 * k] == 1) ldRef = 1u | (std::uint32_t(u16(ldList.data, 8 + 16 * k + 2)) << 16);
    ASSERT_EQ(dcmd(0, FwCmd::kLdDelete, 0, 0, mbox(ldRef)).status, 0u);
    const json ev = eventsOf(dir);
    ASSERT_GT(ev.size(), before);
    for (std::size_t k = before; k < ev.size(); ++k)
        EXPECT_EQ(ev[k]["text"].get<std::string>().find("PD 09("), std::string::npos) << ev[k].dump();
    EXPECT_EQ(ev[before]["text"], "Deleted VD 01/1");
}
