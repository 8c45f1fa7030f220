/*
 * Tests the message tables, the print object and printing to a file handle. A message id is looked
 * up in the registered tables, formatted with its arguments, and sent to the screen, the print
 * file or both; paging applies to the screen alone. Most tests use the print fixture, so the
 * process-wide print object is redirected while they run. The rows registered at the top stay in
 * place for the whole run, and several tests rely on them.
 */
#include "PrintFixture.h"

#include "FileHandleLibStdC.h"
#include "FileIO.h"
#include "VxMessage.h"
#include "VxMessageTable.h"
#include "VxUtil.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rows a module of this test registers the usual way.
_Message const kTestRows[] = {
    {0x7F001, "first %d\n"},
    {0x7F002, "percent %s\n"},
    {0x7F001, "shadowed\n"},
};
// Registration happens in the constructor, before main runs. The count comes from the array, so a
// row added above is picked up by itself.
VxMessageTable gTestRows(kTestRows, sizeof kTestRows / sizeof kTestRows[0]);

// Must match the prompt of the print object to the character, line feed included, as it is
// compared within whole screens.
char const kPrompt[] = "Press <ENTER> to continue....\n";

struct CommonRow {
    unsigned int id;
    char const* text;
};

// Names a failing row by its id in hexadecimal, the way ids are written in the tables.
void PrintTo(CommonRow const& c, std::ostream* os) { *os << "0x" << std::hex << c.id; }

class CommonRowTest : public ::testing::TestWithParam<CommonRow> {};

// The text is compared before formatting, so placeholders such as %s are still in it.
TEST_P(CommonRowTest, CatalogueHoldsText) {
    VxMessage m(GetParam().id);
    EXPECT_EQ(m.getMessageId(), GetParam().id);
    EXPECT_STREQ(m.getMessageString()->c_str(), GetParam().text);
}

// The row 0x7F001 occurs twice in this test's table, and the first one counts. The last two ids
// are expected to give an empty string, so a caller always gets text it can read.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommonRowTest,
    ::testing::Values(CommonRow{0x1, "%s"}, CommonRow{0x2, "\n"}, CommonRow{0xA, "================\n"},
                      CommonRow{0xB,
                                "=============================================================================="
                                "\n"},
                      CommonRow{0x16, "\n\r    Press <ESC> key to quit...\n\r"}, CommonRow{0x33, "%-15s"},
                      CommonRow{0x7F001, "first %d\n"}, CommonRow{0x5, ""}, CommonRow{0xFFFFFFFF, ""}));

TEST(MessageTableTest, FirstRegisteredRowWinsAndTablesLeaveOnDestruction) {
    static _Message const later[] = {{0x7F001, "later\n"}, {0x7F00F, "own row\n"}};
    {
        // The table lives only inside this block. While it does, its new id is found, but its row
        // for 0x7F001 stays behind the one registered earlier.
        VxMessageTable table(later, 2);
        EXPECT_STREQ(VxMessageTable::find(0x7F001), "first %d\n");
        EXPECT_STREQ(VxMessageTable::find(0x7F00F), "own row\n");
    }
    // A lookup in the tables gives null for an unknown id, unlike the message object, which gives
    // an empty string.
    EXPECT_EQ(VxMessageTable::find(0x7F00F), nullptr);
    EXPECT_STREQ(VxMessageTable::find(0x7F001), "first %d\n");
}

using PrintTest = PrintFixture;

TEST_F(PrintTest, MessageGoesToScreenAndPrintFile) {
    PRINT_MESSAGE(0x7F001, 42);
    // This message ends in a space and has no line feed, so the next one would continue on the
    // same line.
    PRINT_MESSAGE(0x3, 7);
    EXPECT_EQ(screen(), "first 42\n7 ");
    EXPECT_EQ(printFile(), "first 42\n7 ");
}

