// Global options: the manager applies them and marks them (and their
// values) processed, so that the command's parser never sees them.
#include <gtest/gtest.h>

#include "FrontTestSupport.h"
#include "VerbixManager.h"

namespace {

using namespace fronttest;

// Each row gives what follows -page on the line, the page length expected afterwards and the
// result of handleTokens. Without a number the option sets 24 lines, and 0 is a valid length of
// its own.
TEST(GlobalOptions, PageLengthAndItsDefault) {
    VxPrint* printer = VxPrint::getInstance();
    struct Case {
        bool withNumber;
        int number;
        unsigned lines;
        int result;
    };
    // A length beyond the byte is refused (the length stays as it was), never
    // cut to its low 8 bits.
    const Case cases[] = {
        {false, 0, 24, 0}, {true, 30, 30, 0}, {true, 300, 7, -1}, {true, 255, 255, 0}, {true, 0, 0, 0}};
    for (const Case& c : cases) {
        Tokens tokens{word(6, "AdpCount"), word(524, "page")};
        if (c.withNumber) tokens.get()->add(new Token(534, new TokenValueInt(c.number)));
        // A refused length must leave this 7 in place: 300 returns -1 and the count is still 7,
        // where its low 8 bits would have given 44.
        printer->setPageBreakLineCount(7);
        EXPECT_EQ(VerbixManager::getInstance()->handleTokens(tokens.get()), c.result) << c.number;
        EXPECT_EQ(printer->getPageBreakLineCount(), c.lines) << c.number;
        // The command word stays unprocessed for the command's parser, while a refused number is
        // marked just like an accepted one.
        EXPECT_FALSE(tokens.at(0)->isProcessed());
        EXPECT_TRUE(tokens.at(1)->isProcessed());
        if (c.withNumber) {
            EXPECT_TRUE(tokens.at(2)->isProcessed());
        }
    }
    // The printer is shared by the whole process, so the last case's length must not carry over
    // into other tests.
    printer->setPageBreakLineCount(0);
}

TEST(GlobalOptions, FileNamesAndDebugLevel) {
    VxPrint* printer = VxPrint::getInstance();
    // These settings outlive the test, so they are read before the options change them and put
    // back at the end.
    const string savedPrintFile = printer->getFileName();
    const string savedAppLog = VXAPPLOG_GET_LOGGER().getLogFileName();
    const unsigned char savedLevel = VXLOG_GET_LOGGER().getLogLevel();

    Tokens tokens{word(5, "AdpAllInfo"),   word(533, "aALL"),        word(528, "AppLogFile"),
                  word(523, "screen.txt"), word(526, "SetDbgLevel"), num(2),
                  word(527, "LogFile"),    word(523, "app.log"),     word(531, "Append")};
    VerbixManager::getInstance()->handleTokens(tokens.get());
    // The name after AppLogFile becomes the printer's file, and the one after LogFile the
    // application log's file.
    EXPECT_STREQ(printer->getFileName().c_str(), "screen.txt");
    EXPECT_STREQ(VXAPPLOG_GET_LOGGER().getLogFileName().c_str(), "app.log");
    EXPECT_EQ(VXLOG_GET_LOGGER().getLogLevel(), 2);
    // Positions 2 to 7 are three options, each followed by its value: 2 and 3, 4 and 5, 6 and 7.
    for (unsigned i = 2; i < 8; ++i) {
        EXPECT_TRUE(tokens.at(i)->isProcessed()) << i;
    }
    // Neither the command nor its adapter selection nor -Append is touched.
    EXPECT_FALSE(tokens.at(0)->isProcessed());
    EXPECT_FALSE(tokens.at(1)->isProcessed());
    EXPECT_FALSE(tokens.at(8)->isProcessed());

    printer->setFileName(savedPrintFile);
    VXAPPLOG_SET_FILE_NAME(savedAppLog);
    VXLOG_SET_LEVEL(savedLevel);
}

TEST(GlobalOptions, SilentAndNoLogSwitchTheOutputs) {
    VxPrint* printer = VxPrint::getInstance();
    const unsigned char saved = printer->getDisplayValue();
    // Both bits start set, so each block can show that its option clears one and leaves the other.
    printer->setDisplayValue(VxPrint::kScreen | VxPrint::kFile);
    {
        Tokens tokens{word(6, "AdpCount"), word(525, "Silent")};
        VerbixManager::getInstance()->handleTokens(tokens.get());
        EXPECT_EQ(printer->getDisplayValue() & VxPrint::kScreen, 0);
        EXPECT_NE(printer->getDisplayValue() & VxPrint::kFile, 0);
    }
    printer->setDisplayValue(VxPrint::kScreen | VxPrint::kFile);
    {
        Tokens tokens{word(6, "AdpCount"), word(529, "NoLog")};
        VerbixManager::getInstance()->handleTokens(tokens.get());
        EXPECT_NE(printer->getDisplayValue() & VxPrint::kScreen, 0);
        EXPECT_EQ(printer->getDisplayValue() & VxPrint::kFile, 0);
    }
    printer->setDisplayValue(saved);
    // The log options go back to normal, whatever they were before; only the display value was
    // saved.
    VXAPPLOG_SET_OPTION(LOG_OPTION_NORMAL);
    VXLOG_SET_OPTION(LOG_OPTION_NORMAL);
}

}  // namespace
