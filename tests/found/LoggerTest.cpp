/*
 * Checks the file logger on real files in a temporary directory: line format, level filter,
 * rotation, rewrite mode and the handling of links and special files. Later tests go through the
 * two process-wide logs, which a derived fixture points at the same kind of directory and restores
 * afterwards. The record of files already emptied in rewrite mode is shared by the loggers of the
 * process, so the base fixture clears it before each test. Entries are written first and the files
 * are then read back, which relies on an entry being in the file when the write call returns.
 */
#include "FileLogger.h"
#include "OstrelLog.h"
#include "TempDir.h"
#include "VxUtil.h"

#include <gtest/gtest.h>

#include <ostream>

#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An entry ends with a line feed, so for one-line messages this is the number of entries. Text
// without a line feed, such as the filler used for rotation, counts as 0.
std::size_t countLines(std::string const& text) {
    std::size_t n = 0;
    for (char c : text) {
        n += c == '\n' ? 1 : 0;
    }
    return n;
}

class LoggerTest : public ::testing::Test {
protected:
    // Without this, a file name emptied by an earlier test could count as already handled, and
    // rewrite mode would append to it.
    void SetUp() override { FileLogger::resetRewrittenFiles(); }
    std::string path(char const* name) const { return dir_.file(name); }
    TempDir dir_;
};

TEST_F(LoggerTest, LineFormat) {
    // The arguments are the file name, the module id and the lowest level that gets written.
    FileLogger log(string(path("a.log").c_str()), 3, 0);
    log.writeLog("src/Foo.cpp", 42, 3, 3, string("hello world"));
    std::string text = TempDir::read(path("a.log"));
    // Module 3 and level 3 appear by name. The match covers the whole text, so a second entry or a
    // stray character before or after the line fails the test.
    std::regex line(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d  \(Verbix\)\(Error\) src/Foo\.cpp 42 : hello world\n$)");
    EXPECT_TRUE(std::regex_match(text, line)) << text;
}

TEST_F(LoggerTest, LevelFilterAndEmptyMessage) {
    // With the threshold at 2, the level 1 entry is filtered out and the empty message is dropped
    // although its level passes. Neither may even create the file; the third call, at exactly
    // level 2, does.
    FileLogger log(string(path("a.log").c_str()), 3, 2);
    log.writeLog("f", 1, 3, 1, string("below"));
    log.writeLog("f", 1, 3, 2, string(""));
    EXPECT_FALSE(TempDir::exists(path("a.log")));
    log.writeLog("f", 1, 3, 2, string("at level"));
    EXPECT_EQ(countLines(TempDir::read(path("a.log"))), 1u);
}

// One starting size of the live log and whether the next entry must move it aside. The name
// becomes part of the test name, where GoogleTest accepts no spaces or punctuation.
struct RotateCase {
    char const* name;
    std::size_t existingSize;
    bool rotated;
};

// GoogleTest finds this by argument lookup and prints the case name in its reports; without it the
// struct would be shown as raw bytes.
void PrintTo(RotateCase const& c, std::ostream* os) { *os << c.name; }

// The parameter is mixed into the existing fixture, so the temporary directory and the cleared
// rewrite record carry over.
class RotationTest : public LoggerTest, public ::testing::WithParamInterface<RotateCase> {};

