// Programming the manufacturing defaults from a settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "AdpSettingsQrvCp.h"
#include "FileIO.h"
#include "ScreenCapture.h"
#include "SettingsFileReader.h"

namespace {

// Everything one run of applyFile leaves behind, copied out so that tests can check it after the
// file and the capture are gone.
struct Outcome {
    int result;
    _CV_MFC_DEFAULTS record;
    std::string screen;
    std::string failedKey;
    AdpSettingsQrvCp::Refusal refusal;
};

// The record as it stands before a file is applied. It is cleared as a whole first because records
// are compared byte by byte, and some fields are nonzero so that a key which wrongly resets them
// is noticed.
_CV_MFC_DEFAULTS firmwareRecord() {
    _CV_MFC_DEFAULTS r;
    std::memset(&r, 0, sizeof r);
    r.backgroundRate = 30;
    r.writeBack = 1;
    r.spinDownTime = 120;
    r.stripeSize = 7;
    return r;
}

// Limits the stripe size to 3 to 11, which is why STRIPESIZE = 12 is refused below. Headless is
// told by bit 18 of adapterOperations2.
_CV_CTRL_INFO ctrlInfo(bool headless = false) {
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    info.stripeSizeOptionsMin = 3;
    info.stripeSizeOptionsMax = 11;
    if (headless) info.adapterOperations2 |= 1u << 18;
    return info;
}

// Writes the content to a temporary file and applies it to a fresh firmware record. Each call
// starts over, so nothing carries from one case to the next.
Outcome apply(const std::string& content, unsigned recordLength = 64, bool headless = false) {
    char path[] = "/tmp/settingsXXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(static_cast<ssize_t>(content.size()), write(fd, content.data(), content.size()));
    close(fd);
    Outcome out;
    out.record = firmwareRecord();
    FileHandle* file = FileIO::getInstance()->fopen(path, "r");
    EXPECT_NE(nullptr, file);
    {
        // The inner scope ends the capture right after applyFile, so the text must be fetched
        // inside it; after the brace the temporary file is closed and printing goes to stdout
        // again.
        ScreenCapture screen;
        out.result = AdpSettingsQrvCp::applyFile(file, &out.record, recordLength, ctrlInfo(headless), &out.refusal);
        out.screen = screen.text();
        out.failedKey = out.refusal.key;
    }
    FileIO::getInstance()->fclose(file);
    unlink(path);
    return out;
}

// Only the named fields differ from what the firmware reported.
void expectOnlyChanged(const _CV_MFC_DEFAULTS& got, const std::function<void(_CV_MFC_DEFAULTS*)>& change) {
    _CV_MFC_DEFAULTS expected = firmwareRecord();
    change(&expected);
    // Compares the whole record, so a stray write to a field that no test names is caught as well.
    EXPECT_EQ(0, std::memcmp(&expected, &got, sizeof got));
}

// Keys match in upper, lower or mixed case. Comments, blank lines and a line without an equals
// sign are passed over without a message.
TEST(AdpSettingsFile, ValidKeysAreProgrammedAndTheRestKept) {
    Outcome o = apply(
        "BACKGROUNDRATE = 30\n# a comment line\nalarmdisable = 1   # trailing comment\n"
        "WriteBack=2\n\n   \nno equals sign here\n");
    EXPECT_EQ(0, o.result);
    EXPECT_EQ("", o.screen);
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) {
        r->backgroundRate = 30;
        r->alarmDisable = 1;
        r->writeBack = 2;
    });
}

TEST(AdpSettingsFile, InvalidValueStopsReading) {
    struct Case {
        const char* file;
        const char* key;
    };
    // Many of these values lie just past a limit or would look valid once cut: 256 in one byte
    // becomes 0 and 300 becomes 44. The address piece 10000000000000000 is 2 to the 64th in
    // hexadecimal, one more than 64 bits can hold.
    const Case cases[] = {
        {"backgroundrate = 101\nALARMDISABLE = 1\n", "BACKGROUNDRATE"},
        {"WRITEBACK = 5abc\n", "WRITEBACK"},
        {"SPINDOWNTIME = 29\n", "SPINDOWNTIME"},
        {"FLUSHTIME = 256\n", "FLUSHTIME"},  // one-byte keys never store a cut value
        {"PHYPOLARITY = 300\n", "PHYPOLARITY"},
        {"CACHEDIO = -1\n", "CACHEDIO"},
        {"SASADDRESS = 11:22:33:44:55:66:77:88:99\n", "SASADDRESS"},  // too many pieces
        {"SASADDRESS = 11:122\n", "SASADDRESS"},
        {"SASADDRESS = 10000000000000000:22\n", "SASADDRESS"},  // a piece that would wrap to 0
        {"SASADDRESS = 0x00000000000000000100\n", "SASADDRESS"},
        {"STRIPESIZE = 12\n", "STRIPESIZE"},
        {"BIOSCONTINUEONERROR = 2\n", "BIOSCONTINUEONERROR"},
        {"ZCRCONFIG = 5\n", "ZCRCONFIG"},
        {"SPINDOWNTIME = 65536\n", "SPINDOWNTIME"},
    };
    for (const Case& c : cases) {
        Outcome o = apply(c.file);
        EXPECT_EQ(3, o.result) << c.file;
        // The key is reported in upper case even when the file has it in lower case, as in the
        // first row.
        EXPECT_EQ(c.key, o.failedKey) << c.file;
        // The change is empty: a refused file must leave the record as it was, and in the first
        // row the valid ALARMDISABLE after the bad line is not applied either.
        expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS*) {});
    }
}

