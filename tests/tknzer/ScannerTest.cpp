// The scanner alone: word shapes, start states, token values and the
// characters written to standard output for text no rule matches.
#include "TkLex.h"
#include "TkYacc.h"
#include "TokenizerHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ScanCase {
    const char* line;
    const char* ids;     // ids returned, in order
    const char* tokens;  // tokens stored
    const char* echoed = "";
};

// Names the case after its line in test listings.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << printableLine(c.line); }

const ScanCase kScanCases[] = {
    {"-AdpAllInfo -aALL ", "5 533", "5:AdpAllInfo 533:aALL"},
    // Option words are letters only: numbers split off, commas are echoed.
    {"-AdpAllInfo -a0,1,2 ", "5 532 534 534 534", "5:AdpAllInfo 532:a 534#0 534#1 534#2", ",,"},
    // The same for logical-drive numbers: no rule of the option state takes
    // the comma, so it is echoed whatever list it stands in.
    {"-LDInfo -L0,1 -a0 ", "27 513 534 534 532 534", "27:LDInfo 513:L 534#0 534#1 532:a 534#0", ","},
    {"-LDInfo -L1 -LAll -r5 ", "27 513 534 514 583 534", "27:LDInfo 513:L 534#1 514:LAll 583:r 534#5"},
    {"-PDInfo -PhysDrv[252:0,252:1] -a0 ", "37 351 535 532 534", "37:PDInfo 351:PhysDrv 535:252:0,252:1 532:a 534#0"},
    // Blanks inside brackets, an unknown enclosure and items without commas.
    {"-PDInfo -PhysDrv[ 252 : 0 , ?:1 :2 ] ", "37 351 535", "37:PDInfo 351:PhysDrv 535:252 : 0 , ?:1 :2"},
    {"-PdFwDownload -EncDevId [1, 2 3] ", "73 587 589", "73:PdFwDownload 587:EncDevId 589:1, 2 3"},
    // An unclosed bracket matches no list: the bracket and comma are echoed.
    {"-PDInfo [1,2 ", "37 534 534", "37:PDInfo 534#1 534#2", "[,"},
    // Decimals: digits before the point take no trailing blanks and at most
    // three digits after it.
    {"-CfgLdAdd -sz 1.5 GB ", "49 584 536 538", "49:CfgLdAdd 584:sz 536:1.5 538:GB", " "},
    {"-CfgLdAdd -sz .25 TB ", "49 584 536 539", "49:CfgLdAdd 584:sz 536:.25 539:TB"},
    {"-CfgLdAdd -sz 1.2345 ", "49 584 536 534", "49:CfgLdAdd 584:sz 536:1.234 534#5"},
    {"-AdpSetProp -DefaultViewSpace 10 % ", "11 388 534 369", "11:AdpSetProp 388:DefaultViewSpace 534#10 369:%"},
    // Quoted text in the option state is one token, blanks kept.
    {"-AdpAllInfo \"my disk\" -a0 ", "5 523 532 534", "5:AdpAllInfo 523:my disk 532:a 534#0"},
    // Help forms: the next word is text, except a few global options.
    {"-h -AdpAllInfo ", "3 523", "3:h 523:-AdpAllInfo"},
    {"-help -aALL -page ", "2 523 524", "2:help 523:-aALL 524:page"},
    {"-h -page ", "3 524", "3:h 524:-page"},
    {"-? -Silent ", "4 525", "4:? 525:-Silent"},
    {"? -NoLog ", "4 529", "4:? 529:-NoLog"},
    {"-h -AppLogFile x.log ", "3 528 523", "3:h 528:-AppLogFile 523:x.log"},
    {"-h Foo ", "3 523", "3:h 523:Foo"},
    // Keywords marked as taking text: the next word is one token, whatever
    // it holds.
    {"-AdpEventLog -GetEvents -f /tmp/ev[1]-a,b.txt -a0 ", "20 324 364 523 532 534",
     "20:AdpEventLog 324:GetEvents 364:f 523:/tmp/ev[1]-a,b.txt 532:a 534#0"},
    {"-AdpSetSasA 500605B0 -a0 ", "17 523 532 534", "17:AdpSetSasA 523:500605B0 532:a 534#0"},
    // The same value after another command falls apart.
    {"-AdpAllInfo 500605B0 ", "5 534 65535 534", "5:AdpAllInfo 534#500605 534#0"},
    {"-Snapshot -TakeSnapshot -SnapshotName -x ", "109 371 373 523",
     "109:Snapshot 371:TakeSnapshot 373:SnapshotName 523:-x"},
    // -Name takes free text only after the commands that allow it.
    {"-LDSetProp -Name My Disk -L0 ", "34 548 523 65535 513 534", "34:LDSetProp 548:Name 523:My 513:L 534#0"},
    {"-LDSetProp -Name -page ", "34 548 524", "34:LDSetProp 548:Name 524:-page"},
    {"-LDGetProp -Name x ", "33 548 65535", "33:LDGetProp 548:Name"},
    // Case, the optional dash and blanks after it.
    {"adpallinfo ", "5", "5:adpallinfo"},
    {"-  AdpAllInfo ", "5", "5:AdpAllInfo"},
    // Command words only as the first word.
    {"-AdpAllInfo -AdpAllInfo ", "5 65535", "5:AdpAllInfo"},
    {"-AdpDowngrade -a0 ", "139 532 534", "139:AdpDowngrade 532:a 534#0"},
    // A newline in the option state starts a new command.
    {"-AdpAllInfo -a0\n-PDList -aALL ", "5 532 534 36 533", "5:AdpAllInfo 532:a 534#0 36:PDList 533:aALL"},
    // A newline in the free-text state is echoed.
    {"-h\n", "3", "3:h", "\n"},
    // A second dash cannot start an option word.
    {"-AdpAllInfo --x ", "5 65535", "5:AdpAllInfo", "-"},
    // An integer wider than an int is held at the largest int.
    {"-AdpDiag 99999999999 ", "22 534", "22:AdpDiag 534#2147483647"},
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, GivesTheTokensAndEchoes) {
    const ScanCase& c = GetParam();
    ScanOutcome r = scanLine(c.line);
    EXPECT_EQ(c.ids, r.ids) << c.line;
    EXPECT_EQ(c.tokens, r.tokens) << c.line;
    EXPECT_EQ(c.echoed, r.output) << c.line;
}

