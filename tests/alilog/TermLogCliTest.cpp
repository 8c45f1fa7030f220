// -FwTermLog end to end: each case runs its command lines one after another
// on one machine and compares all they print with a golden transcript, so
// that a clear or a battery setting is seen by the runs after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlILogCliSupport.h"
#include "BbuCliSupport.h"
#include "CliHarness.h"
#include "GoldenFile.h"

namespace {

struct TranscriptCase {
    const char* golden;
    const char* fixture;  // "" for the built-in machine
    std::vector<std::string> lines;
    const char* failing;  // a DCMD answering status 3 on its second call, or null
};

void PrintTo(const TranscriptCase& c, std::ostream* os) { *os << c.golden; }

const TranscriptCase kCases[] = {
    {"termlog-builtin.txt",
     "",
     {"-FwTermLog -Dsply -a0", "-FwTermLog -BBUGet -a0", "-FwTermLog -BBUoff -a0", "-FwTermLog -BBUGet -a0",
      "-FwTermLog -BBUoffTemp -a0", "-FwTermLog -BBUGet -a0", "-FwTermLog -BBUon -a0", "-FwTermLog -BBUGet -a0",
      "-FwTermLog -Clear -a0", "-FwTermLog -Dsply -a0", "-FwTermLog -aALL", "-FwTermLog -Dsply -Clear -a0",
      "-FwTermLog -Dsply -a0"},
     nullptr},
    // A log of three chunks; an adapter without a battery cannot have it
    // keep the log; a clear on one adapter leaves the other's log.
    {"termlog-degraded.txt",
     "degraded",
     {"-FwTermLog -Dsply -aALL", "-FwTermLog -BBUGet -aALL", "-FwTermLog -BBUon -aALL", "-FwTermLog -BBUGet -aALL",
      "-FwTermLog -Clear -a1", "-FwTermLog -Dsply -aALL"},
     nullptr},
    // The second chunk cannot be read: the first stays printed, the next
    // adapter still shows its log and the status is the result.
    {"termlog-read-fails.txt", "degraded", {"-FwTermLog -Dsply -aALL"}, "0x01090200"},
    {"termlog-clear-fails.txt", "", {"-FwTermLog -Clear -a0", "-FwTermLog -Clear -a0"}, "0x01090100"},
};

class TermLogTranscript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(TermLogTranscript, PrintsWhatTheGoldenTranscriptHolds) {
    const TranscriptCase& k = GetParam();
    clitest::CliRun run;
    if (*k.fixture != '\0') run.writeState(alilogtest::fixture(k.fixture));
    if (k.failing != nullptr) run.injectStatus(k.failing, 3, k.lines.size() == 1 ? 2 : 1);
    clitest::GoldenFile(ALILOG_DIR "/golden").expect(bbutest::transcript(run, k.lines), k.golden);
}

INSTANTIATE_TEST_SUITE_P(Machines, TermLogTranscript, ::testing::ValuesIn(kCases),
                         clitest::goldenCaseName<TranscriptCase>);

// The log is read from offset 0 in chunks of 1016 bytes of text until a
// chunk is not full.
TEST(TermLog, ReadsChunkAfterChunkUntilOneIsNotFull) {
    clitest::CliRun run;
    run.writeState(alilogtest::fixture("degraded"));
    run.enableJournal();
    ASSERT_EQ(run.run({"-FwTermLog", "-Dsply", "-a0"}).exitCode, 0);
    std::vector<std::string> reads;
    for (const nlohmann::json& j : run.journal()) {
        if (j.value("opcode", "") == "0x01090200")
            reads.push_back(j["mbox"].get<std::string>().substr(0, 11) + "/" + std::to_string(j["length"].get<int>()));
    }
    const std::vector<std::string> expected = {"00 00 00 00/1024", "F8 03 00 00/1024", "F0 07 00 00/1024"};
    EXPECT_EQ(reads, expected);
}

// The settings and the clear are kept in the state file.
TEST(TermLog, KeepsTheClearAndTheBatterySetting) {
    clitest::CliRun run;
    ASSERT_EQ(run.run({"-FwTermLog", "-BBUoffTemp", "-a0"}).exitCode, 0);
    ASSERT_EQ(run.run({"-FwTermLog", "-Clear", "-a0"}).exitCode, 0);
    const nlohmann::json termLog = run.state()["controllers"][0]["termLog"];
    EXPECT_EQ(termLog["battery"], 2);
    EXPECT_EQ(termLog["text"], "");
}

}  // namespace
