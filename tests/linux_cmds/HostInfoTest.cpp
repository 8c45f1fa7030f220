// The host description lines of the Linux build, read from fixture files
// that stand for sysfs and /proc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "HostFiles.h"
#include "LinuxHostInfo.h"
#include "ScreenCapture.h"

namespace {

// Gives each test an empty directory as the host's root. A test writes only the files it needs;
// whatever it leaves out counts as a missing source.
class HostInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/hostinfoXXXXXX";
        root_ = mkdtemp(pattern);
        LinuxHostInfo::setRootForTest(root_);
    }
    void TearDown() override {
        // The root is set through a static call and would outlive the fixture, so it is reset
        // before the directory it names is removed.
        LinuxHostInfo::setRootForTest("");
        std::string cmd = "rm -rf '" + root_ + "'";
        ASSERT_EQ(0, std::system(cmd.c_str()));
    }
    // Creates each parent directory in turn, then the file. The loop starts at 1 to skip the
    // leading slash, and mkdir's result is ignored because the upper directories already exist.
    void write(const std::string& path, const std::string& content) {
        std::string full = root_ + path;
        for (std::size_t i = 1; i < full.size(); ++i) {
            if (full[i] == '/') mkdir(full.substr(0, i).c_str(), 0755);
        }
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the code under test reads it.
        std::ofstream(full) << content;
    }
    std::string root_;
};

TEST_F(HostInfoTest, DriverLinesShowTheSysfsVersionWithoutItsNewline) {
    write("/sys/bus/pci/drivers/corvane_sas/version", "07.214.03.00-rc1\n");
    ScreenCapture screen;
    LinuxHostInfo::printDriverInfo();
    // The printed line ends with the version and no newline, while the summary below adds a
    // newline of its own.
    EXPECT_EQ("Driver Name:        corvane_sas\nDriver Version:     07.214.03.00-rc1", screen.text());

    char summary[100];
    LinuxHostInfo::getSummaryDriverVersion(summary, sizeof summary);
    EXPECT_STREQ("\tDriver Version: 07.214.03.00-rc1\n", summary);
}

TEST_F(HostInfoTest, MissingSourcesPrintNothing) {
    ScreenCapture screen;
    LinuxHostInfo::printDriverInfo();
    LinuxHostInfo::printProcessorInfo();
    LinuxHostInfo::printMemoryInfo();
    LinuxHostInfo::printOsInfo(true);
    EXPECT_EQ(0, LinuxHostInfo::printDriverVersionByIoctl());
    EXPECT_EQ("", screen.text());

    // Starts with a character in it, so that a function which left the buffer untouched would fail
    // the check.
    char summary[200] = "x";
    LinuxHostInfo::getSummaryOsInfo(summary, sizeof summary, true);
    EXPECT_STREQ("", summary);
}

// The blank before the parenthesis is kept, hence the space at the end of the expected lines. The
// flag only chooses the label: true gives "Operating System", false "Operating Version".
TEST_F(HostInfoTest, KernelVersionIsCutBeforeTheFirstParenthesis) {
    write("/proc/version", "Linux version 6.1.0-13-amd64 (builder@host) (gcc 12) #1 SMP\n");
    ScreenCapture screen;
    LinuxHostInfo::printOsInfo(true);
    LinuxHostInfo::printOsInfo(false);
    EXPECT_EQ(
        "Operating System:   Linux version 6.1.0-13-amd64 \n"
        "Operating Version:  Linux version 6.1.0-13-amd64 \n",
        screen.text());

    char summary[200];
    LinuxHostInfo::getSummaryOsInfo(summary, sizeof summary, false);
    EXPECT_STREQ("\tOperating Version: Linux version 6.1.0-13-amd64 \n", summary);
}

// Two processors give a single line, and the memory line keeps the number and the blank after it
// but drops the unit.
TEST_F(HostInfoTest, ProcessorAndMemoryLinesComeFromProcFiles) {
    write("/proc/cpuinfo",
          "processor\t: 0\nmodel name\t: Example CPU Model 9 @ 2.40GHz\nflags\t\t: fpu\n"
          "processor\t: 1\nmodel name\t: Example CPU Model 9 @ 2.40GHz\n");
    write("/proc/meminfo", "MemTotal:       16318480 kB\nMemFree:         1234567 kB\n");
    ScreenCapture screen;
    LinuxHostInfo::printProcessorInfo();
    LinuxHostInfo::printMemoryInfo();
    EXPECT_EQ(
        "Processor:          Example CPU Model 9 @ 2.40GHz\n"
        "Physical Memory:    16318480 \n",
        screen.text());
}

// A stand-in root from the environment moves the host's text files only,
// never the driver's device node; a relative one moves nothing.
TEST(HostFilesRoot, TheEnvironmentMovesOnlyTextFiles) {
    ::setenv("BREVANT_HOST_ROOT", "/srv/fixture", 1);
    EXPECT_EQ("/srv/fixture/proc/version", HostFiles::textPath("/proc/version"));
    EXPECT_EQ("/dev/corvane_sas_ioctl", HostFiles::devicePath("/dev/corvane_sas_ioctl"));
    ::setenv("BREVANT_HOST_ROOT", "srv/fixture", 1);
    // The variable is changed between calls in one process, so it has to be read each time; a
    // remembered value would still give the fixture path here.
    EXPECT_EQ("/proc/version", HostFiles::textPath("/proc/version"));
    ::unsetenv("BREVANT_HOST_ROOT");
    EXPECT_EQ("/proc/version", HostFiles::textPath("/proc/version"));
}

// The cases sit at the edges of the conversion: hour 0 becomes 12 AM, 12 stays 12 PM, and later
// hours lose 12, so 23 becomes 11 PM.
TEST(HostInfoDateTime, TwelveHourClock) {
    struct Case {
        int hour;
        int minute;
        const char* expected;
    };
    const Case cases[] = {
        {12, 30, "Date/Time:          Mon Dec 21 12:30:07 PM\n"},
        {0, 5, "Date/Time:          Mon Dec 21 12:05:07 AM\n"},
        {13, 5, "Date/Time:          Mon Dec 21 01:05:07 PM\n"},
        {9, 15, "Date/Time:          Mon Dec 21 09:15:07 AM\n"},
        {23, 59, "Date/Time:          Mon Dec 21 11:59:07 PM\n"},
    };
    for (const Case& c : cases) {
        std::tm t = {};
        // A tm counts years from 1900 and months from 0, so 11 is December. The weekday is set by
        // hand because nothing here derives it from the date.
        t.tm_year = 2026 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 21;
        t.tm_wday = 1;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = 7;
        EXPECT_EQ(c.expected, LinuxHostInfo::formatDateTime(t)) << c.hour << ":" << c.minute;
    }
}

}  // namespace