// The size is compared before the entry is written, and 512 * 1024 = 524288 bytes is already too
// much. At 524287 the entry is still appended, although it takes the file past the limit.
TEST_P(RotationTest, MovesAsideAt512KiB) {
    RotateCase const& c = GetParam();
    std::string live = path("v.log");
    std::string old(c.existingSize, 'o');
    TempDir::write(live, old);
    TempDir::write(live + ".1", "previous backup");
    FileLogger log(string(live.c_str()), 3, 0);
    log.writeLog("f", 7, 3, 0, string("entry"));
    std::string now = TempDir::read(live);
    if (c.rotated) {
        EXPECT_EQ(TempDir::read(live + ".1"), old);  // the old backup was replaced
        // The live log starts afresh after the move and holds just the new entry.
        EXPECT_EQ(countLines(now), 1u);
        EXPECT_NE(now.find("entry"), std::string::npos);
    } else {
        EXPECT_EQ(TempDir::read(live + ".1"), "previous backup");
        // The old text must remain in front of the new entry. For the empty case this comparison
        // is trivially true, and only the growth check below says something.
        EXPECT_EQ(now.substr(0, old.size()), old);
        EXPECT_GT(now.size(), old.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationTest,
                         ::testing::Values(RotateCase{"JustBelow", 524287, false}, RotateCase{"AtLimit", 524288, true},
                                           RotateCase{"Above", 600000, true}, RotateCase{"Empty", 0, false}),
                         [](::testing::TestParamInfo<RotateCase> const& info) { return std::string(info.param.name); });

// With no earlier backup there is nothing to remove, and that must not count as a failed removal,
// which would keep the log in place.
TEST_F(LoggerTest, RotationWithoutBackupMovesLog) {
    std::string live = path("v.log");
    TempDir::write(live, std::string(524288, 'o'));
    FileLogger log(string(live.c_str()), 3, 0);
    log.writeLog("f", 7, 3, 0, string("entry"));
    EXPECT_EQ(TempDir::read(live + ".1").size(), 524288u);
    EXPECT_EQ(countLines(TempDir::read(live)), 1u);
}

TEST_F(LoggerTest, BackupThatCannotBeRemovedKeepsLiveLog) {
    std::string live = path("v.log");
    std::string old(524288, 'o');
    TempDir::write(live, old);
    // A non-empty directory in the backup's place cannot be removed.
    ASSERT_EQ(::mkdir((live + ".1").c_str(), 0700), 0);
    TempDir::write(live + ".1/keep", "x");
    FileLogger log(string(live.c_str()), 3, 0);
    log.writeLog("f", 7, 3, 0, string("entry"));
    std::string now = TempDir::read(live);
    // When the backup's place cannot be cleared, the full log is not moved and not lost: the entry
    // is appended, and the file grows beyond the limit.
    EXPECT_EQ(now.substr(0, old.size()), old);
    EXPECT_NE(now.find("entry"), std::string::npos);
}

TEST_F(LoggerTest, FileSize) {
    FileLogger log(string(path("none.log").c_str()), 3, 0);
    // A missing file gives -1, which keeps it apart from an empty one. The size is looked up at
    // each call, so the same logger reports 5 once the file exists.
    EXPECT_EQ(log.getFileSize(), -1);
    TempDir::write(path("none.log"), "12345");
    EXPECT_EQ(log.getFileSize(), 5);
}

TEST_F(LoggerTest, RewriteEmptiesOncePerRunAndPerFile) {
    std::string shared = path("shared.log");
    TempDir::write(shared, "from an earlier run\n");
    // Two loggers share one file, both in rewrite mode. The first write empties it; the first
    // write of the second logger must not do so again, or the entry "one" would be lost. The
    // record therefore goes by file, not by logger.
    FileLogger app(string(shared.c_str()), 3, 0);
    FileLogger dbg(string(shared.c_str()), 3, 0);
    app.setLogFileMode(FileLogger::kModeRewrite);
    dbg.setLogFileMode(FileLogger::kModeRewrite);
    app.writeLog("f", 1, 3, 0, string("one"));
    dbg.writeLog("f", 2, 3, 0, string("two"));
    app.writeLog("f", 3, 3, 0, string("three"));
    std::string text = TempDir::read(shared);
    EXPECT_EQ(text.find("earlier"), std::string::npos);
    EXPECT_EQ(countLines(text), 3u);
    EXPECT_LT(text.find("one"), text.find("two"));
    EXPECT_LT(text.find("two"), text.find("three"));
}

TEST_F(LoggerTest, SolarisLogRefusesSymlinksAndSpecialFiles) {
    std::string target = path("target");
    TempDir::write(target, "keep");
    std::string link = path("Verbix.log");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    FileLogger log(string(link.c_str()), 3, 0);
    log.setPrivateFile(true);
    log.writeLog("f", 1, 3, 0, string("entry"));
    EXPECT_EQ(TempDir::read(target), "keep");
    // The size is refused for a link too: -1, not the 4 bytes of its target.
    EXPECT_EQ(log.getFileSize(), -1);

    // Opening a FIFO for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    std::string fifo = path("fifo.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FileLogger toFifo(string(fifo.c_str()), 3, 0);
    toFifo.setPrivateFile(true);
    toFifo.writeLog("f", 1, 3, 0, string("entry"));  // must neither block nor write
    EXPECT_EQ(toFifo.getFileSize(), -1);

    std::string fresh = path("fresh.log");
    FileLogger ok(string(fresh.c_str()), 3, 0);
    ok.setPrivateFile(true);
    ok.writeLog("f", 1, 3, 0, string("entry"));
    struct stat st;
    // lstat looks at the directory entry itself, so a link could not pass for the new file. The
    // file must be readable and writable by its owner alone.
    ASSERT_EQ(::lstat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(countLines(TempDir::read(fresh)), 1u);
}

TEST_F(LoggerTest, SolarisRotationKeepsPrivateRules) {
    std::string live = path("Verbix.log");
    TempDir::write(live, std::string(524288, 'o'));
    FileLogger log(string(live.c_str()), 3, 0);
    log.setPrivateFile(true);
    log.writeLog("f", 1, 3, 0, string("entry"));
    struct stat st;
    // The live file is a new one after the move, so the owner-only mode has to be applied again at
    // that point.
    ASSERT_EQ(::lstat(live.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(TempDir::read(live + ".1").size(), 524288u);
}

// The Linux build's default logs in the working directory: a link planted
// at the log's name or at its backup's is never written through, also when
// the log is moved aside.
TEST_F(LoggerTest, WorkingDirectoryLogFollowsNoLinks) {
    std::string target = path("target");
    // The target is exactly at the rotation limit, so a size check that followed the link would
    // start a rotation.
    TempDir::write(target, std::string(524288, 't'));
    std::string link = path("Verbix.log");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // The private setting is left untouched here: the refusal has to hold without it.
    FileLogger log(string(link.c_str()), 3, 0);
    log.writeLog("f", 1, 3, 0, string("entry"));
    EXPECT_EQ(log.getFileSize(), -1);
    EXPECT_EQ(TempDir::read(target), std::string(524288, 't'));
    struct stat st;
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));  // not moved aside either

    // A full live log, and a link planted at the backup name.
    std::string live = path("VxDbg.log");
    TempDir::write(live, std::string(524288, 'o'));
    std::string other = path("other");
    TempDir::write(other, "keep");
    ASSERT_EQ(::symlink(other.c_str(), (live + ".1").c_str()), 0);
    FileLogger dbg(string(live.c_str()), 3, 0);
    dbg.writeLog("f", 1, 3, 0, string("entry"));
    EXPECT_EQ(TempDir::read(other), "keep");
    // The link at the backup name was replaced by the moved log, which is a regular file with the
    // full 524288 bytes, while the link's target kept its text.
    ASSERT_EQ(::lstat((live + ".1").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TempDir::read(live + ".1").size(), 524288u);
    EXPECT_EQ(countLines(TempDir::read(live)), 1u);
}

TEST(OstrelLogTest, Names) {
    OstrelLog* names = OstrelLog::getInstance();
    EXPECT_STREQ(names->getModuleName(3).c_str(), "Verbix");
    EXPECT_STREQ(names->getModuleName(0).c_str(), "Ostrel Monitor");
    // An id without a name gets a fixed text, while a level above the highest one, such as 7,
    // reads as "Fatal".
    EXPECT_STREQ(names->getModuleName(200).c_str(), "Unknown Module");
    EXPECT_STREQ(names->getLevelName(0).c_str(), "Debug");
    EXPECT_STREQ(names->getLevelName(3).c_str(), "Error");
    EXPECT_STREQ(names->getLevelName(7).c_str(), "Fatal");
}

// Reads the process-wide loggers as they stand, so it holds only while other tests put back what
// they change. On Solaris both logs share one private file; elsewhere they are two files in the
// working directory.
TEST(LogDefaultsTest, BuildDefaults) {
#if defined(BREVANT_SOLARIS)
    EXPECT_STREQ(VXAPPLOG_GET_LOGGER().getLogFileName().c_str(), "/tmp/Verbix.log");
    EXPECT_STREQ(VXLOG_GET_LOGGER().getLogFileName().c_str(), "/tmp/Verbix.log");
    EXPECT_TRUE(VXAPPLOG_GET_LOGGER().getPrivateFile());
    EXPECT_TRUE(VXLOG_GET_LOGGER().getPrivateFile());
#else
    EXPECT_STREQ(VXAPPLOG_GET_LOGGER().getLogFileName().c_str(), "./Verbix.log");
    EXPECT_STREQ(VXLOG_GET_LOGGER().getLogFileName().c_str(), "./VxDbg.log");
    EXPECT_FALSE(VXAPPLOG_GET_LOGGER().getPrivateFile());
#endif
    EXPECT_EQ(VXAPPLOG_GET_LOGGER().getModuleId(), 3);
    EXPECT_EQ(VXLOG_GET_LOGGER().getLogLevel(), 0);
}

// The process-wide logs, pointed at a temporary directory.
class GlobalLogTest : public LoggerTest {
protected:
    // The base version has to be called by hand, since overriding replaces it. The names are saved
    // before they are changed, and the options and level are set so that a test starts from a
    // known state.
    void SetUp() override {
        LoggerTest::SetUp();
        savedApp_ = VXAPPLOG_GET_LOGGER().getLogFileName();
        savedDbg_ = VXLOG_GET_LOGGER().getLogFileName();
        VXAPPLOG_SET_FILE_NAME(string(path("app.log").c_str()));
        VXLOG_SET_FILE_NAME(string(path("dbg.log").c_str()));
        VXAPPLOG_SET_OPTION(LOG_OPTION_NORMAL);
        VXLOG_SET_OPTION(LOG_OPTION_NORMAL);
        VXLOG_SET_LEVEL(0);
    }
    // GoogleTest runs this after a failed assertion as well, so the temporary names do not leak
    // into later tests.
    void TearDown() override {
        VXAPPLOG_SET_OPTION(LOG_OPTION_NORMAL);
        VXLOG_SET_OPTION(LOG_OPTION_NORMAL);
        VXLOG_SET_LEVEL(0);
        // The rewrite option also switches the file mode, so the mode is put back explicitly.
        VXAPPLOG_GET_LOGGER().setLogFileMode(FileLogger::kModeAppend);
        VXLOG_GET_LOGGER().setLogFileMode(FileLogger::kModeAppend);
        VXAPPLOG_SET_FILE_NAME(savedApp_);
        VXLOG_SET_FILE_NAME(savedDbg_);
    }
    string savedApp_;
    string savedDbg_;
};

TEST_F(GlobalLogTest, DebugLevelFilterAndClamp) {
    // The debug log takes a message id with its arguments and formats the text itself.
    VXLOG(__FILE__, __LINE__, 3, 0, 0x0300, "a.bin");
    EXPECT_EQ(countLines(TempDir::read(path("dbg.log"))), 1u);
    EXPECT_NE(TempDir::read(path("dbg.log")).find("Fatal error - failed to open file a.bin"), std::string::npos);
    // At level 3 the level 0 entry is dropped and the level 3 entry kept, which takes the file
    // from one line to two.
    VXLOG_SET_LEVEL(3);
    VXLOG(__FILE__, __LINE__, 3, 0, 0x0300, "b.bin");
    VXLOG(__FILE__, __LINE__, 3, 3, 0x0300, "c.bin");
    EXPECT_EQ(countLines(TempDir::read(path("dbg.log"))), 2u);
    // A level of 9 is cut to 4. Level 3 is now too low and only the level 4 entry is added, making
    // three lines.
    VXLOG_SET_LEVEL(9);
    EXPECT_EQ(VXLOG_GET_LOGGER().getLogLevel(), 4);
    VXLOG(__FILE__, __LINE__, 3, 3, 0x0300, "d.bin");
    VXLOG(__FILE__, __LINE__, 3, 4, 0x0300, "e.bin");
    EXPECT_EQ(countLines(TempDir::read(path("dbg.log"))), 3u);
}

TEST_F(GlobalLogTest, OptionTwoWritesNothing) {
    VXAPPLOG_SET_OPTION(7);  // counts as 2
    VXLOG_SET_OPTION(2);
    // The entries use level 4, the highest threshold, so it is the option and not the level filter
    // that holds them back.
    VXAPPLOG(__FILE__, __LINE__, 3, 4, string("text"));
    VXAPPLOG(__FILE__, __LINE__, 3, 4, 0x0300);
    VXLOG(__FILE__, __LINE__, 3, 4, 0x0300, "x");
    EXPECT_FALSE(TempDir::exists(path("app.log")));
    EXPECT_FALSE(TempDir::exists(path("dbg.log")));
}

TEST_F(GlobalLogTest, AppLogByIdAndText) {
    // The same id gives a different text here than in the debug log: the two logs look ids up in
    // separate sets of messages.
    VXAPPLOG(__FILE__, __LINE__, 3, 0, 0x0300);
    VXAPPLOG(__FILE__, __LINE__, 3, 0, 0x0308);  // empty text: no entry
    VXAPPLOG(__FILE__, __LINE__, 3, 3, string("plain text"));
    std::string text = TempDir::read(path("app.log"));
    // Three calls, two lines: the id with an empty text leaves no blank entry behind.
    EXPECT_EQ(countLines(text), 2u);
    EXPECT_NE(text.find("(Verbix)(Debug) "), std::string::npos);
    EXPECT_NE(text.find(" : AdpAllInfo option execution started\n"), std::string::npos);
    EXPECT_NE(text.find("(Verbix)(Error) "), std::string::npos);
    EXPECT_FALSE(TempDir::exists(path("dbg.log")));
}

TEST_F(GlobalLogTest, NewFileEmptiesLogsOnce) {
    TempDir::write(path("app.log"), "old\n");
    // Setting the option only changes the mode. The old text goes when the first entry is written,
    // and the second entry is appended.
    VXAPPLOG_SET_OPTION(LOG_OPTION_REWRITE);
    EXPECT_EQ(VXAPPLOG_GET_LOGGER().getLogFileMode(), FileLogger::kModeRewrite);
    VXAPPLOG(__FILE__, __LINE__, 3, 0, string("first"));
    VXAPPLOG(__FILE__, __LINE__, 3, 0, string("second"));
    std::string text = TempDir::read(path("app.log"));
    EXPECT_EQ(text.find("old"), std::string::npos);
    EXPECT_EQ(countLines(text), 2u);
}

}  // namespace
