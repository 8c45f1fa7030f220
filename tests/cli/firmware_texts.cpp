// Texts the firmware hands out (a logical drive's name, a drive's or an
// enclosure's vendor, product and revision, the controller's product name)
// may hold any byte. Each byte that is not a printable character reaches
// the screen and the print file as "?", so that a name cannot move the
// cursor, start an escape sequence or forge a line of the output.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CliHarness.h"

namespace {

using Args = std::vector<std::string>;

// A RAID 1 named with an escape sequence and a line break over two drives
// whose inquiry texts hold control bytes, in an enclosure whose product
// text holds them too, on a controller whose product name, battery design
// texts and event description do.
nlohmann::json controlBytesMachine() {
    nlohmann::json machine = clitest::StateBuilder()
                                 .controller(0)
                                 .set("productName", "Corv\x1b[31mRAID\nFORGED")
                                 .enclosure(252, 4)
                                 .drive(8, 252, 0, "SAS", "HDD", 1172123568, "online",
                                        {{"vendor", "TOL\x1bVAR\a"},
                                         {"product", "TV6\nFORGEDPROD"},
                                         {"revision",
                                          "T\x1b"
                                          "A4"},
                                         {"serial",
                                          "SER\x7f\x01"
                                          "99"}})
                                 .drive(9, 252, 1, "SAS", "HDD", 1172123568, "online")
                                 .array(0, {8, 9})
                                 .logicalDrive(0, 1, 0, "Vol\x1b[2J\nFORGED")
                                 .json();
    nlohmann::json& enclosure = machine["controllers"][0]["enclosures"][0];
    enclosure["vendor"] =
        "COR\x1b"
        "ENC";
    enclosure["product"] =
        "TB\x1b"
        "12\nFORGED";
    // A battery whose design texts hold them.
    machine["controllers"][0]["battery"] = {{"type", 5},
                                            {"subType", 1},
                                            {"manufacturer", "NER\x1b[1m\nFOR"},
                                            {"deviceName", "TB\nFORGE"},
                                            {"chemistry", "LI\x1bO\r"},
                                            {"moduleVersion",
                                             "1.\x1b"
                                             "07\n"}};
    // An event whose description holds them.
    machine["controllers"][0]["events"] = nlohmann::json::array({{{"seqNum", 1},
                                                                  {"time", 383832000},
                                                                  {"code", "0x00000001"},
                                                                  {"locale", 32},
                                                                  {"class", 0},
                                                                  {"text", "Firmware\x1b[2K started\nFORGED event"}}});
    machine["controllers"][0]["eventLog"] = {{"bootSeqNum", 1}, {"clearSeqNum", 0}, {"shutdownSeqNum", 0}};
    return machine;
}

// A byte the output may hold: a printable character or the layout's tab,
// line feed and carriage return.
bool shownAsItIs(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r'; }

void expectOnlyShownBytes(const std::string& text, const std::string& where) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        EXPECT_TRUE(shownAsItIs(c)) << where << ": byte 0x" << std::hex << static_cast<int>(c) << " at " << std::dec
                                    << i << " in \"" << text.substr(i < 40 ? 0 : i - 40, 80) << "\"";
    }
    // No text of the firmware starts a line of its own.
    EXPECT_EQ(text.find("\nFORGED"), std::string::npos) << where;
}

struct Case {
    Args args;
    // Texts the output holds, each control byte shown as "?".
    std::vector<std::string> shown;
};

class FirmwareTexts : public ::testing::TestWithParam<Case> {};

