// The simulated battery in-process: its records in each battery type's
// layout, properties kept for the next run and refused as firmware refuses
// them, the mode list read in two phases, a learn cycle that runs with the
// controller clock, manufacturing sleep and seal, and the gas gauge's
// EEPROM.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FwCommands.h"
#include "SimStateStore.h"
#include "SimTestSupport.h"
#include "TdxStat.h"
#include "_CV_BBU_PROPERTIES.h"

using namespace simtest;
using nlohmann::json;

namespace {

typedef std::vector<std::uint8_t> Bytes;

// One controller with the built-in machine's fields and this battery.
std::string machine(const json& battery, const json& controller = json::object()) {
    // The controller's fields are merged over this object by key, so a test can add fwTime or
    // clockRuns without repeating libId or the battery.
    json c = {{"libId", 0}, {"battery", battery}};
    c.update(controller);
    return json{{"controllers", {c}}}.dump();
}

// Parses the state file itself instead of sending a command, so it shows what the simulator has
// stored on disk.
json stateOf(const SimDir& dir) { return json::parse(dir.read(dir.state()))["controllers"][0]; }

// Sends a new command on each call, so two calls in one test can see different states.
Bytes status() { return read(0, FwCmd::kBbuGetStatus).data; }
std::uint32_t fwStatus() { return u32(status(), 8); }

// Builds the record as raw bytes. Zeroing it first gives reserved bytes a known value, which lets
// the properties test compare a whole record read back with the one written.
Bytes properties(std::uint32_t period, std::uint32_t next, std::uint8_t delay, std::uint8_t mode,
                 std::uint8_t bbuMode) {
    _CV_BBU_PROPERTIES p;
    std::memset(&p, 0, sizeof p);
    p.autoLearnPeriod = period;
    p.nextLearnTime = next;
    p.learnDelayInterval = delay;
    p.autoLearnMode = mode;
    p.bbuMode = bbuMode;
    Bytes b(sizeof p);
    std::memcpy(b.data(), &p, sizeof p);
    return b;
}

// The third argument of dcmd follows the transfer: 1 here, where data goes to the controller, 2 in
// eeprom() where data comes back, and 0 in send() where there is none.
std::uint32_t writeProperties(const Bytes& p) { return dcmd(0, FwCmd::kBbuSetProp, 1, 32, {}, p).status; }

std::uint32_t send(std::uint32_t opcode) { return dcmd(0, opcode, 0, 0).status; }

// The gas gauge's EEPROM read: read code, offset, byte count, buffer length.
Reply eeprom(std::uint8_t code, std::uint16_t offset, std::uint32_t count, std::uint32_t length = 9) {
    // The mailbox holds the read code in byte 0, the offset in bytes 4 and 5 and the count in
    // bytes 8 to 11; the gaps stay zero. The default buffer length of 9 is the reply's 7 header
    // bytes (code 1, offset 2, count 4) plus two data bytes.
    Bytes mbox(12, 0);
    mbox[0] = code;
    std::memcpy(&mbox[4], &offset, 2);
    std::memcpy(&mbox[8], &count, 4);
    return dcmd(0, FwCmd::kCtrlGetGasGauge, 2, length, mbox);
}

// Masks for the fwStatus word at offset 8 of the status record, as fwStatus() returns it.
const std::uint32_t kLearnActive = 1u << 6;
const std::uint32_t kDischarging = 1u << 4;
const std::uint32_t kTransparent = 1u << 13;

}  // namespace