// Unlike a bad value, an unknown key does not stop the read. The blank before the second
// ALARMDISABLE makes it a different key, so its 0 is skipped and the 1 stays. ENABLEPI is refused
// here because the default record length of 64 is too short for it.
TEST(AdpSettingsFile, InvalidKeysAreReportedAndSkipped) {
    Outcome o = apply("FOO = 1\nALARMDISABLE = 1\n ALARMDISABLE = 0\nENABLEPI = 1\n");
    EXPECT_EQ(0, o.result);
    EXPECT_EQ("\nInvalid Key: FOO\n\nInvalid Key:  ALARMDISABLE\n\nInvalid Key: ENABLEPI\n", o.screen);
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) { r->alarmDisable = 1; });
}

TEST(AdpSettingsFile, SpecialValues) {
    Outcome o = apply("SPINDOWNTIME = 0\nSASADDRESS = 11:22:33:44:55:66:77:88\nSUBVENDORID = 0x1234\nOEM = 8\n");
    EXPECT_EQ(0, o.result);
    EXPECT_EQ("OEM = 8\n", o.screen);
    // Only the address is expected to change. SPINDOWNTIME = 0 is accepted but leaves the 120 in
    // place, SUBVENDORID changes nothing, and OEM is merely echoed to the screen.
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) {
        // The address is stored with its last piece first, so 11, written first, ends up in byte
        // 7.
        const unsigned char le[8] = {0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
        std::memcpy(r->sasAddr, le, 8);
    });

    // A short address fills from the top: 0x0A goes to byte 7 and 0xb to byte 6, while the others
    // keep their zeroes. The prefix 0x is optional, as the address above shows. This run is
    // headless.
    o = apply("SPINDOWNTIME = 65535\nSASADDRESS = 0x0A:0xb\nBIOSCONTINUEONERROR = 3\nZCRCONFIG = 17\n", 64, true);
    EXPECT_EQ(0, o.result);
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) {
        r->spinDownTime = 65535;
        r->sasAddr[7] = 0x0A;
        r->sasAddr[6] = 0x0B;
        r->biosContinueOnError = 3;
        r->zcrConfig = 17;
    });
}

TEST(AdpSettingsFile, FlagWordKeysNeedALongRecord) {
    Outcome o = apply("ENABLEPI = 1\nBREAKMIRRORRAIDSUPPORT = 6\nSMARTERENABLED = 1\n", 72);
    EXPECT_EQ(0, o.result);
    EXPECT_EQ("", o.screen);
    // The three keys share one word: bit 5, a field that starts at bit 2, and bit 14, together
    // 0x4028. The 6 arrives as 2, which is the value of its two low bits.
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) { r->flags = (1u << 5) | (2u << 2) | (1u << 14); });
}

TEST(AdpSettingsFile, OverlongLineIsRefusedWholeNeverSplit) {
    // The tail of the long line would read as "ALARMDISABLE = 1" if the line
    // were taken in pieces; its value is cut short, so it stops the read as
    // an invalid value does and nothing is programmed.
    std::string longLine =
        "FLUSHTIME = 4 " + std::string(SettingsFileReader::kMaxLineLength, ' ') + "ALARMDISABLE = 1\n";
    Outcome o = apply(longLine + "WRITEBACK = 0\n");
    EXPECT_EQ(3, o.result);
    EXPECT_EQ("FLUSHTIME", o.failedKey);
    // An empty screen shows that the tail was not taken for a line of its own, neither as a
    // setting nor as an invalid key.
    EXPECT_EQ("", o.screen);
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS*) {});
}