// The print file stays open for the run: every copy is in the file as soon
// as it is printed, a new name takes the copies from then on, and a closed
// file is opened again (created anew when it went away) by the next copy.
TEST_F(PrintTest, PrintFileHoldsEachCopyAtOnceAndFollowsItsName) {
    // Message 0x1 is just "%s", which lets a test print any text through the message path.
    PRINT_MESSAGE(0x1, "one\n");
    EXPECT_EQ(printFile(), "one\n");
    PRINT_MESSAGE(0x1, "two\n");
    EXPECT_EQ(printFile(), "one\ntwo\n");

    std::string other = dir_.file("other.log");
    VxPrint::getInstance()->setFileName(string(other.c_str()));
    PRINT_MESSAGE(0x1, "three\n");
    EXPECT_EQ(printFile(), "one\ntwo\n");
    EXPECT_EQ(TempDir::read(other), "three\n");

    // On a POSIX system an open file outlives its name, and later copies would go into the removed
    // file. Closing it first makes the next copy create the file again.
    VxPrint::getInstance()->closeFile();
    ASSERT_EQ(::unlink(other.c_str()), 0);
    PRINT_MESSAGE(0x1, "four\n");
    EXPECT_EQ(TempDir::read(other), "four\n");
    EXPECT_EQ(screen(), "one\ntwo\nthree\nfour\n");
}

// A line made of several messages holds what printing them one by one
// prints; an id without text adds nothing.
TEST_F(PrintTest, AppendedMessagesHoldWhatPrintingThemPrints) {
    std::string text;
    APPEND_MESSAGE(text, 0x7F001, 42);
    // No row has this id. It stands in the middle so that text lost before or after it would show.
    APPEND_MESSAGE(text, 0x7FFFF, 1);
    APPEND_MESSAGE(text, 0x3, 7);
    APPEND_MESSAGE(text, 0x1, "end\n");
    PRINT_MESSAGE(0x7F001, 42);
    PRINT_MESSAGE(0x7FFFF, 1);
    PRINT_MESSAGE(0x3, 7);
    PRINT_MESSAGE(0x1, "end\n");
    EXPECT_EQ(text, "first 42\n7 end\n");
    EXPECT_EQ(screen(), text);
}

TEST_F(PrintTest, UnknownIdPrintsNothingAndCountsNoLine) {
    // With a page of one line, a single counted line would bring up the prompt, and the screen
    // would not be empty.
    VxPrint::getInstance()->setPageBreakLineCount(1);
    PRINT_MESSAGE(0x7FFFF, 1);
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(TempDir::exists(printFile_));
    EXPECT_EQ(VxPrint::getInstance()->getCurLine(), 0);
}

TEST_F(PrintTest, LongMessagesAreNotCut) {
    // The text goes through the %s message, so both formatting and output have to cope with 5000
    // characters.
    std::string big(5000, 'x');
    PRINT_MESSAGE(0x1, big.c_str());
    EXPECT_EQ(screen(), big);
    EXPECT_EQ(printFile(), big);
}

TEST_F(PrintTest, ScreenAndFileBits) {
    // Each switch changes its own bit: first only the file is off, then the file is on again and
    // the screen off, which leaves the file bit alone in the display value.
    DISABLE_FILE_OUTPUT();
    PRINT_MESSAGE(0x1, "screen only\n");
    EXPECT_FALSE(TempDir::exists(printFile_));
    ENABLE_FILE_OUTPUT();
    DISABLE_SCREEN_OUTPUT();
    PRINT_MESSAGE(0x1, "file only\n");
    EXPECT_EQ(screen(), "screen only\n");
    EXPECT_EQ(printFile(), "file only\n");
    EXPECT_EQ(VxPrint::getInstance()->getDisplayValue(), VxPrint::kFile);
}

TEST_F(PrintTest, UnwritablePrintFileStillShowsText) {
    // The directory does not exist, so the print file cannot be created; the screen output must
    // not depend on it.
    VxPrint::getInstance()->setFileName(string((dir_.path() + "/missing/dir/Tolvant.log").c_str()));
    PRINT_MESSAGE(0x1, "shown\n");
    EXPECT_EQ(screen(), "shown\n");
}

// A series of print calls with the screen they must produce and the line counter they must leave
// behind.
struct PageCase {
    char const* name;
    unsigned char pageLength;
    std::vector<std::string> prints;
    std::string expectedScreen;
    unsigned short lineAfter;
};

