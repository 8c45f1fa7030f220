// The per-controller host lock: one holder at a time, and a lock file that
// someone else planted (a link, a FIFO, a directory, a file of another
// user) is refused without touching what it leads to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "HostLock.h"
#include "LockDir.h"

namespace {

class HostLockTest : public ::testing::Test {
protected:
    locktest::LockDir dir_;
    std::string path(const char* name) const { return dir_.path() + "/" + name; }
};

TEST_F(HostLockTest, OneHolderAtATime) {
    HostLock first;
    std::string why;
    ASSERT_TRUE(first.acquire("c0", 0, &why)) << why;
    EXPECT_TRUE(first.held());
    struct stat st;
    ASSERT_EQ(::lstat(HostLock::pathFor("c0").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(HostLock::pathFor("c0"), path("brevant-c0.lock"));

    HostLock second;
    EXPECT_FALSE(second.acquire("c0", 0, &why));
    EXPECT_NE(why.find("another run"), std::string::npos) << why;
    // Another controller is another lock.
    HostLock other;
    EXPECT_TRUE(other.acquire("c1", 0, &why)) << why;

    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(second.acquire("c0", 0, &why)) << why;
}

TEST_F(HostLockTest, LockGoesWithTheObject) {
    std::string why;
    {
        HostLock scoped;
        ASSERT_TRUE(scoped.acquire("c0", 0, &why)) << why;
    }
    HostLock next;
    EXPECT_TRUE(next.acquire("c0", 0, &why)) << why;
}

TEST_F(HostLockTest, PlantedFilesAreRefused) {
    const std::string victim = path("victim");
    struct Case {
        const char* what;
        std::function<void(const std::string& lockPath)> plant;
        bool needsRoot;
    };
    const Case cases[] = {
        {"symlink to a file", [&](const std::string& p) { ASSERT_EQ(::symlink(victim.c_str(), p.c_str()), 0); }, false},
        {"dangling symlink",
         [&](const std::string& p) { ASSERT_EQ(::symlink((victim + ".new").c_str(), p.c_str()), 0); }, false},
        {"hard link", [&](const std::string& p) { ASSERT_EQ(::link(victim.c_str(), p.c_str()), 0); }, false},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
        {"directory", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, false},
        {"file of another user",
         [](const std::string& p) {
             std::ofstream(p).put('x');
             ASSERT_EQ(::chown(p.c_str(), 4321, 4321), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;
        std::ofstream(victim, std::ios::trunc) << "keep";
        const std::string lockPath = HostLock::pathFor("c7");
        c.plant(lockPath);
        HostLock lock;
        std::string why;
        EXPECT_FALSE(lock.acquire("c7", 0, &why)) << c.what;
        EXPECT_FALSE(lock.held()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "keep") << c.what;
        struct stat st;
        EXPECT_NE(::stat((victim + ".new").c_str(), &st), 0) << c.what << ": a link target was created";
        ::unlink(lockPath.c_str());
        ::rmdir(lockPath.c_str());
    }
}

TEST_F(HostLockTest, NamesThatLeaveTheDirectoryAreRefused) {
    for (const char* name : {"", ".", "..", "../c0", "a/b", "c 0", "c0\n"}) {
        HostLock lock;
        std::string why;
        EXPECT_FALSE(lock.acquire(name, 0, &why)) << '"' << name << '"';
    }
}

TEST_F(HostLockTest, MissingDirectoryIsAFailureNotACrash) {
    ::setenv("BREVANT_LOCK_DIR", path("missing").c_str(), 1);
    HostLock lock;
    std::string why;
    EXPECT_FALSE(lock.acquire("c0", 0, &why));
    EXPECT_NE(why.find("cannot open the lock file"), std::string::npos) << why;
}

}  // namespace