void PrintTo(const Case& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

TEST_P(FirmwareTexts, ShowEachControlByteAsAQuestionMark) {
    const Case& c = GetParam();
    clitest::CliRun run;
    run.writeState(controlBytesMachine());
    Args args = c.args;
    args.insert(args.end(), {"-AppLogFile", "print.txt"});
    const clitest::Result r = run.run(args);
    ASSERT_TRUE(run.fileExists("print.txt"));
    const std::string printed = run.readFile("print.txt");
    expectOnlyShownBytes(r.out, "the screen");
    expectOnlyShownBytes(printed, "the print file");
    for (const std::string& text : c.shown) {
        EXPECT_NE(r.out.find(text), std::string::npos) << "\"" << text << "\" not on the screen:\n" << r.out;
        EXPECT_NE(printed.find(text), std::string::npos) << "\"" << text << "\" not in the print file";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, FirmwareTexts,
                         ::testing::Values(Case{{"-LDInfo", "-L0", "-a0"}, {"Name                :Vol?[2J?FORGED\n"}},
                                           Case{{"-LDGetProp", "-Name", "-L0", "-a0"}, {"Vol?[2J?FORGED"}},
                                           Case{{"-CfgDsply", "-a0"},
                                                {"Product Name: Corv?[31mRAID?FORGED\n", "Vol?[2J?FORGED", "TOL?VAR?"}},
                                           Case{{"-LDPDInfo", "-a0"}, {"Vol?[2J?FORGED", "TOL?VAR?TV6?FORGEDPROD"}},
                                           Case{{"-PDList", "-a0"}, {"TOL?VAR?TV6?FORGEDPROD"}},
                                           Case{{"-PDInfo", "-PhysDrv", "[252:0]", "-a0"},
                                                {"TOL?VAR?TV6?FORGEDPROD", "T?A4"}},
                                           Case{{"-EncInfo", "-a0"}, {"COR?ENC", "TB?12?FORGED"}},
                                           Case{{"-ShowSummary", "-a0"},
                                                {"Corv?[31mRAID?FORGED", "Vol?[2J?FORGED", "TOL?VAR?", "TB?12?FORGED"}},
                                           Case{{"-AdpAllInfo", "-a0"}, {"Product Name    : Corv?[31mRAID?FORGED\n"}},
                                           Case{{"-AdpAlILog", "-a0"},
                                                {"Corv?[31mRAID?FORGED", "Vol?[2J?FORGED", "TB?FORGE", "TOL?VAR?",
                                                 "TV6?FORGEDPROD", "Firmware?[2K started?FORGED event\n"}},
                                           Case{{"-AdpBbuCmd", "-GetBbuDesignInfo", "-a0"},
                                                {"NER?[1m?FOR", "TB?FORGE", "LI?O?", "Module Version = 1.?07?\n"}},
                                           Case{{"-AdpBbuCmd", "-a0"}, {"NER?[1m?FOR", "TB?FORGE", "LI?O?"}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.args.front().substr(1) + "_" + std::to_string(info.index);
                         });

// The event file of -AdpEventLog holds an event's description and its
// argument texts as the screen shows them.
TEST(FirmwareTextsInTheEventFile, ShowEachControlByteAsAQuestionMark) {
    nlohmann::json machine = controlBytesMachine();
    nlohmann::json& events = machine["controllers"][0]["events"];
    events.push_back({{"seqNum", 2},
                      {"time", 383832000},
                      {"code", "0x00000112"},
                      {"locale", 32},
                      {"class", 0},
                      {"text", "Patrol\x1b[1A read\r\nFORGED"},
                      {"argType", 18},
                      {"args", {{"str", "pass\x1b]0;x\a 12\nFORGED"}}}});
    events.push_back({{"seqNum", 3},
                      {"time", 383832000},
                      {"code", "0x00000114"},
                      {"locale", 1},
                      {"class", 0},
                      {"text", "ECC error"},
                      {"argType", 20},
                      {"args",
                       {{"ecar", 1},
                        {"elog", 2},
                        {"str",
                         "bit\tflip\x7f"
                         "2J\nFORGED"}}}});
    for (const Args& args : {Args{"-AdpEventLog", "-GetEvents", "-f", "ev.txt", "-a0"},
                             Args{"-AdpEventLog", "-GetLatest", "3", "-f", "ev.txt", "-a0"}}) {
        clitest::CliRun run;
        run.writeState(machine);
        const clitest::Result r = run.run(args);
        EXPECT_EQ(r.exitCode, 0) << args[1] << "\n" << r.out;
        const std::string file = run.readFile("ev.txt");
        for (std::size_t i = 0; i < file.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(file[i]);
            EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\n')
                << args[1] << ": byte 0x" << std::hex << static_cast<int>(c) << " at " << std::dec << i;
        }
        EXPECT_EQ(file.find("\nFORGED"), std::string::npos) << args[1];
        for (const char* text : {"Firmware?[2K started?FORGED event\n", "Patrol?[1A read??FORGED\n",
                                 "pass?]0;x? 12?FORGED", "bit?flip?2J?FORGED"})
            EXPECT_NE(file.find(text), std::string::npos) << args[1] << ": \"" << text << "\" not in\n" << file;
    }
}

}  // namespace
