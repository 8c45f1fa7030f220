/*
 * Exercises the file layer, the keyboard polling and a small drive record against real files,
 * links, FIFOs and pipes. Each file test works in its own TempDir, so fixed names such as
 * Verbix.log cannot collide. The two restricted opens are tested by what they refuse and by what
 * is left on disk afterwards: fopenPrivate creates files with mode 0600 and refuses a hard-linked
 * file in every mode tried, while fopenNoFollow honours the umask and still lets such a file be
 * read.
 */
#include "FileIO.h"
#include "FileIOLibStdC.h"
#include "Keyboard.h"
#include "PdIdListObject.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileIOTest, SeekFromEndAndStart) {
    TempDir dir;
    std::string p = dir.file("data.bin");
    TempDir::write(p, "0123456789");
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopen(p.c_str(), "rb");
    ASSERT_NE(fh, nullptr);
    // The third argument takes two values of its own: -1 seeks from the end, which gives 10 in
    // this ten-byte file, and -2 from the start.
    EXPECT_EQ(io->fseek(fh, 0, -1), 0);
    EXPECT_EQ(io->ftell(fh), 10);
    EXPECT_EQ(io->fseek(fh, 0, -2), 0);
    EXPECT_EQ(io->ftell(fh), 0);
    EXPECT_EQ(io->fseek(fh, 4, SEEK_SET), 0);  // other values pass through
    char buf[8] = {};
    EXPECT_EQ(io->fread(buf, 1, 3, fh), 3u);
    EXPECT_STREQ(buf, "456");
    EXPECT_EQ(io->fclose(fh), 0);
}

TEST(FileIOTest, TextOperations) {
    TempDir dir;
    std::string p = dir.file("t.txt");
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopen(p.c_str(), "w");
    ASSERT_NE(fh, nullptr);
    // The count covers the line break: "KEY=12" and the newline make 7.
    EXPECT_EQ(io->fprintf(fh, "%s=%d\n", "KEY", 12), 7);
    EXPECT_EQ(io->fwrite("raw\n", 1, 4, fh), 4u);
    io->fclose(fh);

    fh = io->fopen(p.c_str(), "r");
    ASSERT_NE(fh, nullptr);
    char key[16] = {};
    int value = 0;
    // The width in %3s is needed because %s stops only at white space and would take "KEY=12"
    // whole. The newline in the format consumes the line break, so the fgets below starts at
    // "raw".
    EXPECT_EQ(io->fscanf(fh, "%3s=%d\n", key, &value), 2);
    EXPECT_STREQ(key, "KEY");
    EXPECT_EQ(value, 12);
    char line[16];
    ASSERT_NE(io->fgets(line, sizeof line, fh), nullptr);
    EXPECT_STREQ(line, "raw\n");
    // End of file only shows once a read fails, so feof is checked after this second fgets; ferror
    // tells it from a read error.
    EXPECT_EQ(io->fgets(line, sizeof line, fh), nullptr);
    EXPECT_NE(io->feof(fh), 0);
    EXPECT_EQ(io->ferror(fh), 0);
    io->fclose(fh);

    EXPECT_EQ(io->rename(p.c_str(), (p + ".2").c_str()), 0);
    EXPECT_EQ(io->remove((p + ".2").c_str()), 0);
    // The file is already gone, so a second removal must report failure.
    EXPECT_NE(io->remove((p + ".2").c_str()), 0);
}

