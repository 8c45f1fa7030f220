/*
 * Checks the stored error word, the lookup of texts by code in three tables, and the printing of
 * error texts to the screen and the print file. The table cases share one parameterised test that
 * picks the lookup by table, and a code without a text must give an empty string. The printing
 * tests use codes from the same error table, one of them with an empty text.
 */
#include "PrintFixture.h"

#include "OstError.h"
#include "VerbixDebugStrings.h"
#include "VerbixErrorStrings.h"
#include "VxAppLogDebugStrings.h"
#include "VxFormat.h"
#include "VxUtil.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(OstErrorTest, ReadingClearsTheWord) {
    SET_OSTERROR(0x0201001A);
    unsigned int word = GET_OSTERROR();
    EXPECT_EQ(word, 0x0201001Au);
    EXPECT_EQ(OstError::category(word), 1u);
    EXPECT_EQ(OstError::code(word), 0x1Au);
    EXPECT_EQ(GET_OSTERROR(), 0u);
    SET_OSTERROR(OstError::kFirmwareErrorBase | 0x0C);
    // Setting 0 replaces the pending firmware word, so the next read finds nothing.
    SET_OSTERROR(0);
    EXPECT_EQ(GET_OSTERROR(), 0u);
}

enum Table { kError, kAppLog, kDebug };

struct TextCase {
    Table table;
    unsigned short code;
    char const* text;
};

// GoogleTest finds this overload by the parameter's type and uses it to describe a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(TextCase const& c, std::ostream* os) { *os << "table " << c.table << " code 0x" << std::hex << c.code; }

class TextTableTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTableTest, LooksUpByModuleAndIndex) {
    TextCase const& c = GetParam();
    string const* text = nullptr;
    switch (c.table) {
        case kError:
            // The lookup takes a signed code, so the 0xFFFF case arrives as -1 and must still give
            // the empty text.
            text = &VerbixErrorStrings::getErrorString(static_cast<short>(c.code));
            break;
        case kAppLog:
            text = &GET_APPLOG_DEBUG_STRING(c.code);
            break;
        case kDebug:
            text = &GET_DEBUG_STRING(c.code);
            break;
    }
    EXPECT_STREQ(text->c_str(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableTest,
    ::testing::Values(TextCase{kError, 0x0001, "Fatal error - Verbix invoked with wrong parameters"},
                      TextCase{kError, 0x0101, "Error - Invalid option %s specified"}, TextCase{kError, 0x0000, ""},
                      TextCase{kError, 0x0201, ""}, TextCase{kError, 0x0820, ""}, TextCase{kError, 0x0120, ""},
                      TextCase{kError, 0xFFFF, ""}, TextCase{kAppLog, 0x0300, "AdpAllInfo option execution started"},
                      TextCase{kAppLog, 0x0307, "LdAdd option execution completed successfully"},
                      TextCase{kAppLog, 0x0308, ""}, TextCase{kAppLog, 0x0001, ""},
                      TextCase{kDebug, 0x0100, "tokenize() method called on Tokenizer "},
                      TextCase{kDebug, 0x0005, "Get Instance of CpCtMgmt successfull"},
                      TextCase{kDebug, 0x0302, "Event Opcode: 0x%.8x, seqNum: %d, retCode: %d, Event Count: %d"},
                      TextCase{kDebug, 0x0400, ""}, TextCase{kDebug, 0x0901, ""}));

TEST(TextTableTest, DebugTextFormatsOpcodeAndStatus) {
    EXPECT_EQ(vxFormat(GET_DEBUG_STRING(0x0301).c_str(), 0xC0020100u, 0x3Au),
              "TDX opcode 0xc0020100 returned with error code 0x0000003a");
}

using PrintErrorTest = PrintFixture;

TEST_F(PrintErrorTest, PrintsTextWithoutLineBreak) {
    SET_PRINT_ERROR(1);
    // Read before the next call, which records its own number.
    EXPECT_EQ(VxError::getErrorNumber(), 1);
    SET_PRINT_ERROR(0x101, "-Foo");
    EXPECT_EQ(screen(), "Fatal error - Verbix invoked with wrong parametersError - Invalid option -Foo specified");
    EXPECT_EQ(printFile(), screen());
}

TEST_F(PrintErrorTest, EmptyTextRecordsNumberButPrintsNothing) {
    SET_PRINT_ERROR(0x0201);
    EXPECT_EQ(VxError::getErrorNumber(), 0x0201);
    EXPECT_EQ(screen(), "");
}

}  // namespace
