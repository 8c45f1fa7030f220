// The per-controller host lock: one holder at a time, a lock file that
// someone else planted (a link, a FIFO, a directory, a file of another
// user) is refused without touching what it leads to, and the lock
// directory is one no other user can plant anything in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

TEST_F(HostLockTest, TheLockDirectoryIsOnlyItsOwnersToChange) {
    struct Case {
        const char* what;
        std::function<void(const std::string& dir)> make;
        bool accepted;
        bool needsRoot;
    };
    const Case cases[] = {
        {"this user's, 0700", [](const std::string& d) { ASSERT_EQ(::mkdir(d.c_str(), 0700), 0); }, true, false},
        {"this user's, 0755", [](const std::string& d) { ASSERT_EQ(::mkdir(d.c_str(), 0755), 0); }, true, false},
        {"writable by the group",
         [](const std::string& d) {
             ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
             ASSERT_EQ(::chmod(d.c_str(), 0770), 0);
         },
         false, false},
        {"writable by everyone, sticky",
         [](const std::string& d) {
             ASSERT_EQ(::mkdir(d.c_str(), 0700), 0);
             ASSERT_EQ(::chmod(d.c_str(), 01777), 0);
         },
         false, false},
        {"a link to a directory",
         [&](const std::string& d) { ASSERT_EQ(::symlink(dir_.path().c_str(), d.c_str()), 0); }, false, false},
        {"a file", [](const std::string& d) { std::ofstream(d).put('x'); }, false, false},
        {"another user's",
         [](const std::string& d) {
             ASSERT_EQ(::mkdir(d.c_str(), 0755), 0);
             ASSERT_EQ(::chown(d.c_str(), 4321, 4321), 0);
         },
         false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) continue;
        const std::string dir = path("dir") + std::to_string(n++);
        c.make(dir);
        std::string why;
        const int fd = HostLock::openDirectory(dir, false, &why);
        EXPECT_EQ(fd >= 0, c.accepted) << c.what << ": " << why;
        if (fd >= 0) ::close(fd);
        ::setenv("BREVANT_LOCK_DIR", dir.c_str(), 1);
        HostLock lock;
        EXPECT_EQ(lock.acquire("c0", 0, &why), c.accepted) << c.what << ": " << why;
        if (!c.accepted) {
            EXPECT_NE(why.find("the lock directory " + dir), std::string::npos) << c.what << ": " << why;
        }
        lock.release();
        ::unlink((dir + "/brevant-c0.lock").c_str());
        ::unlink(dir.c_str());
        ::rmdir(dir.c_str());
    }
    ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
}

TEST_F(HostLockTest, TheAdministratorsDirectoryIsMadeOnFirstUse) {
    const std::string dir = path("brevant");
    std::string why;
    const int fd = HostLock::openDirectory(dir, true, &why);
    ASSERT_GE(fd, 0) << why;
    ::close(fd);
    struct stat st;
    ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 022, 0u);
    // A second run finds it there.
    const int again = HostLock::openDirectory(dir, true, &why);
    EXPECT_GE(again, 0) << why;
    if (again >= 0) ::close(again);
    ::rmdir(dir.c_str());

    // Without the tests' setting the lock is the administrator's.
    ::unsetenv("BREVANT_LOCK_DIR");
#ifdef BREVANT_SOLARIS
    EXPECT_STREQ(HostLock::systemDirectory(), "/var/run/brevant");
#else
    EXPECT_STREQ(HostLock::systemDirectory(), "/run/brevant");
#endif
    EXPECT_EQ(HostLock::directory(), HostLock::systemDirectory());
    EXPECT_EQ(HostLock::waitMs(), HostLock::kDefaultWaitMs);
}