void PrintTo(PageCase const& c, std::ostream* os) { *os << c.name; }

class PagingTest : public PrintFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PagingTest, PromptsAfterEveryPageAcrossCalls) {
    PageCase const& c = GetParam();
    // Six answers are more than any case needs, so no prompt runs into the end of the input.
    setInput("\n\n\n\n\n\n");
    VxPrint::getInstance()->setPageBreakLineCount(c.pageLength);
    std::string all;
    for (std::string const& text : c.prints) {
        VX_PRINT(string(text.c_str()));
        all += text;
    }
    EXPECT_EQ(screen(), c.expectedScreen);
    EXPECT_EQ(VxPrint::getInstance()->getCurLine(), c.lineAfter);
    EXPECT_EQ(printFile(), all);  // the prompt never reaches the print file
}

// In the first case a and b count to 2 in one call, c in the next call makes 3, so the prompt
// appears and the counter returns to 0, then d leaves 1. A prompt follows the last line too when
// it fills the page. Text without a line feed is not counted, as with r, and a page length of 0
// leaves the counter at 0 even after three lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, PagingTest,
    ::testing::Values(
        PageCase{"LineCountCarriesOver", 3, {"a\nb\n", "c\nd\n"}, std::string("a\nb\nc\n") + kPrompt + "d\n", 1},
        PageCase{"NoLineFeedNoPrompt", 1, {std::string(3000, 'z')}, std::string(3000, 'z'), 0},
        PageCase{"EveryLine", 1, {"x\ny\n"}, std::string("x\n") + kPrompt + "y\n" + kPrompt, 0},
        PageCase{"TrailingPiece", 2, {"p\nq\nr"}, std::string("p\nq\n") + kPrompt + "r", 0},
        PageCase{"NoPaging", 0, {"1\n2\n3\n"}, "1\n2\n3\n", 0}),
    [](::testing::TestParamInfo<PageCase> const& info) { return std::string(info.param.name); });

// Each line fills a page and brings one prompt, which takes a single character: "a" for the first
// and "b" for the second, without looking for a line feed.
TEST_F(PrintTest, PagePromptReadsOneCharacter) {
    setInput("ab");
    VxPrint::getInstance()->setPageBreakLineCount(1);
    VX_PRINT(string("one\n"));
    EXPECT_EQ(inputPosition(), 1);
    VX_PRINT(string("two\n"));
    EXPECT_EQ(inputPosition(), 2);
}

// Two lines make two prompts, and with nothing to read each of them is passed at once.
TEST_F(PrintTest, PagePromptAtEndOfInputDoesNotWait) {
    setInput("");
    VxPrint::getInstance()->setPageBreakLineCount(1);
    VX_PRINT(string("l1\nl2\n"));
    EXPECT_EQ(screen(), std::string("l1\n") + kPrompt + "l2\n" + kPrompt);
}

// Lines that do not reach the screen are not counted, so no prompt appears and the counter stays
// at 0.
TEST_F(PrintTest, ScreenOffDoesNotPage) {
    VxPrint::getInstance()->setPageBreakLineCount(1);
    DISABLE_SCREEN_OUTPUT();
    VX_PRINT(string("a\nb\n"));
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(VxPrint::getInstance()->getCurLine(), 0);
}

TEST_F(PrintTest, FilePrintWritesPercentAsData) {
    std::string path = dir_.file("events.txt");
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopen(path.c_str(), "w");
    ASSERT_NE(fh, nullptr);
    // The argument itself contains placeholders. It must be formatted only once: a second pass
    // would take "%d" and "%s" for requests for arguments that do not exist.
    EXPECT_EQ(FPRINT_MESSAGE(fh, 0x7F002, "100%d %s"), 0);
    // An id without text writes nothing, and that counts as success, not as an error.
    EXPECT_EQ(FPRINT_MESSAGE(fh, 0x7FFFF, 1), 0);
    io->fclose(fh);
    EXPECT_EQ(TempDir::read(path), "percent 100%d %s\n");
    EXPECT_EQ(screen(), "");
    EXPECT_FALSE(TempDir::exists(printFile_));
}