INSTANTIATE_TEST_SUITE_P(WordForms, ScanTest, testing::ValuesIn(kScanCases));

// The last word scanned, as the invalid-input message names it.
TEST(ScannerLastWord, KeepsTheDashAndDropsBlanks) {
    struct {
        const char* line;
        const char* word;
    } cases[] = {
        {"-AdpAllInfo   ", "-AdpAllInfo"}, {"-  AdpAllInfo ", "-AdpAllInfo"}, {"-AdpAllInfo -  aALL ", "-aALL"},
        {"-PDInfo [ 252:0 ]  ", "[252:0"}, {"-AdpAllInfo \"a b\" ", "\"a b"}, {"-h  x.log  ", "x.log"},
        {"-AdpDiag 30  ", "30"},
    };
    for (const auto& c : cases) {
        TkLex lex(c.line);
        while (lex.nextToken() != 0) {
        }
        EXPECT_EQ(c.word, lex.lastWord()) << c.line;
    }
}

// A single match of 8192 characters or more ends the run with status 2.
TEST(ScannerLimitsDeathTest, OverlongWordEndsTheRun) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    std::string fits = "-CfgSave -f " + std::string(8190, 'x') + " -a0 ";
    ScanOutcome r = scanLine(fits);
    EXPECT_EQ("52 364 523 532 534", r.ids);

    std::string tooLong = "-CfgSave -f " + std::string(8191, 'x') + " -a0 ";
    EXPECT_EXIT(tokenizer(tooLong.c_str()), testing::ExitedWithCode(2), "^token too large, exceeds YYLMAX\n$");

    std::string firstWord = "-" + std::string(9000, 'A') + " ";
    EXPECT_EXIT(tokenizer(firstWord.c_str()), testing::ExitedWithCode(2), "^token too large, exceeds YYLMAX\n$");

    std::string beyondBuffer = "-CfgSave -f " + std::string(17000, 'x') + " ";
    EXPECT_EXIT(tokenizer(beyondBuffer.c_str()), testing::ExitedWithCode(2),
                "^input buffer overflow, can't enlarge buffer because scanner uses REJECT\n$");
}

// Only a word longer than the 16384-character input buffer overflows it; a
// word that fits, with the blanks after it, is merely too large.
TEST(ScannerLimitsDeathTest, InputBufferBoundary) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const struct {
        std::size_t length;
        const char* trailer;
        const char* message;
    } cases[] = {
        {16383, " ", "^token too large, exceeds YYLMAX\n$"},
        {16384, " ", "^token too large, exceeds YYLMAX\n$"},
        {16384, "     ", "^token too large, exceeds YYLMAX\n$"},
        {16385, " ", "^input buffer overflow, can't enlarge buffer because scanner uses REJECT\n$"},
    };
    for (const auto& c : cases) {
        // A file name, and a first word (its dash counts).
        const std::string words[] = {"-CfgSave -f " + std::string(c.length, 'x'), "-" + std::string(c.length - 1, 'x')};
        for (const std::string& word : words) {
            std::string line = word + c.trailer;
            EXPECT_EXIT(tokenizer(line.c_str()), testing::ExitedWithCode(2), c.message)
                << line.substr(0, 12) << " " << c.length;
        }
    }
}

// A long line of ordinary words is no problem.
TEST(ScannerLimits, LongLinesOfShortWords) {
    std::string line = "-AdpAllInfo";
    for (int i = 0; i < 3000; ++i) {
        line += " -a0";
    }
    ScanOutcome r = scanLine(line + " ");
    EXPECT_EQ(0u, r.output.size());
}

}  // namespace