TEST(FileIOTest, OpenInMissingDirectoryFailsQuietly) {
    TempDir dir;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(FileIO::getInstance()->fopen(dir.file("no/such/file").c_str(), "r"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

struct PrivateCase {
    char const* name;
    char const* mode;
    // What sits at the path before the open: 'n' nothing, 'f' a regular
    // file, 'l' a symbolic link to a file, 'd' a directory, 'p' a FIFO,
    // 'b' a dangling symbolic link.
    char existing;
    bool opens;
};

void PrintTo(PrivateCase const& c, std::ostream* os) { *os << c.name; }

class PrivateOpenTest : public ::testing::TestWithParam<PrivateCase> {};

TEST_P(PrivateOpenTest, FollowsTheFixedNameRules) {
    PrivateCase const& c = GetParam();
    TempDir dir;
    std::string p = dir.file("Tolvant.log");
    std::string target = dir.file("target");
    // The target exists in every case, though only 'l' links to it, so the check after the open
    // needs no condition.
    TempDir::write(target, "target");
    switch (c.existing) {
        case 'f':
            TempDir::write(p, "old\n");
            break;
        case 'l':
            ASSERT_EQ(::symlink(target.c_str(), p.c_str()), 0);
            break;
        case 'b':
            ASSERT_EQ(::symlink(dir.file("nowhere").c_str(), p.c_str()), 0);
            break;
        case 'd':
            ASSERT_EQ(::mkdir(p.c_str(), 0700), 0);
            break;
        case 'p':
            // Nothing holds the other end of this FIFO, so an ordinary blocking open for writing
            // would hang the test instead of failing it.
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
            break;
        default:
            break;
    }
    FileIO* io = FileIO::getInstance();
    FileHandle* fh = io->fopenPrivate(p.c_str(), c.mode);
    EXPECT_EQ(fh != nullptr, c.opens);
    if (fh != nullptr) {
        if (c.mode[0] != 'r') {
            io->fprintf(fh, "new\n");
        }
        io->fclose(fh);
    }
    EXPECT_EQ(TempDir::read(target), "target");  // a link target is never touched
    // Appending through the dangling link would create the file it names, so that name must still
    // be absent.
    EXPECT_FALSE(TempDir::exists(dir.file("nowhere")));
    if (c.opens && c.existing == 'n') {
        struct stat st;
        // lstat looks at the path itself, so a link there could not pass for the new file.
        ASSERT_EQ(::lstat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    if (c.opens && c.existing == 'f') {
        // The old text shows how the mode was applied: "a" keeps it and adds to it, "w" drops it,
        // and "r" leaves it as it was, since nothing is written in that case.
        std::string expected = c.mode[0] == 'a' ? "old\nnew\n" : (c.mode[0] == 'w' ? "new\n" : "old\n");
        EXPECT_EQ(TempDir::read(p), expected);
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// BadMode uses a regular file that the other modes can open, so only the mode can cause the
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateOpenTest,
    ::testing::Values(PrivateCase{"AppendNew", "a", 'n', true}, PrivateCase{"AppendRegular", "a", 'f', true},
                      PrivateCase{"WriteRegular", "w", 'f', true}, PrivateCase{"ReadRegular", "r", 'f', true},
                      PrivateCase{"ReadMissing", "r", 'n', false}, PrivateCase{"AppendSymlink", "a", 'l', false},
                      PrivateCase{"WriteSymlink", "w", 'l', false}, PrivateCase{"DanglingSymlink", "a", 'b', false},
                      PrivateCase{"Directory", "a", 'd', false}, PrivateCase{"Fifo", "a", 'p', false},
                      PrivateCase{"WriteFifo", "w", 'p', false}, PrivateCase{"WriteDirectory", "w", 'd', false},
                      PrivateCase{"BadMode", "x", 'f', false}),
    [](::testing::TestParamInfo<PrivateCase> const& info) { return std::string(info.param.name); });

TEST(PrivateOpenTest, ExistingFileKeepsItsMode) {
    TempDir dir;
    std::string p = dir.file("Verbix.log");
    TempDir::write(p, "");
    // 0640 differs from the 0600 given to new files, so an open that reset the mode would show
    // here.
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    FileHandle* fh = FileIO::getInstance()->fopenPrivate(p.c_str(), "a");
    ASSERT_NE(fh, nullptr);
    FileIO::getInstance()->fclose(fh);
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A file in a shared directory that is someone else's, or a second name of
// another file, is not written through.
TEST(PrivateOpenTest, RefusesOtherOwnersAndHardLinks) {
    TempDir dir;
    std::string other = dir.file("other");
    TempDir::write(other, "other\n");
    std::string linked = dir.file("Verbix.log");
    // Both names now lead to one regular file with a link count of 2; neither is a symbolic link,
    // so refusing links alone would not catch this.
    ASSERT_EQ(::link(other.c_str(), linked.c_str()), 0);
    FileIO* io = FileIO::getInstance();
    char const* modes[] = {"a", "w", "r"};
    for (char const* mode : modes) {
        EXPECT_EQ(io->fopenPrivate(linked.c_str(), mode), nullptr) << mode;
    }
    EXPECT_EQ(TempDir::read(other), "other\n");

    // Giving a file away takes root, so other users skip this half. Root is not held back by the
    // file's permission bits, so the refusal has to come from the open's own ownership check.
    if (::geteuid() == 0) {
        std::string foreign = dir.file("Tolvant.log");
        TempDir::write(foreign, "theirs\n");
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        for (char const* mode : modes) {
            EXPECT_EQ(io->fopenPrivate(foreign.c_str(), mode), nullptr) << mode;
        }
        EXPECT_EQ(TempDir::read(foreign), "theirs\n");
    }
}

// The working directory's default names: no link followed, nothing but a
// regular file, a new file with the usual permissions.
TEST(NoFollowOpenTest, RefusesLinksAndSpecialFiles) {
    TempDir dir;
    std::string target = dir.file("target");
    TempDir::write(target, "target");
    std::string link = dir.file("Verbix.log");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    std::string fifo = dir.file("VxDbg.log");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FileIO* io = FileIO::getInstance();
    EXPECT_EQ(io->fopenNoFollow(link.c_str(), "a"), nullptr);
    EXPECT_EQ(io->fopenNoFollow(link.c_str(), "w"), nullptr);
    EXPECT_EQ(io->fopenNoFollow(fifo.c_str(), "a"), nullptr);
    EXPECT_EQ(TempDir::read(target), "target");

    // A second name of another file is not written through; reading it
    // reads nothing that the name does not already show.
    std::string other = dir.file("other");
    TempDir::write(other, "other\n");
    std::string linked = dir.file("Linked.log");
    ASSERT_EQ(::link(other.c_str(), linked.c_str()), 0);
    EXPECT_EQ(io->fopenNoFollow(linked.c_str(), "a"), nullptr);
    EXPECT_EQ(io->fopenNoFollow(linked.c_str(), "w"), nullptr);
    // "r+" starts like a read but also allows writing, so it is refused along with "a" and "w";
    // plain "r" below succeeds.
    EXPECT_EQ(io->fopenNoFollow(linked.c_str(), "r+"), nullptr);
    EXPECT_EQ(TempDir::read(other), "other\n");
    FileHandle* reader = io->fopenNoFollow(linked.c_str(), "r");
    EXPECT_NE(reader, nullptr);
    if (reader != nullptr) io->fclose(reader);

    // Why an open was refused: what is there is no regular file.
    bool notRegular = false;
    EXPECT_EQ(io->fopenNoFollow(fifo.c_str(), "r", &notRegular), nullptr);
    EXPECT_TRUE(notRegular);
    EXPECT_EQ(io->fopenNoFollow(link.c_str(), "r", &notRegular), nullptr);
    EXPECT_TRUE(notRegular);
    EXPECT_EQ(io->fopenNoFollow(dir.path().c_str(), "r", &notRegular), nullptr);
    EXPECT_TRUE(notRegular);
    // The flag is still true from the directory case, so this also checks that the call resets it
    // when the path is merely missing.
    EXPECT_EQ(io->fopenNoFollow(dir.file("absent").c_str(), "r", &notRegular), nullptr);
    EXPECT_FALSE(notRegular);

    std::string fresh = dir.file("Tolvant.log");
    // The umask is fixed so that the expected mode does not depend on the environment: 0666
    // without 022 is 0644. It belongs to the whole process and is therefore put back before
    // anything is asserted.
    mode_t old = ::umask(022);
    FileHandle* fh = io->fopenNoFollow(fresh.c_str(), "a");
    ::umask(old);
    ASSERT_NE(fh, nullptr);
    io->fprintf(fh, "line\n");
    io->fclose(fh);
    struct stat st;
    ASSERT_EQ(::lstat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(TempDir::read(fresh), "line\n");
}

TEST(KeyhitTest, ReportsWaitingInputWithoutConsumingIt) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The write end stays open, so the pipe is empty but not at end of file, a state that select
    // and poll would report as readable.
    EXPECT_EQ(keyhitFd(fds[0]), 0);
    ASSERT_EQ(::write(fds[1], "k", 1), 1);
    EXPECT_EQ(keyhitFd(fds[0]), 1);
    EXPECT_EQ(keyhitFd(fds[0]), 1);  // still there
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    EXPECT_EQ(c, 'k');
    EXPECT_EQ(keyhitFd(fds[0]), 0);
    ::close(fds[0]);
    ::close(fds[1]);
    // An invalid descriptor counts as no input.
    EXPECT_EQ(keyhitFd(-1), 0);
}

TEST(KeyhitTest, StandardInput) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Descriptor 0 is shared by the whole test program, so the real one is kept here and put back
    // at the end.
    int saved = ::dup(0);
    ASSERT_GE(saved, 0);
    ASSERT_EQ(::dup2(fds[0], 0), 0);
    EXPECT_EQ(keyhit(), 0);
    ASSERT_EQ(::write(fds[1], "\x1b", 1), 1);
    EXPECT_EQ(keyhit(), 1);
    EXPECT_EQ(Keyboard::getInstance()->getch(), 27);
    ::dup2(saved, 0);
    ::close(saved);
    ::close(fds[0]);
    ::close(fds[1]);
    // Restoring the descriptor does not touch the stream's own flags; an end-of-file or error mark
    // left on stdin would affect later reads.
    std::clearerr(stdin);
}

TEST(PdIdListObjectTest, HoldsTheDrive) {
    // The largest values show that the getters do not sign-extend: a signed 16-bit enclosure id
    // would come back as -1 and not 0xFFFF.
    PdIdListObject pd(0xFFFF, 7, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(pd.getenclId(), 0xFFFF);
    EXPECT_EQ(pd.getslotId(), 7);
    EXPECT_EQ(pd.getdeviceId(), 0xFFFFFFFFu);
    EXPECT_EQ(pd.getpdRefId(), 0xFFFFFFFFu);
}

}  // namespace