TEST_F(PrintTest, FilePrintReportsWriteError) {
    FileIO* io = FileIO::getInstance();
    // On Linux, writes to this device fail as if the disk were full.
    FileHandle* fh = io->fopen("/dev/full", "w");
    if (fh == nullptr) {
        GTEST_SKIP() << "/dev/full is not available";
    }
    // Without a buffer the failure shows in the print call itself and not only when the file is
    // closed. The cast relies on the file layer handing out handles of this class.
    std::setvbuf(static_cast<FileHandleLibStdC*>(fh)->getFp(), nullptr, _IONBF, 0);
    std::string big(8192, 'y');
    EXPECT_EQ(FPRINT_MESSAGE(fh, 0x1, big.c_str()), -1);
    io->fclose(fh);
    // A missing handle is reported in the same way as a failed write.
    EXPECT_EQ(FPRINT_MESSAGE(nullptr, 0x1, "x"), -1);
}

TEST_F(PrintTest, SolarisPrintFileRefusesSymlinks) {
    std::string target = dir_.file("target");
    TempDir::write(target, "keep");
    ASSERT_EQ(::symlink(target.c_str(), printFile_.c_str()), 0);
    VxPrint::getInstance()->setPrivateFile(true);
    PRINT_MESSAGE(0x1, "secret\n");
    // Only the copy to the file is refused; the text is still shown.
    EXPECT_EQ(screen(), "secret\n");
    EXPECT_EQ(TempDir::read(target), "keep");

    ::unlink(printFile_.c_str());
    // The earlier refusal does not last: with the link gone, this copy tries again and creates a
    // regular file with access for its owner alone.
    PRINT_MESSAGE(0x1, "fresh\n");
    struct stat st;
    ASSERT_EQ(::lstat(printFile_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(printFile(), "fresh\n");
}

TEST_F(PrintTest, ChosenPrintFileIsOpenedNormally) {
    VxPrint* p = VxPrint::getInstance();
    // The order matters: choosing a name turns the private setting off, so a caller who wants both
    // has to set the name first.
    p->setPrivateFile(true);
    p->setFileName(string(dir_.file("mine.log").c_str()));
    EXPECT_FALSE(p->getPrivateFile());
}

// Looks at the print object without the fixture, so it depends on the fixture having restored the
// name and the private flag.
TEST(PrintDefaultsTest, BuildDefaults) {
    VxPrint* p = VxPrint::getInstance();
    EXPECT_STREQ(p->getFileName().c_str(), VxPrint::defaultFileName());
#if defined(BREVANT_SOLARIS)
    EXPECT_STREQ(VxPrint::defaultFileName(), "/tmp/Tolvant.log");
    EXPECT_TRUE(p->getPrivateFile());
#else
    EXPECT_STREQ(VxPrint::defaultFileName(), "Tolvant.log");
    EXPECT_FALSE(p->getPrivateFile());
#endif
}

TEST_F(PrintTest, ResetGivesThePrintObjectAsBuilt) {
    VxPrint* p = VxPrint::getInstance();
    // Every setting checked below is first moved away from its default, so a reset that skipped
    // one would be noticed. Nothing is printed after the reset, since the copy would go to the
    // default print file and not to the temporary directory.
    p->setDisplayValue(VxPrint::kFile);
    p->setPageBreakLineCount(12);
    p->setCurLine(5);
    p->setFileName(string(dir_.file("mine.log").c_str()));
    p->reset();
    EXPECT_EQ(p->getDisplayValue(), VxPrint::kScreen | VxPrint::kFile);
    EXPECT_EQ(p->getPageBreakLineCount(), 0u);
    EXPECT_EQ(p->getCurLine(), 0u);
    EXPECT_STREQ(p->getFileName().c_str(), VxPrint::defaultFileName());
#if defined(BREVANT_SOLARIS)
    EXPECT_TRUE(p->getPrivateFile());
#else
    EXPECT_FALSE(p->getPrivateFile());
#endif
}

}  // namespace
