// -AdpBbuCmd -GetGGEEPData end to end: the offset and byte count reach the
// firmware as typed, a count the reply cannot hold is refused before
// anything is sent, and a value is printed only for a read that worked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BbuCliSupport.h"
#include "CliHarness.h"

using bbutest::output;
using bbutest::runLine;
using bbutest::sent;
using nlohmann::json;

namespace {

// The gas gauge's EEPROM: byte i holds i, so a value names its offset.
std::string countingImage() {
    static const char kHex[] = "0123456789ABCDEF";
    std::string hex;
    // Each byte becomes two digits, high nibble first: i = 31 adds '1' (31 >> 4) and then 'F' (31
    // & 15), and the 64 bytes make 128 digits.
    for (int i = 0; i < 64; ++i) {
        hex += kHex[i >> 4];
        hex += kHex[i & 15];
    }
    return hex;
}

// Each controller gets the same battery and a libId counted up from 0, so answers under -aALL
// differ only in the adapter number.
json machine(int controllers, const json& b) {
    json list = json::array();
    for (int i = 0; i < controllers; ++i) list.push_back({{"libId", i}, {"battery", b}});
    return json{{"controllers", list}};
}

// Gives the journal entries themselves, where bbutest::sent only counts them, so that a test can
// compare mbox, length and controller. The journal has to be enabled before the run.
std::vector<json> gasGaugeReads(const clitest::CliRun& run) {
    std::vector<json> out;
    for (const json& e : run.journal())
        if (e.value("opcode", "") == bbutest::kGasGauge) out.push_back(e);
    return out;
}

// The value is printed in decimal: the 0x201F of the first case below is expected as 8223.
std::string received(int adapter, int value) {
    return "Adapter #" + std::to_string(adapter) + "\n\nData Received (in decimal) = " + std::to_string(value) + " \n";
}

}  // namespace

TEST(BbuGasGauge, OffsetAndCountReachTheFirmware) {
    // The offset is read as hex with or without 0x, and "zz" counts as 0. In the mailbox the
    // offset starts at byte 4 and the count at byte 8. The first byte read is the low one of the
    // value: two bytes from 0x1F are 1F and 20, which give 0x201F.
    struct Case {
        const char* offset;  // as typed
        const char* numBytes;
        const char* mbox;  // what the firmware is sent
        int value;
    } cases[] = {
        {"1f", "2", "01 00 00 00 1F 00 00 00 02 00 00 00", 0x201F},
        {"0x10", "1", "01 00 00 00 10 00 00 00 01 00 00 00", 0x10},
        {"zz", "2", "01 00 00 00 00 00 00 00 02 00 00 00", 0x0100},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.offset);
        clitest::CliRun run;
        run.writeState(machine(1, {{"gasGaugeEeprom", countingImage()}}));
        run.enableJournal();
        const std::string line =
            std::string("-AdpBbuCmd -GetGGEEPData offset ") + k.offset + " NumBytes " + k.numBytes + " -a0";
        EXPECT_EQ(runLine(run, line).out, output(received(0, k.value), 0));
        const std::vector<json> reads = gasGaugeReads(run);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0]["mbox"], k.mbox);
        EXPECT_EQ(reads[0]["length"], 9);
    }
}

TEST(BbuGasGauge, EveryAdapterOfAllGetsTheSameRequest) {
    clitest::CliRun run;
    run.writeState(machine(2, {{"gasGaugeEeprom", countingImage()}}));
    run.enableJournal();
    // Bytes 2 and 3 hold 02 and 03, so both adapters show 0x0302, which is 770.
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -GetGGEEPData offset 2 NumBytes 2 -aALL").out,
              output(received(0, 0x0302) + received(1, 0x0302), 0));
    const std::vector<json> reads = gasGaugeReads(run);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0]["mbox"], reads[1]["mbox"]);
    // Equal mailboxes alone would also fit two reads of one controller.
    EXPECT_NE(reads[0]["controller"], reads[1]["controller"]);
}

TEST(BbuGasGauge, CountBeyondTheReplyIsRefusedBeforeSending) {
    clitest::CliRun run;
    run.enableJournal();
    EXPECT_EQ(runLine(run, "-AdpBbuCmd -GetGGEEPData offset 0 NumBytes 4 -a0").out,
              output("Adapter 0: Invalid NumBytes: at most 2 bytes can be read at a time.\n", 1));
    EXPECT_EQ(sent(run, bbutest::kGasGauge), 0);
}

TEST(BbuGasGauge, FailedReadPrintsNoValue) {
    clitest::CliRun run;
    run.writeState(machine(1, {{"sealed", true}}));
    // A count of 2 passes the program's own check, so here it is the firmware that refuses.
    const clitest::Result r = runLine(run, "-AdpBbuCmd -GetGGEEPData offset 0 NumBytes 2 -a0");
    EXPECT_EQ(r.out.find("Data Received"), std::string::npos);
    EXPECT_NE(r.out.find("Adapter 0: Get Gas Gauge EEPROM Data Failed.\n"), std::string::npos);
    EXPECT_EQ(r.exitCode, 50) << "the firmware's status";
}