// A too-long line without a key (none before an '=', or no '=' at all) is
// named by its number and its first characters, whatever its length.
TEST(AdpSettingsFile, OverlongLineWithoutAKeyIsNamedByItsNumberAndStart) {
    struct Case {
        const char* what;
        std::string file;
        unsigned line;
        const char* start;
    };
    // The comment and the empty line count towards the line number, giving 3 in the first case.
    // Blanks in front are dropped from the quoted start, and control characters are replaced by
    // question marks so that a file cannot send escape sequences to the terminal.
    const Case cases[] = {
        {"nothing before the '='", "# board\n\n  =" + std::string(300, 'v') + "\nWRITEBACK = 2\n", 3,
         "=vvvvvvvvvvvvvvvvvvv"},
        {"no '=' at all", std::string(10000, 'k') + "\nWRITEBACK = 2\n", 1, "kkkkkkkkkkkkkkkkkkkk"},
        {"control characters", "\x1b[2J" + std::string(300, '\t') + "x\n", 1, "?[2J????????????????"},
    };
    for (const Case& c : cases) {
        Outcome o = apply(c.file);
        EXPECT_EQ(3, o.result) << c.what;
        EXPECT_EQ("", o.refusal.key) << c.what;
        EXPECT_EQ(c.line, o.refusal.line) << c.what;
        EXPECT_EQ(c.start, o.refusal.lineStart) << c.what;
        expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS*) {});
    }
    // Runs apply to its end before the next capture begins, since apply has a capture of its own
    // and two must not be alive at once.
    const AdpSettingsQrvCp::Refusal refusal = apply(cases[1].file).refusal;
    ScreenCapture screen;
    AdpSettingsQrvCp::reportRefusal(refusal);
    EXPECT_EQ(screen.text(),
              "\nFailed to Program the Adapter because line 1 has no key and is longer than 254 characters; it starts: "
              "kkkkkkkkkkkkkkkkkkkk\n");
}

TEST(AdpSettingsFile, LineThatFillsTheBufferExactlyStillCounts) {
    // kMaxLineLength characters before the line end, which does not count.
    const std::string body = "WRITEBACK = 2 #";
    // Pads the comment so that the line has exactly kMaxLineLength characters, the longest that
    // must still be accepted without any trimming.
    const std::string full = body + std::string(SettingsFileReader::kMaxLineLength - body.size(), '-');
    // Neither form of line end may count towards the limit; if the carriage return did, the second
    // round would be one character too long.
    for (const char* end : {"\n", "\r\n"}) {
        Outcome o = apply(full + end + "ALARMDISABLE = 1\n");
        EXPECT_EQ(0, o.result) << end;
        EXPECT_EQ("", o.screen) << end;
        expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS* r) {
            r->writeBack = 2;
            r->alarmDisable = 1;
        });
    }
}

TEST(AdpSettingsFile, LongLinesAreJudgedOnceTheCommentIsCutAndTheBlanksTrimmed) {
    const std::string blanks(400, ' ');
    const std::string comment = "# " + std::string(300, 'c');
    struct Case {
        const char* what;
        std::string file;
        std::string screen;
        bool programmed;
    };
    // The fourth case has no newline at all, so the end of the file must finish a long line just
    // as a newline does.
    const Case cases[] = {
        {"a long comment line", comment + "\nWRITEBACK = 2\n", "", true},
        {"a long comment after a key", "WRITEBACK = 2 " + comment + "\n", "", true},
        {"many blanks after a key", "WRITEBACK = 2" + blanks + "\n", "", true},
        {"many blanks after a key at the file's end", "WRITEBACK = 2" + blanks, "", true},
        {"a long line in CRLF form", "WRITEBACK = 2" + blanks + "\r\n", "", true},
        // A blank before the key keeps it from matching, however many.
        {"many blanks before a key", blanks + "WRITEBACK = 2\n", "\nInvalid Key: " + blanks + "WRITEBACK\n", false},
    };
    for (const Case& c : cases) {
        Outcome o = apply(c.file);
        EXPECT_EQ(0, o.result) << c.what;
        EXPECT_EQ(c.screen, o.screen) << c.what;
        expectOnlyChanged(o.record, [&c](_CV_MFC_DEFAULTS* r) {
            if (c.programmed) r->writeBack = 2;
        });
    }
    // What is left of a line after its comment and its blanks still counts.
    Outcome o = apply("FLUSHTIME = 4" + std::string(300, 'x') + "\nWRITEBACK = 2\n");
    // Here the excess belongs to the value itself and cannot be trimmed, so the line is refused
    // and the WRITEBACK after it is not applied.
    EXPECT_EQ(3, o.result);
    EXPECT_EQ("FLUSHTIME", o.failedKey);
    expectOnlyChanged(o.record, [](_CV_MFC_DEFAULTS*) {});
}

