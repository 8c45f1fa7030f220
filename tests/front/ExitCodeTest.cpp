// The exit-code rule: the command result and the library error word give
// the code of the "Exit Code" line and, for a recorded firmware status, its
// description.
#include <gtest/gtest.h>

#include <string>

#include "CpController.h"
#include "FrontTestSupport.h"
#include "OstError.h"
#include "TdxErrorMsg.h"
#include "TokenIds.h"
#include "VxExitCode.h"

namespace {

const char* text(int status, bool harbel) {
    const char* t = TdxErrorMsg::getText(static_cast<unsigned int>(status), harbel);
    return t != nullptr ? t : "";
}

struct Case {
    const char* what;
    int rc;
    unsigned int errorWord;
    bool harbel;
    int exitCode;
    std::string description;  // empty: no description line
};

TEST(ExitCode, Rule) {
    const std::string unknown = "\n  Unknown error \n";
    const Case cases[] = {
        {"success", 0, 0, false, 0, ""},
        {"success ignores a recorded word", 0, 0x0201000C, false, 0, ""},
        {"local failure", -1, 0, false, 1, ""},
        {"local failure with a recorded firmware word", -1, 0x0201000C, false, 1, ""},
        {"firmware status without a word", 12, 0, false, 12, ""},
        {"firmware status recorded", 12, 0x0201000C, false, 12, text(12, false)},
        // The word holds the run's last firmware failure, the result its
        // first: the code is the status whose description is printed.
        {"the result, not the word's last status", 3, 0x0201000C, false, 3, text(3, false)},
        {"the same with the statuses the other way", 12, 0x02010003, false, 12, text(12, false)},
        {"Harbel texts", 12, 0x0201000C, true, 12, text(12, true)},
        {"status no row names", 200, 0x020100C8, false, 200, unknown},
        {"word of another category", 12, 0x0202000C, false, 12, ""},
        {"category 1 with code 0", 12, 0x02010000, false, 12, ""},
        {"the adapter count", 3, 0, false, 3, ""},
        {"a large count", 300, 0, false, 300, ""},
        {"another negative result", -2, 0, false, -2, ""},
    };
    for (const Case& c : cases) {
        string description;
        EXPECT_EQ(VxExitCode::map(c.rc, c.errorWord, c.harbel, &description), c.exitCode) << c.what;
        EXPECT_EQ(std::string(description.c_str()), c.description) << c.what;
    }
}

TEST(ExitCode, StatusTablesDiffer) {
    // The lookup takes the table asked for: the general and the Harbel
    // texts of one status are not the same bytes.
    EXPECT_STREQ(VxExitCode::statusText(5, false), "\n The requested operation cannot be terminated.  \n");
    EXPECT_STREQ(VxExitCode::statusText(5, true), "\n  The requested operation cannot be terminated.  \n");
    EXPECT_STREQ(VxExitCode::statusText(72, false), "\n Passphrase is not valid, authentication failed.  \n");
    EXPECT_STREQ(VxExitCode::statusText(72, true), "\n  Security key is not valid, authentication failed.  \n");
    EXPECT_EQ(VxExitCode::statusText(0, false), nullptr);
    EXPECT_EQ(VxExitCode::statusText(-1, false), nullptr);
}

TEST(ExitCode, ProcessStatusNeverWrapsToSuccess) {
    EXPECT_EQ(VxExitCode::toProcessStatus(0), 0);
    EXPECT_EQ(VxExitCode::toProcessStatus(1), 1);
    EXPECT_EQ(VxExitCode::toProcessStatus(255), 255);
    EXPECT_EQ(VxExitCode::toProcessStatus(256), 255);
    EXPECT_EQ(VxExitCode::toProcessStatus(0x100C), 255);
    EXPECT_EQ(VxExitCode::toProcessStatus(-2), 255);
}

// The counts are the exit status itself (scripts take the count from it):
// their code reaches the system as it is and the system keeps its low 8
// bits, so 256 drives exit 0 and 257 exit 1. Every other command keeps the
// rule above, -AdpCount included.
TEST(ExitCode, CountsPassTheirCodeToTheSystem) {
    struct Case {
        unsigned short command;
        int code;
        int status;
    } cases[] = {
        {TOKEN_LDGETNUM, 0, 0},     {TOKEN_LDGETNUM, 1, 1},      {TOKEN_PDGETNUM, 255, 255},
        {TOKEN_PDGETNUM, 256, 0},   {TOKEN_PDGETNUM, 0x101, 1},  {TOKEN_LDGETNUM, 0x140, 0x40},
        {TOKEN_ADPCOUNT, 256, 255}, {TOKEN_LDINFO, 0x100C, 255}, {0, 256, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VxExitCode::toProcessStatus(c.code, c.command), c.status) << c.command << " " << c.code;
    }
}

TEST(ExitCode, ComputeReadsTheWordAndPrintsTheDescription) {
    fronttest::ScreenCapture capture;
    isOEMHarbel = false;
    SET_OSTERROR(0x0201000C);
    EXPECT_EQ(VxExitCode::compute(12), 12);
    EXPECT_EQ(capture.text(), std::string("\nFW error description: ") + text(12, false));
    EXPECT_EQ(GET_OSTERROR(), 0u);  // the word was read once

    fronttest::ScreenCapture quiet;
    SET_OSTERROR(0x0201000C);
    EXPECT_EQ(VxExitCode::compute(0), 0);
    EXPECT_EQ(quiet.text(), "");
    SET_OSTERROR(0);
}

}  // namespace