// Another local user can neither make a lock file in the administrator's
// directory nor hold one there: the administrator's run is never kept out.
// A run with other effective ids than its user's ignores the tests'
// settings, so a caller cannot move the lock of a set-user-id install.
TEST_F(HostLockTest, AnotherUserCannotKeepTheAdministratorOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
    // The administrator's directory, 0755, that the other user can reach.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    const std::string dir = path("admin");
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    ::setenv("BREVANT_LOCK_DIR", dir.c_str(), 1);
    ::setenv("BREVANT_LOCK_WAIT_MS", "0", 1);
    std::string why;
    bool got = false;
    std::string movedTo;
    unsigned wait = 0;
    // As the other user (both ids), who may use the settings.
    ASSERT_EQ(::setresgid(4321, 4321, 0), 0);
    ASSERT_EQ(::setresuid(4321, 4321, 0), 0);
    {
        HostLock other;
        got = other.acquire("c0", 0, &why);
    }
    // With the administrator's real ids and another user's effective ones
    // (a set-user-id program), the settings are ignored.
    ASSERT_EQ(::setresuid(0, 0, 0), 0);
    ASSERT_EQ(::setresgid(0, 0, 0), 0);
    ASSERT_EQ(::setegid(4321), 0);
    ASSERT_EQ(::seteuid(4321), 0);
    movedTo = HostLock::directory();
    wait = HostLock::waitMs();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);

    EXPECT_FALSE(got) << "another user made a lock file in " << dir;
    EXPECT_EQ(why, "cannot open the lock file " + dir + "/brevant-c0.lock: Permission denied");
    struct stat st;
    EXPECT_NE(::lstat((dir + "/brevant-c0.lock").c_str(), &st), 0) << "a lock file of another user was left";
    EXPECT_EQ(movedTo, std::string(HostLock::systemDirectory()));
    EXPECT_EQ(wait, HostLock::kDefaultWaitMs);

    HostLock admin;
    EXPECT_TRUE(admin.acquire("c0", 0, &why)) << why;
    admin.release();
    ::unsetenv("BREVANT_LOCK_WAIT_MS");
    ::unlink((dir + "/brevant-c0.lock").c_str());
    ::rmdir(dir.c_str());
    ::chmod(dir_.path().c_str(), 0700);
    ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
}

// A user who may not make or open a lock in the administrator's directory
// takes it in a directory of their own, made private on first use; one
// that someone else planted there, open to others, is refused with both
// reasons, and that is not "busy".
TEST_F(HostLockTest, AUserWhoMayNotUseTheAdministratorsDirectoryUsesTheirOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
    const uid_t uid = 4322;
    const std::string own = "/tmp/brevant-" + std::to_string(uid);
    std::filesystem::remove_all(own);
    ::unsetenv("BREVANT_LOCK_DIR");
    const auto asUser = [&](std::string* why, std::string* dir, bool* busy) {
        EXPECT_EQ(::setresgid(uid, uid, 0), 0);
        EXPECT_EQ(::setresuid(uid, uid, 0), 0);
        HostLock lock;
        const bool got = lock.acquire("c0", 0, why);
        *busy = lock.busy();
        *dir = HostLock::userDirectory();
        lock.release();
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
        return got;
    };
    std::string why, dir;
    bool busy = true;
    EXPECT_TRUE(asUser(&why, &dir, &busy)) << why;
    EXPECT_EQ(dir, own);
    struct stat st;
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, uid);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(::lstat((own + "/brevant-c0.lock").c_str(), &st), 0);

    // Planted by someone else, writable by all.
    std::filesystem::remove_all(own);
    ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(own.c_str(), 0777), 0);
    EXPECT_FALSE(asUser(&why, &dir, &busy));
    EXPECT_FALSE(busy);
    EXPECT_NE(why.find(std::string(HostLock::systemDirectory())), std::string::npos) << why;
    EXPECT_NE(why.find("; the lock directory " + own + " is not a directory of this user"), std::string::npos) << why;
    std::filesystem::remove_all(own);
    ::setenv("BREVANT_LOCK_DIR", dir_.path().c_str(), 1);
}

}  // namespace