// In this style blanks around the key are removed, where the style used for programming treats
// them as part of it. Equals signs in front are skipped, and the value ends at the next one.
TEST(SettingsFileReaderStyles, CompareStyleTrimsKeyAndValue) {
    struct Case {
        const char* line;
        SettingsFileReader::Result result;
        const char* key;
        const char* value;
    };
    // A line that lacks its key or its value is skipped rather than reported. As each file holds
    // one line, the reader then finds the end and leaves both strings empty.
    const Case cases[] = {
        {"  stripesize = 64  \n", SettingsFileReader::kLine, "stripesize", "64"},
        {"==WRITEBACK=1\n", SettingsFileReader::kLine, "WRITEBACK", "1"},
        {"\tKEY\t=\tVALUE\t=\tREST\n", SettingsFileReader::kLine, "KEY", "VALUE"},
        {"WRITEBACK = 1 # factory value\n", SettingsFileReader::kLine, "WRITEBACK", "1"},
        {"= 1\n", SettingsFileReader::kEnd, "", ""},
        {"WRITEBACK =\n", SettingsFileReader::kEnd, "", ""},
        {"# only a comment\n", SettingsFileReader::kEnd, "", ""},
    };
    for (const Case& c : cases) {
        char path[] = "/tmp/settingsXXXXXX";
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(static_cast<ssize_t>(std::strlen(c.line)), write(fd, c.line, std::strlen(c.line)));
        close(fd);
        FileHandle* file = SettingsFileReader::open(path);
        ASSERT_NE(nullptr, file);
        SettingsFileReader reader(file, SettingsFileReader::kCompareStyle);
        std::string key;
        std::string value;
        EXPECT_EQ(c.result, reader.next(&key, &value)) << c.line;
        EXPECT_EQ(c.key, key) << c.line;
        EXPECT_EQ(c.value, value) << c.line;
        // The test opened the handle and closes it here, while the reader still exists, so the
        // reader must not be used past this point.
        FileIO::getInstance()->fclose(file);
        unlink(path);
    }
}

TEST(SettingsFileReaderOpen, OnlyRegularFilesUpToTheLimitAreRead) {
    char dir[] = "/tmp/settingsdirXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string base = dir;
    const std::string fifo = base + "/fifo";
    // Opening a FIFO for reading normally waits for a writer. There is none here, so an open that
    // did not guard against this would hang the test.
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string big = base + "/big";
    const std::string limit = base + "/limit";
    {
        std::ofstream(big) << std::string(SettingsFileReader::kMaxFileSize + 1, '#');
        // The newline and the setting take 15 characters, so the file is exactly kMaxFileSize
        // long, the largest that must still open; the one above is a single byte over.
        std::ofstream(limit) << std::string(SettingsFileReader::kMaxFileSize - 15, '#') << "\nWRITEBACK = 1\n";
    }
    const std::string link = base + "/link";
    // The link leads to a file that opens under its own name, so only the link itself can be the
    // reason for refusing it.
    ASSERT_EQ(0, symlink(limit.c_str(), link.c_str()));
    struct Case {
        std::string name;
        bool opens;
    };
    const Case cases[] = {
        {base, false},           {fifo, false}, {"/dev/null", false}, {"/dev/zero", false}, {big, false},
        {base + "/none", false}, {limit, true}, {link, false},  // a link at the name is never followed
    };
    for (const Case& c : cases) {
        FileHandle* file = SettingsFileReader::open(c.name.c_str());
        EXPECT_EQ(c.opens, file != nullptr) << c.name;
        if (file == nullptr) continue;
        SettingsFileReader reader(file);
        std::string key;
        std::string value;
        EXPECT_EQ(SettingsFileReader::kLine, reader.next(&key, &value)) << c.name;
        EXPECT_EQ("WRITEBACK", key);
        // The huge comment line yields nothing and the setting is the only line, so the second
        // call must reach the end.
        EXPECT_EQ(SettingsFileReader::kEnd, reader.next(&key, &value)) << c.name;
        FileIO::getInstance()->fclose(file);
    }
    // The entries have to go first, because rmdir removes only an empty directory.
    for (const std::string& f : {fifo, big, limit, link}) unlink(f.c_str());
    rmdir(dir);
}

}  // namespace
