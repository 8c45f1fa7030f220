// Firmware status texts of both tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "TdxErrorMsg.h"

namespace {

// One expected text. The same status can have different words in the two tables, so harbel is part
// of the key.
struct TextCase {
    unsigned status;
    bool harbel;
    const char* text;  // nullptr: no row
};

// The texts are compared character by character, with their line breaks and runs of spaces; even
// the blank ones differ in the number of spaces. The \x92 is a single byte: the escape ends at the
// "s" because that is no hex digit, but a letter from a to f after it would be taken into the
// number. The last rows are statuses without a text, which must give a null pointer and not an
// empty string.
const TextCase kTexts[] = {
    {5, false, "\n The requested operation cannot be terminated.  \n"},
    {5, true, "\n  The requested operation cannot be terminated.  \n"},
    {12, false, "\n The requested command cannot be completed, as the specified device does not exist.  \n"},
    {13, true, "\n  The specified physical drive doesn't have enough capacity to complete the requested command.  \n"},
    {26, true,
     "\n  Requested command cannot be completed as maximum supported virtual drives are already configured.  \n"},
    {10, true,
     "\n  Unable to add a physical drive to the drive group, as a physical drive exists in the specified position in "
     "the drive group.  \n"},
    {72, false, "\n Passphrase is not valid, authentication failed.  \n"},
    {72, true, "\n  Security key is not valid, authentication failed.  \n"},
    {67, true, "\n  The requested command cannot be completed as the controller already has a security key.  \n"},
    {78, false, "\n The physical disk\x92s security properties are not valid for the requested operation.  \n"},
    {78, true, "\n  The physical drive\x92s security properties are not valid for the requested operation.  \n"},
    {41, false, "\n   \n"},
    {41, true, "\n    \n"},
    {52, false, "\n  \n"},
    {52, true, "\n    \n"},
    {83, false, "\n    \n"},
    {83, true, "\n   \n"},
    {45, true,
     "\n  The requested operation could not be completed as device is busy or unexpected error occurred.   \n"},
    {85, true, "\n  The requested power state update operation is in progress.   \n"},
    {88, true, "\n  There are no physical drive(s) available to execute a patrol read operation.  \n"},
    {89, false, "\n To complete the requested operation, please reboot the system.  \n"},
    {255, false, "\n Invalid error status.  \n"},
    {255, true, "\n  Invalid error status.  \n"},
    {96, false, "\n  IO metrics are not being collected. \n "},
    {96, true, "\n  IO metrics are not being collected. \n "},
    {104, true, "\n Flash image is not supported \n"},
    {0, false, nullptr},
    {90, false, nullptr},
    {94, false, nullptr},
    {94, true, nullptr},
    {105, true, nullptr},
    {0x800A, false, nullptr},
};

TEST(StatusTexts, LookupInBothTables) {
    for (const TextCase& c : kTexts) {
        const char* got = TdxErrorMsg::getText(c.status, c.harbel);
        SCOPED_TRACE(::testing::Message() << "status " << c.status << (c.harbel ? " harbel" : " general"));
        if (!c.text) {
            EXPECT_EQ(got, nullptr);
        } else {
            // Stops the test at a missing text, which is a different failure from a wrong one.
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got, c.text);
        }
    }
}

TEST(StatusTexts, BothTablesNameTheSameStatusesInTheSameOrder) {
    std::set<unsigned> seen;
    // One index walks both tables, so row i must stand for the same status in each.
    for (std::size_t i = 0; i < TdxErrorMsg::kRows; ++i) {
        unsigned s = TdxGenErrorMsg[i].tdxStat;
        EXPECT_EQ(s, static_cast<unsigned>(TdxHarbelErrorMsg[i].tdxStat)) << i;
        // insert() reports false for a status that is already in the set, which reveals a
        // duplicate.
        EXPECT_TRUE(seen.insert(s).second) << "status " << s << " twice";
        // Rows 0 to 87 hold statuses 1 to 88, row 88 holds 255 and row 89 holds 89. From row 90 on
        // the status is i + 5, so row 90 is 95 and row 91 is 96. That leaves 90 to 94 without a
        // row.
        unsigned want = i < 88 ? i + 1 : i == 88 ? 255 : i == 89 ? 89 : i + 5;
        EXPECT_EQ(s, want) << "row " << i;
        EXPECT_NE(TdxGenErrorMsg[i].message, nullptr);
        // The second table says "drive group" where this older wording must not appear.
        EXPECT_EQ(std::strstr(TdxHarbelErrorMsg[i].message, "disk group"), nullptr) << s;
        // Searched without its first letter, so that it matches with a capital or a small p.
        EXPECT_EQ(std::strstr(TdxHarbelErrorMsg[i].message, "assphrase"), nullptr) << s;
    }
}

}  // namespace