// The figures of the status agree with each other: remaining capacity low
// (and the gas gauge's alarm) below the alarm level or at 0 %, the absolute
// charge from the remaining and design capacities, a charging current only
// while the pack charges.
TEST(SimBattery, FiguresAgree) {
    // The absolute charge is rounded down: with the built-in design capacity of 1215 mAh, 119 *
    // 100 / 1215 = 9.79 gives 9, and 1156 gives 95. The alarm comparison is strict, as 119 is low
    // and 120 is not. A charge of 0 % counts as low even with 600 mAh remaining. The stored value
    // 0x800 is bit 11, the low flag itself, and must lose against the computed figure.
    struct Case {
        const char* what;
        json battery;
        bool low;
        unsigned absolute;
        unsigned chargingCurrent;
    } cases[] = {
        {"charged", {{"remainingCapacityMah", 1156}}, false, 95, 0},
        {"below the alarm", {{"remainingCapacityMah", 119}}, true, 9, 0},
        {"at the alarm", {{"remainingCapacityMah", 120}}, false, 9, 0},
        {"empty", {{"remainingCapacityMah", 600}, {"chargePercent", 0}}, true, 49, 0},
        {"stored low bit, full pack", {{"fwStatus", "0x800"}}, false, 95, 0},
        {"charging", {{"currentMa", 300}, {"chargingCurrentMa", 450}}, false, 95, 450},
        {"charging, no charger figure", {{"currentMa", 300}}, false, 95, 300},
        {"discharging", {{"currentMa", -300}, {"chargingCurrentMa", 450}}, false, 95, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        json b = k.battery;
        // The type is fixed because the offsets read below, 40 and 42, belong to the detail layout
        // of type 1; other types put other figures there.
        b["type"] = 1;
        dir.write(dir.state(), machine(b));
        const Bytes s = status();
        ASSERT_EQ(s.size(), 64u);
        // The same condition shows in two places, bit 11 of fwStatus and bit 9 of the word at
        // offset 32, and both must change together.
        EXPECT_EQ((u32(s, 8) >> 11) & 1u, k.low ? 1u : 0u) << "remaining capacity low";
        EXPECT_EQ((u16(s, 32) >> 9) & 1u, k.low ? 1u : 0u) << "the gas gauge's alarm";
        EXPECT_EQ(u16(s, 42), k.absolute) << "absolute charge";
        EXPECT_EQ(u16(s, 40), k.chargingCurrent) << "charging current";
        const Reply capacity = read(0, FwCmd::kBbuGetCapacityInfo);
        ASSERT_EQ(capacity.status, 0u);
        EXPECT_EQ(u16(capacity.data, 2), k.absolute) << "the capacity record's absolute charge";
    }
}

TEST(SimBattery, StatusDetailIsLaidOutByBatteryType) {
    // One set of readings serves all types, with mostly distinct values so that a field at the
    // wrong offset shows. The absolute charge of 80 also agrees with the capacities: 990 * 100 /
    // 1237 rounds down to 80.
    const json measured = {{"chargePercent", 87},
                           {"absoluteChargePercent", 80},
                           {"chargerSystemState", 0x0102},
                           {"chargerSystemCtrl", 0x0304},
                           {"chargingCurrentMa", 450},
                           {"maxErrorPercent", 3},
                           {"chargeTimeHours", 49},
                           {"packEnergyJ", 0x0123},
                           {"capacitance", 97},
                           {"reserveSpacePercent", 12},
                           {"remainingCapacityMah", 990},
                           {"fullCapacityMah", 1100},
                           {"chargerStatus", 2},
                           {"currentMa", 300},
                           {"designCapacityMah", 1237}};
    // Types 1, 3 and 5 have the charge time, 49, in byte 46, whereas type 2 leaves 0 there and
    // uses offsets 36 to 41 for charger status and capacities. Type 6 splits the pack energy
    // 0x0123: the low byte 0x23 goes to offset 32 and the high byte 0x01 to offset 35.
    struct Case {
        unsigned type;
        std::vector<std::pair<std::size_t, unsigned>> u16s;  // offset in the status, value
        std::vector<std::pair<std::size_t, unsigned>> bytes;
    } cases[] = {
        {1, {{34, 87}, {36, 0x0102}, {38, 0x0304}, {40, 450}, {42, 80}, {44, 3}}, {{46, 49}}},
        {3, {{34, 87}, {40, 450}}, {{46, 49}}},
        {5, {{34, 87}, {42, 80}}, {{46, 49}}},
        {2, {{34, 87}, {36, 2}, {38, 990}, {40, 1100}}, {{42, 1}, {43, 1}, {46, 0}}},
        {6, {}, {{32, 0x23}, {33, 97}, {34, 12}, {35, 0x01}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        SimDir dir;
        json b = measured;
        b["type"] = k.type;
        dir.write(dir.state(), machine(b));
        const Bytes s = status();
        // An assertion that stops the test, since the reads below index into the reply by fixed
        // offsets.
        ASSERT_EQ(s.size(), 64u);
        EXPECT_EQ(s[0], k.type);
        for (const auto& f : k.u16s) EXPECT_EQ(u16(s, f.first), f.second) << "u16 at " << f.first;
        for (const auto& f : k.bytes) EXPECT_EQ(s[f.first], f.second) << "byte at " << f.first;
    }
}

TEST(SimBattery, PropertiesAreKeptAndRefusedAsFirmwareRefusesThem) {
    const json modes = json::array({{{"id", 1}, {"retentionHours", 24}}, {{"id", 4}, {"retentionHours", 48}}});
    // The learn delay may be at most 168 hours, so 169 is the first refused value. Automatic learn
    // mode 2 is refused for a battery that learns transparently, and 3 for lack of such a mode.
    // Battery mode 4 is accepted because the list offers it, while 2 is refused because the list
    // holds just 1 and 4.
    struct Case {
        const char* what;
        json battery;
        Bytes written;
        std::uint32_t status;
    } cases[] = {
        {"every field",
         {{"type", 5}, {"modeSelectable", true}, {"modes", modes}},
         properties(604800, 9000, 12, 1, 4),
         0},
        {"a learn delay above a week", json::object(), properties(604800, 9000, 169, 0, 0), TDX_STAT_INVALID_PARAMETER},
        {"no such automatic learn mode", json::object(), properties(604800, 9000, 0, 3, 0), TDX_STAT_INVALID_PARAMETER},
        {"warn via event for a transparent learner",
         {{"transparentLearns", true}},
         properties(604800, 9000, 0, 2, 0),
         TDX_STAT_INVALID_PARAMETER},
        {"a period of 0", json::object(), properties(0, 9000, 0, 0, 0), TDX_STAT_INVALID_PARAMETER},
        {"a mode the battery does not offer",
         {{"type", 5}, {"modeSelectable", true}, {"modes", modes}},
         properties(604800, 9000, 0, 0, 2),
         TDX_STAT_INVALID_PARAMETER},
        {"a mode on a battery without modes",
         {{"modes", modes}},
         properties(604800, 9000, 0, 0, 1),
         TDX_STAT_INVALID_PARAMETER},
        {"no battery", {{"present", false}}, properties(604800, 9000, 0, 0, 0), TDX_STAT_NO_HW_PRESENT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SimDir dir;
        dir.write(dir.state(), machine(k.battery));
        // Taken before the write so that a refused write can be shown to have changed nothing.
        const Bytes before = read(0, FwCmd::kBbuGetProp).data;
        EXPECT_EQ(writeProperties(k.written), k.status);
        tarnsim::SimStateStore::forgetCache();  // the next run reads the file
        const Reply after = read(0, FwCmd::kBbuGetProp);
        // Without a battery the properties cannot be read either, so there is no record to
        // compare, just the status.
        if (k.status == TDX_STAT_NO_HW_PRESENT) {
            EXPECT_EQ(after.status, TDX_STAT_NO_HW_PRESENT);
        } else {
            // An accepted record comes back byte for byte; a refused one leaves the earlier record
            // whole, with no field taken over in part.
            EXPECT_EQ(after.data, k.status == 0 ? k.written : before);
        }
    }
}

TEST(SimBattery, ModeListIsReadInTwoPhases) {
    SimDir dir;
    dir.write(dir.state(), machine({{"type", 5},
                                    {"modeSelectable", true},
                                    {"modes", json::array({{{"id", 2}, {"retentionHours", 24}, {"serviceLife", 5}},
                                                           {{"id", 3}, {"transparentLearn", true}}})}}));
    // A 12-byte buffer holds the 4-byte count and one 8-byte entry. The count is still 2, which
    // tells a caller to ask again with 4 + 2 * 8 = 20 bytes.
    const Reply first = read(0, FwCmd::kBbuGetModeList, 12);
    ASSERT_EQ(first.status, 0u);
    EXPECT_EQ(u32(first.data, 0), 2u) << "the count of every mode";
    EXPECT_EQ(first.data[4], 2u);
    EXPECT_EQ(first.data[5], 24u);
    EXPECT_EQ(first.data[6], 5u);
    const Reply whole = read(0, FwCmd::kBbuGetModeList, 20);
    ASSERT_EQ(whole.status, 0u);
    // The second entry starts at 4 + 8 = 12, and its flags lie 4 bytes further on, at 16.
    EXPECT_EQ(whole.data[12], 3u);
    EXPECT_EQ(u16(whole.data, 16), 1u) << "transparent learn";

    // A battery without a mode list and a missing battery are refused with different statuses, so
    // a caller can tell them apart.
    dir.write(dir.state(), machine({{"modeListSupported", false}}));
    EXPECT_EQ(read(0, FwCmd::kBbuGetModeList, 12).status, TDX_STAT_INVALID_DCMD);
    dir.write(dir.state(), machine({{"present", false}}));
    EXPECT_EQ(read(0, FwCmd::kBbuGetModeList, 12).status, TDX_STAT_NO_HW_PRESENT);
}

TEST(SimBattery, LearnCycleRunsWithTheControllerClock) {
    SimDir dir;
    // The stored flags 0x1020 are bits 5 and 12, the learn requests that starting a cycle must
    // clear. The clock is held at 100000 so that the times checked below are exact.
    dir.write(dir.state(), machine({{"type", 1}, {"fwStatus", "0x1020"}, {"learnSeconds", 3600}},
                                   {{"fwTime", 100000}, {"clockRuns", false}}));
    EXPECT_EQ(send(FwCmd::kBbuStartLearn), 0u);
    tarnsim::SimStateStore::forgetCache();
    // Compares the whole word, not a mask, so a leftover request bit would fail the test.
    EXPECT_EQ(fwStatus(), kLearnActive | kDischarging) << "requested and periodic learn cleared";
    // The current is a signed 16-bit figure, negative while the pack discharges; without the cast,
    // -200 would read as 65336.
    EXPECT_EQ(static_cast<std::int16_t>(u16(status(), 4)), -200);
    EXPECT_EQ(send(FwCmd::kBbuStartLearn), TDX_STAT_WRONG_STATE) << "one runs already";

    // The clock moves past the learn cycle's end: the next command finds it
    // over and the next automatic one a period after it began.
    json s = stateOf(dir);
    // Exactly the start plus learnSeconds, so the cycle counts as over at its last second, not one
    // later.
    s["fwTime"] = 100000 + 3600;
    dir.write(dir.state(), json{{"controllers", {s}}}.dump());
    // This read is what finds the cycle over; the properties and the stored state checked next
    // depend on it having run.
    EXPECT_EQ(fwStatus(), 0u);
    const Bytes p = read(0, FwCmd::kBbuGetProp).data;
    // The period of 2419200 seconds, 28 days, counts from the start at 100000 and not from the end
    // at 103600, giving 2519200.
    EXPECT_EQ(u32(p, 4), 100000u + 2419200u);
    EXPECT_FALSE(stateOf(dir)["battery"]["learning"].get<bool>());

    // A battery that learns transparently says so while it learns.
    dir.write(dir.state(), machine({{"type", 6}, {"transparentLearns", true}}));
    EXPECT_EQ(send(FwCmd::kBbuStartLearn), 0u);
    // Masked to two bits, since this case is about the learn flags and not about what else the
    // status reports.
    EXPECT_EQ(fwStatus() & (kLearnActive | kTransparent), kLearnActive | kTransparent);
}

TEST(SimBattery, SleepAndSealChangeWhatThePackAnswers) {
    SimDir dir;
    dir.write(dir.state(), machine({{"type", 1}}));
    // Reading works before the seal, so the refusal after it must come from the seal.
    EXPECT_EQ(eeprom(1, 0, 2).status, 0u);
    EXPECT_EQ(send(FwCmd::kBbuMfgSeal), 0u);
    EXPECT_EQ(eeprom(1, 0, 2).status, TDX_STAT_WRONG_STATE) << "a sealed gauge keeps its EEPROM";
    EXPECT_EQ(send(FwCmd::kBbuMfgSeal), 0u) << "sealed again";
    // Sleep is still accepted by a sealed pack. It comes last because a sleeping pack no longer
    // answers the commands tried below.
    EXPECT_EQ(send(FwCmd::kBbuMfgSleep), 0u);
    tarnsim::SimStateStore::forgetCache();
    const Bytes s = status();
    EXPECT_EQ(s[0], 1u) << "the controller still knows the type";
    EXPECT_EQ(u16(s, 2), 0u) << "nothing measured";
    EXPECT_EQ(u32(s, 8), (1u << 1) | (1u << 9) | (1u << 11)) << "voltage low, I2C errors, capacity low";
    EXPECT_EQ(read(0, FwCmd::kBbuGetCapacityInfo).status, TDX_STAT_I2C_ERRORS_DETECTED);
    EXPECT_EQ(read(0, FwCmd::kBbuGetDesignInfo).status, 0u) << "the design is the controller's copy";
    // A sleeping pack refuses even a second sleep or seal, unlike the repeated seal above, which
    // succeeded while it was awake.
    for (std::uint32_t op : {FwCmd::kBbuStartLearn, FwCmd::kBbuMfgSleep, FwCmd::kBbuMfgSeal})
        EXPECT_EQ(send(op), TDX_STAT_I2C_ERRORS_DETECTED) << std::hex << op;

    dir.write(dir.state(), machine({{"present", false}}));
    for (std::uint32_t op : {FwCmd::kBbuStartLearn, FwCmd::kBbuMfgSleep, FwCmd::kBbuMfgSeal})
        EXPECT_EQ(send(op), TDX_STAT_NO_HW_PRESENT) << std::hex << op;
    // The expected record is all zero but for bit 0 of the fwStatus word, whose low byte is byte
    // 8. Comparing all 64 bytes also shows that no measured figure remains.
    Bytes missing(64, 0);
    missing[8] = 1;  // type 0, the pack missing
    EXPECT_EQ(status(), missing);
    // The design record of a missing battery reads as 64 zero bytes, whereas the capacity read
    // below fails outright.
    EXPECT_EQ(read(0, FwCmd::kBbuGetDesignInfo).data, Bytes(64, 0));
    EXPECT_EQ(read(0, FwCmd::kBbuGetCapacityInfo).status, TDX_STAT_NO_HW_PRESENT);
}

TEST(SimBattery, GasGaugeEepromReadsAtMostWhatTheBufferHolds) {
    SimDir dir;
    dir.write(dir.state(), machine({{"gasGaugeEeprom", "0011223344"}}));
    // Offset 3 with two bytes ends exactly at the end of the five-byte image. The bytes 0x33 and
    // 0x44 read as the little-endian word 0x4433.
    const Reply r = eeprom(1, 3, 2);
    ASSERT_EQ(r.status, 0u);
    // The reply repeats code, offset and count in its first 7 bytes, and the data follows at byte
    // 7.
    EXPECT_EQ(r.data[0], 1u);
    EXPECT_EQ(u16(r.data, 1), 3u);
    EXPECT_EQ(u32(r.data, 3), 2u);
    EXPECT_EQ(u16(r.data, 7), 0x4433u);
    EXPECT_EQ(eeprom(1, 4, 1).data[7], 0x44u);
    // Each row breaks one limit. The count of 4 comes with a 16-byte buffer, so the two-byte limit
    // is what refuses it; a length of 8 is one short of 7 + 2; offset 4 with two bytes would need
    // a sixth byte of the image.
    struct Refused {
        const char* what;
        std::uint8_t code;
        std::uint16_t offset;
        std::uint32_t count;
        std::uint32_t length;
    } refused[] = {
        {"not a read", 2, 0, 2, 9},         {"nothing to read", 1, 0, 0, 9}, {"more than two bytes", 1, 0, 4, 16},
        {"a buffer too small", 1, 0, 2, 8}, {"past the image", 1, 4, 2, 9},
    };
    for (const Refused& k : refused)
        EXPECT_EQ(eeprom(k.code, k.offset, k.count, k.length).status, TDX_STAT_INVALID_PARAMETER) << k.what;

    dir.write(dir.state(), machine(json::object()));
    const Reply builtIn = eeprom(1, 0, 2);
    EXPECT_EQ(u16(builtIn.data, 7), 1215u) << "the built-in image starts with the design capacity";
}

TEST(SimBattery, ControllerClockInSeconds) {
    SimDir dir;
    // The value counts seconds from 2000-01-01, here midnight at the start of 2026-12-24, and must
    // come back unchanged.
    dir.write(dir.state(), machine(json::object(), {{"fwTime", 851385600}}));
    const Reply r = read(0, FwCmd::kCtrlGetTimeSecs);
    ASSERT_EQ(r.status, 0u);
    EXPECT_EQ(u32(r.data, 0), 851385600u);
}

TEST(SimBattery, DamagedBatteryStateIsRefused) {
    // Each message names the field by its path in the file, with list entries counted from 0, so
    // modes[1] is the second entry and the one that repeats the id. The text "0g" has an even
    // length, so its bad digit is what gets it refused.
    struct Case {
        json battery;
        const char* detail;
    } cases[] = {
        {{{"modes", json::array({{{"id", 2}}, {{"id", 2}}})}}, "battery.modes[1].id is given twice"},
        {{{"bbuMode", 3}}, "battery.bbuMode names none of the battery's modes"},
        {{{"learnDelayHours", 200}}, "battery.learnDelayHours is above 168"},
        {{{"autoLearnMode", 7}}, "battery.autoLearnMode names no automatic learn mode"},
        {{{"manufactureDate", "March"}}, "battery.manufactureDate is not a date"},
        {{{"gasGaugeEeprom", "0g"}}, "battery.gasGaugeEeprom is not hexadecimal bytes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.detail);
        SimDir dir;
        const std::string text = machine(k.battery);
        dir.write(dir.state(), text);
        // The store is opened directly instead of through a command, because the test needs the
        // error text that lockAndLoad() fills in.
        tarnsim::SimStateStore store(dir.state());
        std::string err;
        EXPECT_FALSE(store.lockAndLoad(err));
        // Searches for the detail within the message, which may hold more text around it.
        EXPECT_NE(err.find(k.detail), std::string::npos) << err;
        EXPECT_EQ(dir.read(dir.state()), text) << "the file is never replaced";
    }
}
